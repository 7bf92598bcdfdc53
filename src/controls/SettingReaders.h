// Reading the dials' stored settings: each setting is converted to its kind
// and applied through its setter; one that is not of its kind, or whose
// setter refuses it, is passed over so the others are still read.
#pragma once

#include "controls/PropertyBag.h"

#include <vantorel/Object.h>

#include <QVariant>

#include <cstdint>
#include <optional>

namespace vantorel::settings {

std::optional<double> asDouble(const QVariant &value);
std::optional<int32_t> asLong(const QVariant &value);
// A color value, stored unsigned or as its signed 32-bit form (0x8000000F as
// -2147483633).
std::optional<int32_t> asColor(const QVariant &value);
// A Boolean, a number (nonzero is True) or the text "True" or "False".
std::optional<bool> asBoolean(const QVariant &value);
std::optional<QString> asText(const QVariant &value);

template <typename Convert, typename Apply>
void read(const PropertyBag &bag, const QString &key, const QVariant &fallback, Convert convert, Apply apply)
{
    try {
        if (const auto value = convert(bag.read(key, fallback)))
            apply(*value);
    } catch (const AutomationError &) {
    }
}

} // namespace vantorel::settings
