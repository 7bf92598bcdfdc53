#include "frame/strings/clsResource.h"

#include <QFile>
#include <QFileInfo>
#include <QTranslator>

namespace vantorel {

clsResource::clsResource() = default;

clsResource::~clsResource() { closeLibrary(); }

void clsResource::openLibrary(const QString &path)
{
    closeLibrary();
    // Read the exact file: QTranslator's own file search would also try
    // other names derived from this one.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray data = file.readAll();
    if (data.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(reinterpret_cast<const uchar *>(data.constData()), static_cast<int>(data.size()),
                          QFileInfo(path).absolutePath()))
        return;
    m_data = std::move(data);
    m_translator = std::move(translator);
}

void clsResource::closeLibrary()
{
    m_translator.reset();
    m_data.clear();
}

QString clsResource::language() const { return m_translator ? m_translator->language() : QString(); }

QString clsResource::getString(int16_t id, const QString &fallback, int32_t maxLength) const
{
    if (!m_translator || id < 1 || maxLength < 1)
        return fallback;
    // An ID-based translation keys each message by its ID, with no context.
    const QString text = m_translator->translate(nullptr, QByteArray::number(id).constData());
    if (text.isEmpty())
        return fallback;
    qsizetype keep = std::min<qsizetype>(text.size(), maxLength - 1);
    // Never keep half of a character that needs two UTF-16 units.
    if (keep > 0 && keep < text.size() && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep);
}

} // namespace vantorel
