/*
 * Converts stored variants to definite types and returns an empty optional for a value that does
 * not fit, which lets the caller pass over that setting. The whole-number readers share one range
 * check.
 */
#include "controls/SettingReaders.h"

#include <limits>

namespace vantorel::settings {

namespace {

// The range is tested in 64 bits, before any narrowing could wrap the number.
std::optional<qlonglong> asWhole(const QVariant &value, qlonglong low, qlonglong high)
{
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<double> asDouble(const QVariant &value)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? std::optional(d) : std::nullopt;
}

std::optional<int32_t> asLong(const QVariant &value)
{
    const auto n = asWhole(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return n ? std::optional(static_cast<int32_t>(*n)) : std::nullopt;
}

std::optional<int32_t> asColor(const QVariant &value)
{
    const auto n = asWhole(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max());
    // Both stored forms meet here: 2147483663 and -2147483633 become 0x8000000F unsigned, and then
    // -2147483633.
    return n ? std::optional(static_cast<int32_t>(static_cast<uint32_t>(*n))) : std::nullopt;
}

std::optional<bool> asBoolean(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    // Text that is neither word may still be a number: "-1" gives true, "0" gives false and "yes"
    // gives nothing.
    if (const auto n = asDouble(value))
        return *n != 0;
    return std::nullopt;
}

std::optional<QString> asText(const QVariant &value)
{
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

} // namespace vantorel::settings
