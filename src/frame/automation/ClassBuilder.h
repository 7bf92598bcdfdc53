// The declarative member table of a public class. Each class lists its
// members once, in interface order, naming the C++ member that serves each;
// parameter and result types come from the C++ signatures, and dispatch ids
// from the numbering rules of the interface:
//   - properties: 0x68030000 upward, counted backwards from the last
//     declared property (a get and a put of one name share the id);
//   - methods: 0x60030000 plus the number of properties, upward in order;
//   - record fields: 0x40030000 + n with n given;
//   - the collection's item: 0, its enumerator: -4.
//
//     ClassInfo info = ClassBuilder<Lighting>("Lighting", identities::Lighting)
//         .creatable()
//         .method("removeLight", &Lighting::removeLight, {"idx"})
//             .help("Removes the light at idx (1 to getNLights); InvalidLightIndex otherwise.")
//         ...
//
// help() documents the member added just before it (both halves of a
// property or a field); every member has its line, which reaches the type
// library, the C header, the Python stubs and the API reference.
//         .build();
#pragma once

#include "frame/automation/Enumerator.h"
#include "frame/automation/TypeTraits.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace vantorel::automation {

constexpr int32_t PropertyDispidBase = 0x68030000;
constexpr int32_t MethodDispidBase = 0x60030000;
constexpr int32_t FieldDispidBase = 0x40030000;

namespace detail {

template <class F>
struct MemberSignature;

template <class C, class R, class... A>
struct MemberSignature<R (C::*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};

template <class C, class R, class... A>
struct MemberSignature<R (C::*)(A...) const> : MemberSignature<R (C::*)(A...)> {};

// A parameter passed as a non-const lvalue reference is an in/out parameter.
template <class A>
constexpr bool isByRef = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

template <class A>
using Plain = std::remove_cvref_t<A>;

template <class A>
Plain<A> convertArgument(std::span<Variant> args, int index)
{
    try {
        return TypeTraits<Plain<A>>::from(args[index]);
    } catch (const ConversionError &) {
        throw ArgumentError{index};
    }
}

template <class C, class F, class R, class... A, std::size_t... I>
Variant call(C &self, F fn, std::span<Variant> args, std::tuple<A...> *, std::index_sequence<I...>)
{
    // Braced initialisation converts the arguments in their natural order.
    std::tuple<Plain<A>...> values{convertArgument<A>(args, static_cast<int>(I))...};
    auto writeBack = [&] {
        ((isByRef<A> ? void(args[I] = TypeTraits<Plain<A>>::to(std::get<I>(values))) : void()), ...);
    };
    if constexpr (std::is_void_v<R>) {
        (self.*fn)(std::get<I>(values)...);
        writeBack();
        return Variant();
    } else {
        Variant result = TypeTraits<Plain<R>>::to((self.*fn)(std::get<I>(values)...));
        writeBack();
        return result;
    }
}

template <class C, class F>
Invoker invoker(F fn)
{
    using Sig = MemberSignature<F>;
    using Args = typename Sig::Args;
    return [fn](Object &self, std::span<Variant> args) -> Variant {
        return call<C, F, typename Sig::Result>(static_cast<C &>(self), fn, args, static_cast<Args *>(nullptr),
                                                std::make_index_sequence<std::tuple_size_v<Args>>());
    };
}

template <class... A>
std::vector<ParamInfo> params(std::tuple<A...> *, const std::vector<const char *> &names)
{
    if (names.size() != sizeof...(A))
        throw std::logic_error("member table: parameter names do not match the signature");
    std::vector<ParamInfo> out;
    [[maybe_unused]] auto name = names.begin();
    ((out.push_back(ParamInfo{QString::fromLatin1(*name++), typeRef<Plain<A>>(), isByRef<A>})), ...);
    return out;
}

} // namespace detail

template <class C>
class ClassBuilder {
public:
    ClassBuilder(const char *className, const identities::ClassIdentity &ids)
    {
        m_info.name = QString::fromLatin1(className);
        m_info.progId = QStringLiteral("Vantorelv52.") + m_info.name;
        m_info.clsid = QUuid::fromString(QLatin1String(ids.clsid));
        m_info.interfaceName = QStringLiteral("_") + m_info.name;
        m_info.iid = QUuid::fromString(QLatin1String(ids.iid));
    }

    ClassBuilder &creatable()
    {
        m_info.create = [] { return ObjectRef(std::make_shared<C>()); };
        return *this;
    }

    template <class F>
    ClassBuilder &method(const char *name, F fn, std::initializer_list<const char *> names = {})
    {
        return add(Rule::Method, 0, name, MemberKind::Method, fn, names);
    }

    // A method whose published dispatch id lies outside the running
    // sequence (some collections skip a number).
    template <class F>
    ClassBuilder &method(int32_t dispid, const char *name, F fn, std::initializer_list<const char *> names = {})
    {
        return add(Rule::Explicit, dispid, name, MemberKind::Method, fn, names);
    }

