/*
 * Finds public classes by program id or class id, and writes the whole type library as JSON. Both
 * lookups scan the list from publicClasses and return the first match, or null. The JSON is
 * gathered from that same list and from the enumeration and error tables, so a change in those
 * tables reaches the output without a change here.
 */
#include "frame/automation/Registry.h"

#include "frame/automation/Enumerations.h"
#include "frame/automation/ErrorNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vantorel::automation {

// Letter case is ignored, so hosts may spell a program id in either case.
const ClassInfo *classByProgId(const QString &progId)
{
    for (const ClassInfo *c : publicClasses())
        if (c->progId.compare(progId, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

// Compares parsed ids, so the letter case of the text an id was read from plays no part.
const ClassInfo *classByClsid(const QUuid &clsid)
{
    for (const ClassInfo *c : publicClasses())
        if (c->clsid == clsid)
            return c;
    return nullptr;
}

namespace {

// A value outside the three kinds falls through the switch and gives a null string.
QString kindName(MemberKind kind)
{
    switch (kind) {
    case MemberKind::Method: return QStringLiteral("method");
    case MemberKind::Get: return QStringLiteral("propget");
    case MemberKind::Put: return QStringLiteral("propput");
    }
    return {};
}

// Dispatch ids and error numbers in the form hosts read them: 0x68030001,
// and the enumerator's small negative id as it is.
QString dispidText(int32_t dispid)
{
    // Only -99 to -1 stay decimal, so the enumerator's id reads "-4". Error numbers are negative
    // too but lie far below that range: 0x80040901 is -2147219199 and goes on to the hexadecimal
    // form.
    if (dispid < 0 && dispid > -100)
        return QString::number(dispid);
    // The unsigned cast yields the digits of the bit pattern without a sign. Padding to eight
    // digits makes id 0 read "0x00000000", and toUpper touches the digits alone, so the "0x" stays
    // lower case.
    return QStringLiteral("0x") + QString::number(static_cast<uint32_t>(dispid), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

// Type names are resolved here by calling the deferred name functions. The result's function is
// called for every kind of member, property writes included, so each member and parameter needs a
// non-null one.
QJsonObject memberJson(const MemberInfo &m)
{
    QJsonArray params;
    for (const ParamInfo &p : m.params)
        params.append(QJsonObject{{QStringLiteral("name"), p.name},
                                  {QStringLiteral("type"), p.type.name()},
                                  {QStringLiteral("byRef"), p.byRef}});
    QJsonObject member{{QStringLiteral("name"), m.name},
                       {QStringLiteral("kind"), kindName(m.kind)},
                       {QStringLiteral("dispid"), m.dispid},
                       {QStringLiteral("dispidHex"), dispidText(m.dispid)},
                       {QStringLiteral("params"), params},
                       {QStringLiteral("result"), m.result.name()},
                       {QStringLiteral("help"), m.help}};
    // The key appears only when it is true; readers must take its absence as not hidden.
    if (m.hidden)
        member.insert(QStringLiteral("hidden"), true);
    return member;
}

} // namespace

QByteArray typeLibraryJson()
{
    QJsonArray classes;
    for (const ClassInfo *c : publicClasses()) {
        // An array keeps the order of the member table, which is the interface order. The keys
        // inside each object are sorted by QJsonObject, so the order they are written in here does
        // not matter.
        QJsonArray members;
        for (const MemberInfo &m : c->members)
            members.append(memberJson(m));
        classes.append(QJsonObject{{QStringLiteral("name"), c->name},
                                   {QStringLiteral("progId"), c->progId},
                                   {QStringLiteral("clsid"), c->clsid.toString()},
                                   {QStringLiteral("interface"), c->interfaceName},
                                   {QStringLiteral("iid"), c->iid.toString()},
                                   {QStringLiteral("creatable"), c->creatable()},
                                   {QStringLiteral("members"), members}});
    }
    QJsonArray enums;
    for (const EnumerationInfo &e : enumerations()) {
        QJsonArray values;
        for (const auto &[name, value] : e.values)
            values.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
        enums.append(QJsonObject{{QStringLiteral("name"), e.name}, {QStringLiteral("values"), values}});
    }
    QJsonArray errors;
    // Each number goes out twice: as the signed decimal that the error carries, and as hexadecimal
    // text through the same helper as the dispatch ids.
    for (const ErrorNumberInfo &e : errorNumbers())
        errors.append(QJsonObject{{QStringLiteral("name"), QString::fromLatin1(e.name)},
                                  {QStringLiteral("number"), e.number},
                                  {QStringLiteral("numberHex"), dispidText(e.number)},
                                  {QStringLiteral("description"), QString::fromUtf8(e.description)},
                                  {QStringLiteral("help"), QString::fromUtf8(e.help)}});
    // Parsing the library id and writing it back gives it the same braced, lower-case form as the
    // class and interface ids above.
    const QJsonObject library{{QStringLiteral("name"), QStringLiteral("Vantorelv52")},
                              {QStringLiteral("guid"), QUuid::fromString(QLatin1String(identities::TypeLibrary)).toString()},
                              {QStringLiteral("classes"), classes},
                              {QStringLiteral("enumerations"), enums},
                              {QStringLiteral("errors"), errors},
                              {QStringLiteral("version"), QStringLiteral("%1.%2.%3")
                                                              .arg(VANTOREL_VERSION_MAJOR)
                                                              .arg(VANTOREL_VERSION_MINOR)
                                                              .arg(VANTOREL_VERSION_PATCH)}};
    return QJsonDocument(library).toJson(QJsonDocument::Indented);
}

} // namespace vantorel::automation
