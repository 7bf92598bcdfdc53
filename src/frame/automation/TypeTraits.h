// How each C++ type of a public member crosses the automation boundary: its
// automation type, its name in the type library, and the conversions.
#pragma once

#include "frame/automation/ClassInfo.h"
#include "frame/automation/Enumerations.h"

#include <type_traits>
#include <vector>

namespace vantorel::automation {

// Maps a C++ type at compile time to the static members that describe it and turn a Variant into
// it and back. The work of from() is left to the conversion functions of Variant.h, so their
// ConversionError and overflow error pass straight through. typeRef() packs the descriptive half
// into a TypeRef. A type that matches no specialization, such as a reference, fails to compile
// because the primary template has no body.
template <class T>
struct TypeTraits;

template <>
struct TypeTraits<void> {
    static constexpr VarType varType = VarType::Empty;
    static QString name() { return QStringLiteral("void"); }
};

// T also picks the Variant constructor in to(), so an int16_t stays I2 and a bool stays Bool.
#define VTL_SIMPLE_TYPE(T, VT, NAME, FROM)                        \
    template <>                                                   \
    struct TypeTraits<T> {                                        \
        static constexpr VarType varType = VT;                    \
        static QString name() { return QStringLiteral(NAME); }    \
        static T from(const Variant &v) { return FROM(v); }       \
        static Variant to(const T &value) { return Variant(value); } \
    };
VTL_SIMPLE_TYPE(int16_t, VarType::I2, "short", toInt16)
VTL_SIMPLE_TYPE(int32_t, VarType::I4, "long", toInt32)
VTL_SIMPLE_TYPE(double, VarType::R8, "double", toDouble)
VTL_SIMPLE_TYPE(bool, VarType::Bool, "boolean", toBool)
VTL_SIMPLE_TYPE(Date, VarType::Date, "date", toDate)
VTL_SIMPLE_TYPE(QString, VarType::Str, "string", toString)
#undef VTL_SIMPLE_TYPE

template <>
struct TypeTraits<Variant> {
    // Shares Empty with void, so only name() tells the two apart.
    static constexpr VarType varType = VarType::Empty;
    static QString name() { return QStringLiteral("variant"); }
    static Variant from(const Variant &v) { return v; }
    static Variant to(const Variant &v) { return v; }
};

template <class E>
    requires std::is_enum_v<E>
struct TypeTraits<E> {
    static constexpr VarType varType = VarType::I4;
    static QString name() { return enumName<E>(); }
    // Fractions round before the cast: 1.5 gives the enumerator numbered 2.
    static E from(const Variant &v) { return static_cast<E>(toInt32(v)); }
    static Variant to(E value) { return Variant(static_cast<int32_t>(value)); }
};

template <class T>
    requires std::is_base_of_v<Object, T>
struct TypeTraits<std::shared_ptr<T>> {
    static constexpr VarType varType = VarType::Object;
    static QString name() { return T::staticClassInfo().name; }
    static std::shared_ptr<T> from(const Variant &v)
    {
        ObjectRef object = toObject(v);
        // Empty and a null reference both arrive here as null and are accepted; a live object of
        // another class fails the cast below.
        if (!object)
            return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (!typed)
            throw ConversionError{};
        return typed;
    }
    static Variant to(const std::shared_ptr<T> &value) { return Variant(ObjectRef(value)); }
};

template <class T>
TypeRef typeRef()
{
    // Passes the address of name(), so no string is built here.
    return TypeRef{TypeTraits<T>::varType, &TypeTraits<T>::name};
}

} // namespace vantorel::automation
