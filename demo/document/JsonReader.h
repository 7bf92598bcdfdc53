// Reads typed values out of a JSON object and names the first value that is
// not what the drawing format expects, as "entities[2].color: expected ...",
// so a user sees exactly what is wrong with a file. A missing key keeps the
// caller's default; a key of the wrong kind is an error.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace demo {

class JsonReader {
public:
    // Reads object, known to the user as path ("" for the document itself).
    JsonReader(const QJsonObject &object, const QString &path = QString());

    // False once any read has failed; error() then describes the first failure.
    bool ok() const { return m_error->isEmpty(); }
    QString error() const { return *m_error; }
    // Records a failure of this object's own (for checks across several keys).
    void fail(const QString &key, const QString &expected);

    bool has(const char *key) const { return m_object.contains(QLatin1String(key)); }
    // The nested object at key; an empty one when it is missing.
    JsonReader object(const char *key);
    // The objects of the array at key, in order; none when it is missing.
    std::vector<JsonReader> objects(const char *key);

    void read(const char *key, QString &out);
    void read(const char *key, double &out);
    void read(const char *key, bool &out);
    void read(const char *key, int32_t &out, int32_t min, int32_t max);
    void read(const char *key, std::array<double, 3> &out);
    // A local date and time written as "YYYY-MM-DDTHH:MM:SS"; "" is no date.
    void read(const char *key, QDateTime &out);
    // A color written as "#RRGGBB", stored as red + 256 * green + 65536 * blue.
    void readColor(const char *key, int32_t &out);

private:
    JsonReader(const QJsonObject &object, const QString &path, std::shared_ptr<QString> error);
    QString where(const QString &key) const;
    // The value at key, or an undefined value when absent or after a failure.
    QJsonValue value(const char *key) const;

    QJsonObject m_object;
    QString m_path;
    std::shared_ptr<QString> m_error;
};

} // namespace demo
