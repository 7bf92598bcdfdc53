#include "frame/automation/Variant.h"

#include "frame/Arithmetic.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vantorel::automation {

VarType Variant::type() const
{
    // Indexed by the position of the held alternative, so the order must match the std::variant in
    // Variant.h; bool is index 8 there, hence Bool last here.
    static constexpr VarType kinds[] = {VarType::Empty, VarType::Null, VarType::I2,     VarType::I4,  VarType::R8,
                                        VarType::Date,  VarType::Str,  VarType::Object, VarType::Bool};
    return kinds[m_value.index()];
}

namespace {

// A whole string that is a number in the "." notation, blanks around allowed.
bool parseNumberText(const QString &text, double &out)
{
    const std::string s = text.trimmed().toStdString();
    if (s.empty())
        return false;
    const char *first = s.data();
    const char *last = s.data() + s.size();
    // from_chars accepts a leading minus but no plus.
    if (*first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, out);
    // The whole text must be used up, so "12abc" fails; so does "1e999", too large for a double.
    return ec == std::errc() && end == last;
}

template <class Int>
Int toWhole(const Variant &v)
{
    if (const auto *i = v.getIf<Int>())
        return *i;
    // Rounds before the range check: for int16_t, 32767.4 becomes 32767 and fits, 32767.5 becomes
    // 32768 and overflows.
    const double d = roundHalfEven(toDouble(v));
    // Negated so that NaN, which fails both comparisons, raises Overflow too.
    if (!(d >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          d <= static_cast<double>(std::numeric_limits<Int>::max())))
        throw AutomationError::runtime(RuntimeError::Overflow);
    return static_cast<Int>(d);
}

} // namespace

double toDouble(const Variant &v)
{
    switch (v.type()) {
    case VarType::Empty: return 0.0;
    case VarType::I2: return *v.getIf<int16_t>();
    case VarType::I4: return *v.getIf<int32_t>();
    case VarType::R8: return *v.getIf<double>();
    case VarType::Date: return v.getIf<Date>()->value;
    // True counts as -1, so toInt32() gives -1 for it as well.
    case VarType::Bool: return *v.getIf<bool>() ? -1.0 : 0.0;
    case VarType::Str: {
        double d = 0;
        if (parseNumberText(*v.getIf<QString>(), d))
            return d;
        throw ConversionError{};
    }
    case VarType::Null:
    case VarType::Object: break;
    }
    throw ConversionError{};
}

int32_t toInt32(const Variant &v) { return toWhole<int32_t>(v); }
int16_t toInt16(const Variant &v) { return toWhole<int16_t>(v); }

bool toBool(const Variant &v)
{
    if (const auto *b = v.getIf<bool>())
        return *b;
    if (const auto *s = v.getIf<QString>()) {
        const QString t = s->trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    // Other text must be a number: "0" is false, "2" is true, "yes" throws.
    return toDouble(v) != 0.0;
}

// Text must be a plain number; "2024-01-01" throws.
Date toDate(const Variant &v) { return Date{toDouble(v)}; }

QString numberToText(double value)
{
    char buffer[64];
    // to_chars writes no terminating zero, so the length comes from end.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? QString::fromLatin1(buffer, static_cast<int>(end - buffer)) : QString();
}

QString toString(const Variant &v)
{
    switch (v.type()) {
    case VarType::Empty: return QString();
    case VarType::Str: return *v.getIf<QString>();
    case VarType::Bool: return *v.getIf<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::I2: return QString::number(*v.getIf<int16_t>());
    case VarType::I4: return QString::number(*v.getIf<int32_t>());
    case VarType::R8: return numberToText(*v.getIf<double>());
    case VarType::Date: return numberToText(v.getIf<Date>()->value);
    case VarType::Null:
    case VarType::Object: break;
    }
    throw ConversionError{};
}

ObjectRef toObject(const Variant &v)
{
    if (const auto *o = v.getIf<ObjectRef>())
        return *o;
    // Empty means no object, whereas Null throws.
    if (v.isEmpty())
        return nullptr;
    throw ConversionError{};
}

} // namespace vantorel::automation
