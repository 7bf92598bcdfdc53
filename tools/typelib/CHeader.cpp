// vantorel/vantorel_types.h: the enumerations, error numbers and dispatch ids
// of the type library as C constants (C89 and C++).
#include "Outputs.h"

#include <QJsonArray>
#include <QSet>
#include <QTextStream>

namespace vantorel::typelib {

namespace {

// Text inside a C comment: nothing may end the comment early.
QString commentText(QString text)
{
    return text.replace(QLatin1String("*/"), QLatin1String("* /"));
}

QString hex(int32_t number)
{
    return QStringLiteral("0x") + QString::number(static_cast<uint32_t>(number), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QString signature(const QJsonObject &member)
{
    QStringList params;
    for (const QJsonValue &p : member.value(QLatin1String("params")).toArray()) {
        const QJsonObject param = p.toObject();
        params << (param.value(QLatin1String("byRef")).toBool() ? QStringLiteral("ByRef ") : QString()) +
                      param.value(QLatin1String("name")).toString() + QStringLiteral(": ") +
                      param.value(QLatin1String("type")).toString();
    }
    return member.value(QLatin1String("name")).toString() + QLatin1Char('(') + params.join(QLatin1String(", ")) +
           QStringLiteral(") -> ") + member.value(QLatin1String("result")).toString();
}

} // namespace

QString helpOf(const QJsonObject &member)
{
    const QString help = member.value(QLatin1String("help")).toString();
    return help.isEmpty() ? QStringLiteral("(undocumented)") : help;
}

QString cHeader(const QJsonObject &library)
{
    QString text;
    QTextStream out(&text);
    out << "/* The constants of the component's type library ("
        << library.value(QLatin1String("name")).toString() << "), for C hosts: the\n"
        << " * enumerations, the error numbers a member can raise and the dispatch id\n"
        << " * of every member. Written by the build from the same member tables as the\n"
        << " * type library; do not edit. Included by vantorel.h; C89 and C++. */\n"
        << "#ifndef VANTOREL_TYPES_H\n#define VANTOREL_TYPES_H\n\n#include <stdint.h>\n\n";

    out << "/* Enumerations: the values of parameters and results whose type names\n"
        << " * the enumeration (VTL_I4 variants). */\n";
    for (const QJsonValue &e : library.value(QLatin1String("enumerations")).toArray()) {
        const QJsonObject enumeration = e.toObject();
        const QString name = enumeration.value(QLatin1String("name")).toString();
        QStringList values;
        for (const QJsonValue &v : enumeration.value(QLatin1String("values")).toArray()) {
            const QJsonObject value = v.toObject();
            values << QStringLiteral("    VTL_%1_%2 = %3").arg(name, value.value(QLatin1String("name")).toString())
                          .arg(value.value(QLatin1String("value")).toInt());
        }
        out << "enum vtl_" << name << " {\n" << values.join(QLatin1String(",\n")) << "\n};\n";
    }

    out << "\n/* Error numbers: vtl_error.number after a call returned VTL_E_EXCEPTION.\n"
        << " * Each comment gives the description the error carries, then when it comes. */\n";
    for (const QJsonValue &e : library.value(QLatin1String("errors")).toArray()) {
        const QJsonObject error = e.toObject();
        out << "/* \"" << commentText(error.value(QLatin1String("description")).toString()) << "\"\n * "
            << commentText(error.value(QLatin1String("help")).toString()) << " */\n"
            << "#define VTL_ERR_" << error.value(QLatin1String("name")).toString() << " ((int32_t)"
            << hex(error.value(QLatin1String("number")).toInt()) << ")\n";
    }

    out << "\n/* Dispatch ids, VTL_DISPID_Class_member, for vtl_invoke without\n"
        << " * vtl_get_dispid. A property's read and write share one id. */\n";
    for (const QJsonValue &c : library.value(QLatin1String("classes")).toArray()) {
        const QJsonObject cls = c.toObject();
        const QString className = cls.value(QLatin1String("name")).toString();
        out << "\n/* " << className << " (" << cls.value(QLatin1String("progId")).toString()
            << (cls.value(QLatin1String("creatable")).toBool() ? ", created with vtl_create" : ", handed out by other objects")
            << ") */\n";
        QSet<QString> written;
        for (const QJsonValue &m : cls.value(QLatin1String("members")).toArray()) {
            const QJsonObject member = m.toObject();
            const QString name = member.value(QLatin1String("name")).toString();
            // The enumerator is VTL_DISPID_NEWENUM in every collection.
            if (member.value(QLatin1String("hidden")).toBool() || written.contains(name))
                continue;
            written.insert(name);
            const QString kind = member.value(QLatin1String("kind")).toString();
            out << "/* " << (kind == QLatin1String("method") ? QStringLiteral("method ") : QStringLiteral("property "))
                << commentText(signature(member)) << "\n * " << commentText(helpOf(member)) << " */\n"
                << "#define VTL_DISPID_" << className << '_' << name << " ((int32_t)"
                << hex(member.value(QLatin1String("dispid")).toInt()) << ")\n";
        }
    }
    out << "\n#endif\n";
    return text;
}

} // namespace vantorel::typelib
