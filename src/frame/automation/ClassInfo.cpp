#include "frame/automation/ClassInfo.h"

namespace vantorel::automation {

namespace {

// A method or a property read may be called either way: automation clients
// commonly pass both flags, and VB-style hosts read functions as properties.
bool answers(MemberKind kind, int32_t flags)
{
    const int32_t callFlags = static_cast<int32_t>(MemberKind::Method) | static_cast<int32_t>(MemberKind::Get);
    if (kind == MemberKind::Put)
        return (flags & static_cast<int32_t>(MemberKind::Put)) != 0;
    return (flags & callFlags) != 0;
}

} // namespace

const MemberInfo *ClassInfo::find(int32_t dispid, int32_t flags) const
{
    for (const MemberInfo &m : members)
        if (m.dispid == dispid && answers(m.kind, flags))
            return &m;
    return nullptr;
}

const MemberInfo *ClassInfo::findByName(const QString &memberName) const
{
    for (const MemberInfo &m : members)
        if (m.name.compare(memberName, Qt::CaseInsensitive) == 0)
            return &m;
    // Late-binding hosts written for the usual automation convention ask
    // for the enumerator by its underscored name.
    if (memberName.compare(QLatin1String("_NewEnum"), Qt::CaseInsensitive) == 0)
        return find(DispidNewEnum, static_cast<int32_t>(MemberKind::Method));
    return nullptr;
}

} // namespace vantorel::automation
