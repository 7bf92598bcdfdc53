// The source a host reads in a public member's failure. It names the class
// and the member as "Class!member", both taken from the class's member
// table, so no member spells its own name; the few members that have always
// answered under another name are listed once, in ErrorSources.cpp.
//
//     std::shared_ptr<Light> Lighting::getLight(int32_t idx)
//     {
//         if (idx < 1 || idx > getNLights())
//             raiseFrom(&Lighting::getLight, InvalidLightIndex, QStringLiteral("Invalid Light Index"));
//         ...
//     int32_t RenderOptions::RayDepth()
//     {
//         return asMember(&RenderOptions::RayDepth, [] { ... });   // "RenderOptions!RayDepth"
//     }
#pragma once

#include "frame/automation/ClassInfo.h"

#include <vantorel/Object.h>

namespace vantorel::automation {

// "Class!member", as the member table names them.
QString qualifiedName(const ClassInfo &cls, const MemberInfo &member);

// The source under which member of cls fails: its qualified name, or the
// name it has always answered under where that is another.
QString errorSource(const ClassInfo &cls, const MemberInfo &member);

// The source of the public member that the member function fn of C serves.
template <class C, class F>
QString errorSource(F C::*fn)
{
    const ClassInfo &cls = C::staticClassInfo();
    return errorSource(cls, cls.servedBy(fn));
}

// Raises the component's error number with description, under the source
// of the member fn serves.
template <class C, class F>
[[noreturn]] void raiseFrom(F C::*fn, int32_t number, const QString &description)
{
    throw AutomationError(number, errorSource(fn), description);
}

// Runs body and returns what it returns; an automation error it raises
// reaches the caller under the source of the member fn serves, its number
// and description kept.
template <class C, class F, class Body>
decltype(auto) asMember(F C::*fn, Body &&body)
{
    try {
        return body();
    } catch (const AutomationError &e) {
        throw AutomationError(e.number(), errorSource(fn), e.description());
    }
}

} // namespace vantorel::automation