    // The default member of a collection (dispatch id 0).
    template <class F>
    ClassBuilder &item(const char *name, F fn, std::initializer_list<const char *> names)
    {
        return add(Rule::Explicit, DispidValue, name, MemberKind::Method, fn, names);
    }

    template <class F>
    ClassBuilder &get(const char *name, F fn, std::initializer_list<const char *> indexNames = {})
    {
        return add(Rule::Property, 0, name, MemberKind::Get, fn, indexNames);
    }

    // The value comes last, after the indexes.
    template <class F>
    ClassBuilder &put(const char *name, F fn, std::initializer_list<const char *> indexNames = {})
    {
        return add(Rule::Property, 0, name, MemberKind::Put, fn, withValue(indexNames));
    }

    template <class G, class S>
    ClassBuilder &property(const char *name, G getter, S setter, std::initializer_list<const char *> indexNames = {})
    {
        const std::size_t first = m_entries.size();
        get(name, getter, indexNames);
        put(name, setter, indexNames);
        m_lastMember = first;
        return *this;
    }

    // A public field of a record class, a getter followed by a setter.
    template <class G, class S>
    ClassBuilder &field(int n, const char *name, G getter, S setter)
    {
        const std::size_t first = m_entries.size();
        add(Rule::Explicit, FieldDispidBase + n, name, MemberKind::Get, getter, {});
        add(Rule::Explicit, FieldDispidBase + n, name, MemberKind::Put, setter, {"value"});
        m_lastMember = first;
        return *this;
    }

    // The documentation of the member added last.
    ClassBuilder &help(const char *text)
    {
        for (std::size_t i = m_lastMember; i < m_entries.size(); ++i)
            m_entries[i].member.help = QString::fromUtf8(text);
        return *this;
    }

    // The hidden enumerator member: items() returns any range of values that
    // TypeTraits converts.
    template <class F>
    ClassBuilder &newEnum(F items)
    {
        using Items = std::remove_cvref_t<typename detail::MemberSignature<F>::Result>;
        using Item = std::remove_cvref_t<typename Items::value_type>;
        MemberInfo m{QStringLiteral("NewEnum"), MemberKind::Method, DispidNewEnum, {},
                     TypeRef{VarType::Object, [] { return QStringLiteral("IUnknown"); }}, {}, true, {}};
        m.invoke = [items](Object &self, std::span<Variant>) -> Variant {
            std::vector<Variant> values;
            for (const auto &item : (static_cast<C &>(self).*items)())
                values.push_back(TypeTraits<Item>::to(item));
            return Variant(ObjectRef(std::make_shared<Enumerator>(std::move(values))));
        };
        m_lastMember = m_entries.size();
        m_entries.push_back({Rule::Explicit, std::move(m)});
        return *this;
    }

    ClassInfo build()
    {
        std::vector<QString> properties;
        for (const Entry &e : m_entries)
            if (e.rule == Rule::Property && std::find(properties.begin(), properties.end(), e.member.name) == properties.end())
                properties.push_back(e.member.name);
        const int32_t count = static_cast<int32_t>(properties.size());
        int32_t nextMethod = MethodDispidBase + count;
        for (Entry &e : m_entries) {
            if (e.rule == Rule::Property) {
                const auto position = std::find(properties.begin(), properties.end(), e.member.name) - properties.begin();
                e.member.dispid = PropertyDispidBase + count - 1 - static_cast<int32_t>(position);
            } else if (e.rule == Rule::Method) {
                e.member.dispid = nextMethod++;
            }
            m_info.members.push_back(std::move(e.member));
        }
        // The enumerator says the same in every collection.
        for (MemberInfo &m : m_info.members)
            if (m.dispid == DispidNewEnum && m.help.isEmpty())
                m.help = QStringLiteral("The items one by one, for for-each loops (hidden).");
        m_entries.clear();
        return std::move(m_info);
    }

private:
    enum class Rule { Explicit, Property, Method };
    struct Entry {
        Rule rule;
        MemberInfo member;
    };

    static std::vector<const char *> withValue(std::initializer_list<const char *> indexNames)
    {
        std::vector<const char *> names(indexNames);
        names.push_back("value");
        return names;
    }

    template <class F>
    ClassBuilder &add(Rule rule, int32_t dispid, const char *name, MemberKind kind, F fn,
                      const std::vector<const char *> &names)
    {
        using Sig = detail::MemberSignature<F>;
        MemberInfo m{QString::fromLatin1(name), kind, dispid,
                     detail::params(static_cast<typename Sig::Args *>(nullptr), names),
                     typeRef<std::remove_cvref_t<typename Sig::Result>>(), detail::invoker<C>(fn), false, fn, {}};
        m_lastMember = m_entries.size();
        m_entries.push_back({rule, std::move(m)});
        return *this;
    }

    ClassInfo m_info;
    std::vector<Entry> m_entries;
    std::size_t m_lastMember = 0;
};

} // namespace vantorel::automation
