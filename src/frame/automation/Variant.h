// The value that crosses the automation boundary, and the conversions
// between its kinds that member calls apply to their arguments.
#pragma once

#include <vantorel/Object.h>
#include <vantorel/vantorel.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

namespace vantorel::automation {

// The kinds of value, numbered as the C interface numbers them.
enum class VarType : int32_t {
    Empty = VTL_EMPTY,
    Null = VTL_NULL,
    I2 = VTL_I2,
    I4 = VTL_I4,
    R8 = VTL_R8,
    Date = VTL_DATE,
    Str = VTL_STR,
    Object = VTL_OBJECT,
    Bool = VTL_BOOL,
};

struct NullValue {
    bool operator==(const NullValue &) const = default;
};

using ObjectRef = std::shared_ptr<Object>;

class Variant {
public:
    Variant() = default;
    Variant(NullValue v) : m_value(v) {}
    Variant(int16_t v) : m_value(v) {}
    Variant(int32_t v) : m_value(v) {}
    Variant(double v) : m_value(v) {}
    Variant(Date v) : m_value(v) {}
    Variant(QString v) : m_value(std::move(v)) {}
    Variant(const char *v) : m_value(QString::fromUtf8(v)) {}
    Variant(ObjectRef v) : m_value(std::move(v)) {}
    Variant(bool v) : m_value(v) {}

    VarType type() const;
    bool isEmpty() const { return type() == VarType::Empty; }

    template <class T>
    const T *getIf() const { return std::get_if<T>(&m_value); }

    bool operator==(const Variant &) const = default;

private:
    std::variant<std::monostate, NullValue, int16_t, int32_t, double, Date, QString, ObjectRef, bool> m_value;
};

// An argument that cannot be converted to the parameter's type. The caller
// turns it into the "type mismatch" result of the call.
struct ConversionError {};

// The conversions of arguments to parameter types. Whole numbers round halves
// to even; a value outside the target range raises the overflow run-time
// error. Strings holding a number ("." as the decimal mark) convert to
// numbers and numbers to strings; anything else is a ConversionError.
double toDouble(const Variant &v);
int32_t toInt32(const Variant &v);
int16_t toInt16(const Variant &v);
bool toBool(const Variant &v);
Date toDate(const Variant &v);
QString toString(const Variant &v);
ObjectRef toObject(const Variant &v);

// Text of a number for a string parameter: shortest exact form, "." mark.
QString numberToText(double value);

} // namespace vantorel::automation
