#include "frame/automation/ErrorSources.h"

namespace vantorel::automation {

namespace {

// The members whose failures hosts have always read under another name than
// their own: the material list answers as the dialog object that held its
// materials, and the mapping arrays of the assignment dialog's object name
// the class alone.
struct NamedOtherwise {
    const char *cls;
    const char *member;
    const char *source;
};

constexpr NamedOtherwise namedOtherwise[] = {
    {"clsMaterialList", "item", "MaterialsProperties!getMaterial"},
    {"clsMaterialList", "remove", "MaterialsProperties!removeMaterial"},
    {"MaterialsProperties", "normal", "MaterialsProperties"},
    {"MaterialsProperties", "Center", "MaterialsProperties"},
    {"MaterialsProperties", "TexScale", "MaterialsProperties"},
};

} // namespace

QString qualifiedName(const ClassInfo &cls, const MemberInfo &member)
{
    return cls.name + QLatin1Char('!') + member.name;
}

QString errorSource(const ClassInfo &cls, const MemberInfo &member)
{
    for (const NamedOtherwise &row : namedOtherwise)
        if (cls.name == QLatin1String(row.cls) && member.name == QLatin1String(row.member))
            return QString::fromLatin1(row.source);
    return qualifiedName(cls, member);
}

} // namespace vantorel::automation
