// The satellite string library: a Qt ID-based translation (.qm, built with
// "lrelease -idbased"), read into memory and held by a private QTranslator
// that is never installed into the application, so the host's own
// translators are untouched. A .qm file is data only: loading it runs no code.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QTranslator;

namespace vantorel {

class clsResource {
public:
    clsResource();
    ~clsResource(); // closes the library
    clsResource(const clsResource &) = delete;
    clsResource &operator=(const clsResource &) = delete;

    // Closes the open library, then opens the .qm file at path. A missing or
    // unreadable file, or one that is not a valid .qm, leaves no library
    // open; nothing is reported.
    void openLibrary(const QString &path);
    // Releases the open library, if any.
    void closeLibrary();
    // Whether a library is open.
    bool isOpen() const { return m_translator != nullptr; }
    // The language the open library translates into, as "de_DE"; empty when
    // none is open or the library does not say.
    QString language() const;

    // The library's text for id, cut to maxLength - 1 characters; fallback
    // when no library is open, id is below 1, maxLength is below 1 or the
    // library has no (or an empty) text for id.
    QString getString(int16_t id, const QString &fallback, int32_t maxLength) const;

private:
    // The translator reads the file's bytes in place: they live as long as it.
    QByteArray m_data;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace vantorel
