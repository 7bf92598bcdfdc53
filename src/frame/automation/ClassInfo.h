// The automation description of a public class: its identities and its
// members in interface (vtable) order, each with kind, dispatch id, typed
// parameters and the code that calls it. The dispatcher, the C ABI and the
// type library are all derived from these descriptions.
#pragma once

#include "frame/automation/Identities.h"
#include "frame/automation/Variant.h"

#include <QString>
#include <QUuid>

#include <any>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace vantorel::automation {

// The kinds match the invoke flags of the C ABI.
enum class MemberKind : int32_t { Method = 1, Get = 2, Put = 4 };

// Fixed dispatch ids of the collection members.
constexpr int32_t DispidValue = 0;
constexpr int32_t DispidNewEnum = -4;

struct TypeRef {
    VarType varType;
    QString (*name)(); // deferred: object types name classes described elsewhere
};

struct ParamInfo {
    QString name;
    TypeRef type;
    bool byRef = false;
};

using Invoker = std::function<Variant(Object &self, std::span<Variant> args)>;

struct MemberInfo {
    QString name;
    MemberKind kind;
    int32_t dispid;
    std::vector<ParamInfo> params;
    TypeRef result;
    Invoker invoke;
    bool hidden = false; // the enumerator: hidden and restricted
    // The C++ member function that serves it, so that C++ code can find its
    // entry (and so its name) from the function alone.
    std::any function{};
    // One line for host developers: what it does, units, range, errors.
    QString help{};
};

// Raised while converting the argument at index (0-based, natural order).
struct ArgumentError {
    int index;
};

class ClassInfo {
public:
    QString name;
    QString progId;
    QUuid clsid;
    QString interfaceName;
    QUuid iid;
    std::function<ObjectRef()> create; // empty for classes a host cannot create
    std::vector<MemberInfo> members;

    bool creatable() const { return static_cast<bool>(create); }
    // The member answering a call with this dispatch id and invoke flags.
    const MemberInfo *find(int32_t dispid, int32_t flags) const;
    // The dispatch id of a member name, letter case ignored.
    const MemberInfo *findByName(const QString &memberName) const;
    // The member served by the C++ member function fn; a function the table
    // does not list is a fault in the class.
    template <class F>
    const MemberInfo &servedBy(F fn) const
    {
        for (const MemberInfo &m : members)
            if (const F *served = std::any_cast<F>(&m.function); served && *served == fn)
                return m;
        throw std::logic_error("member table of " + name.toStdString() + ": a member function it does not list");
    }
};

} // namespace vantorel::automation
