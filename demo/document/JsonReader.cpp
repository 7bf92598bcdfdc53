/*
 * Checks JSON values by kind and converts them, keeping only the first failure. Readers made for
 * nested objects share one error string with the reader they came from, so a failure in one makes
 * ok() false for them all. From then on value() hands out undefined and the reads return early
 * with their outputs untouched, so a caller can run a whole series of reads and test ok() once at
 * the end.
 */
#include "JsonReader.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

#include <cmath>

namespace demo {

JsonReader::JsonReader(const QJsonObject &object, const QString &path)
    : JsonReader(object, path, std::make_shared<QString>())
{
}

JsonReader::JsonReader(const QJsonObject &object, const QString &path, std::shared_ptr<QString> error)
    : m_object(object), m_path(path), m_error(std::move(error))
{
}

QString JsonReader::where(const QString &key) const
{
    // The document itself has an empty path, so its keys stand alone; "color" under the path
    // "entities[2]" becomes "entities[2].color".
    return m_path.isEmpty() ? key : m_path + QLatin1Char('.') + key;
}

void JsonReader::fail(const QString &key, const QString &expected)
{
    // ok() tests this same string, so the first message also switches off the reads that follow,
    // and later failures cannot replace it.
    if (m_error->isEmpty())
        *m_error = QStringLiteral("%1: expected %2").arg(where(key), expected);
}

QJsonValue JsonReader::value(const char *key) const
{
    return ok() ? m_object.value(QLatin1String(key)) : QJsonValue(QJsonValue::Undefined);
}

JsonReader JsonReader::object(const char *key)
{
    const QJsonValue v = value(key);
    if (!v.isUndefined() && !v.isObject())
        fail(QLatin1String(key), QStringLiteral("an object"));
    // A reader comes back even after a failure: toObject() gives an empty object for a value of
    // another kind.
    return JsonReader(v.toObject(), where(QLatin1String(key)), m_error);
}

std::vector<JsonReader> JsonReader::objects(const char *key)
{
    std::vector<JsonReader> result;
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return result;
    if (!v.isArray()) {
        fail(QLatin1String(key), QStringLiteral("a list"));
        return result;
    }
    const QJsonArray array = v.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Positions are shown counting from 1, so array[2] of "entities" is reported as
        // "entities[3]".
        const QString path = where(QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(i + 1));
        if (!array[i].isObject()) {
            // The path is already complete here; fail() would put m_path in front of it a second
            // time.
            if (m_error->isEmpty())
                *m_error = QStringLiteral("%1: expected an object").arg(path);
            // One wrong element discards the readers collected so far, so no partial list is
            // returned.
            return {};
        }
        result.push_back(JsonReader(array[i].toObject(), path, m_error));
    }
    return result;
}

void JsonReader::read(const char *key, QString &out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return;
    if (!v.isString())
        return fail(QLatin1String(key), QStringLiteral("text"));
    out = v.toString();
}

void JsonReader::read(const char *key, double &out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return;
    if (!v.isDouble())
        return fail(QLatin1String(key), QStringLiteral("a number"));
    out = v.toDouble();
}

void JsonReader::read(const char *key, bool &out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return;
    if (!v.isBool())
        return fail(QLatin1String(key), QStringLiteral("true or false"));
    out = v.toBool();
}

void JsonReader::read(const char *key, int32_t &out, int32_t min, int32_t max)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return;
    const double d = v.toDouble(std::nan(""));
    // The range is tested while the value is still a double, because casting something like 3e9 to
    // int32_t would be undefined. 2.0 passes as 2, but 2.5 differs from its floor and is refused.
    if (!v.isDouble() || d != std::floor(d) || d < min || d > max)
        return fail(QLatin1String(key), QStringLiteral("a whole number from %1 to %2").arg(min).arg(max));
    out = static_cast<int32_t>(d);
}

void JsonReader::read(const char *key, std::array<double, 3> &out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return;
    const QJsonArray array = v.toArray();
    const bool numbers =
        v.isArray() && array.size() == 3 && std::all_of(array.begin(), array.end(), [](const QJsonValue &x) {
            return x.isDouble();
        });
    // All three elements are checked before the first is stored, so a failure leaves the caller's
    // default whole.
    if (!numbers)
        return fail(QLatin1String(key), QStringLiteral("a list of three numbers"));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = array[static_cast<qsizetype>(i)].toDouble();
}

void JsonReader::read(const char *key, QDateTime &out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return;
    // "" is no date: that is how a light without one is saved.
    if (v.isString() && v.toString().isEmpty()) {
        // An empty string clears the date, whereas a missing key leaves the caller's default in
        // place.
        out = QDateTime();
        return;
    }
    const QDateTime when = QDateTime::fromString(v.toString(), Qt::ISODate);
    if (!v.isString() || !when.isValid())
        return fail(QLatin1String(key), QStringLiteral("a date and time as YYYY-MM-DDTHH:MM:SS"));
    out = when;
}

void JsonReader::readColor(const char *key, int32_t &out)
{
    const QJsonValue v = value(key);
    if (v.isUndefined())
        return;
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString text = v.toString();
    if (!v.isString() || !form.match(text).hasMatch())
        return fail(QLatin1String(key), QStringLiteral("a color as #RRGGBB"));
    const uint rgb = text.mid(1).toUInt(nullptr, 16);
    // Swaps the outer bytes: "#FF8000" parses as 0xFF8000, red moves to the low byte, green stays
    // and blue goes to the top, giving 0x0080FF, or 33023.
    out = static_cast<int32_t>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

} // namespace demo
