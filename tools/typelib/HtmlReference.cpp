// The API reference: one HTML page with every class, member, enumeration and
// error number of the type library, each member with its documentation line.
#include "Outputs.h"

#include <QJsonArray>
#include <QTextStream>

namespace vantorel::typelib {

namespace {

// Builds the whole reference page as one string from the JSON form of the type library and hands
// it back to the caller. The small helpers read fields and shape a member's text, and the page
// function walks classes, enumerations and errors in array order. Text from the JSON is escaped
// once, at the point where it goes into the page, so the helpers that shape it return it raw. A
// missing or non-string field reads as an empty string and leaves a gap in the page, not an error.
QString str(const QJsonObject &o, const char *key) { return o.value(QLatin1String(key)).toString(); }

// Escapes the double quote as well as the angle brackets and the ampersand, which lets the result
// stand inside the double-quoted id and href attributes too.
QString html(const QString &text) { return text.toHtmlEscaped(); }

// Gives plain text that the caller must escape as a whole. A method Foo with a by-reference long x
// and a long result becomes "Foo(ByRef x: long) → long".
QString signature(const QJsonObject &member)
{
    QStringList params;
    for (const QJsonValue &p : member.value(QLatin1String("params")).toArray()) {
        const QJsonObject param = p.toObject();
        params << (param.value(QLatin1String("byRef")).toBool() ? QStringLiteral("ByRef ") : QString()) +
                      str(param, "name") + QStringLiteral(": ") + str(param, "type");
    }
    QString text = str(member, "name") + QLatin1Char('(') + params.join(QLatin1String(", ")) + QLatin1Char(')');
    // A void result leaves the arrow out, unlike the signature in the C header, which names every
    // result. The arrow is not ASCII, so the page has to be stored as UTF-8, as its meta tag says.
    if (str(member, "result") != QLatin1String("void"))
        text += QStringLiteral(" → ") + str(member, "result");
    return text;
}

QString kind(const QJsonObject &member)
{
    const QString k = str(member, "kind");
    if (k == QLatin1String("propget"))
        return QStringLiteral("read");
    if (k == QLatin1String("propput"))
        return QStringLiteral("write");
    // Anything but the two property kinds lands here, a missing kind included.
    return QStringLiteral("method");
}

} // namespace

QString htmlReference(const QJsonObject &library)
{
    const QString name = str(library, "name");
    QString text;
    QTextStream out(&text);
    out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>" << html(name)
        << " API reference</title>\n<style>body{font-family:sans-serif;max-width:70em;margin:auto;padding:1em}"
        << "table{border-collapse:collapse;width:100%}td,th{border:1px solid #ccc;padding:.3em;text-align:left;"
        << "vertical-align:top}code{font-size:95%}</style></head><body>\n"
        << "<h1>" << html(name) << ' ' << html(str(library, "version")) << " API reference</h1>\n"
        << "<p>Every public class with its ProgID and members, as the type library lists them. C hosts call a "
        << "member with <code>vtl_invoke</code> and its dispatch id (<code>VTL_DISPID_Class_member</code> in "
        << "<code>vantorel/vantorel_types.h</code>); C++ hosts call the method of the same name in "
        << "<code>include/vantorel/</code>; Python hosts use the attribute of the same name.</p>\n<ul>\n";
    // Walked twice, for the list of links and for the sections, so both keep the same order.
    const QJsonArray classes = library.value(QLatin1String("classes")).toArray();
    for (const QJsonValue &c : classes)
        out << "<li><a href=\"#" << html(str(c.toObject(), "name")) << "\">" << html(str(c.toObject(), "name"))
            << "</a></li>\n";
    out << "<li><a href=\"#enumerations\">Enumerations</a></li>\n<li><a href=\"#errors\">Error numbers</a></li>\n"
        << "</ul>\n";

    for (const QJsonValue &c : classes) {
        const QJsonObject cls = c.toObject();
        // The id must be formed exactly as the link's target above, or the link leads nowhere.
        out << "<h2 id=\"" << html(str(cls, "name")) << "\">" << html(str(cls, "name")) << "</h2>\n<p><code>"
            << html(str(cls, "progId")) << "</code>, "
            << (cls.value(QLatin1String("creatable")).toBool() ? "created by hosts" : "handed out by other objects")
            << "; class " << html(str(cls, "clsid")) << ", interface " << html(str(cls, "interface")) << ' '
            << html(str(cls, "iid")) << ".</p>\n<table><tr><th>Member</th><th>Kind</th><th>Dispatch id</th>"
            << "<th>What it does</th></tr>\n";
        // Hidden members and repeated names are kept here, unlike in the C header and the Python
        // stubs: a property with both a propget and a propput gets two rows, "read" and "write".
        for (const QJsonValue &m : cls.value(QLatin1String("members")).toArray()) {
            const QJsonObject member = m.toObject();
            out << "<tr><td><code>" << html(signature(member)) << "</code></td><td>" << kind(member) << "</td><td>"
                << html(str(member, "dispidHex")) << "</td><td>" << html(helpOf(member)) << "</td></tr>\n";
        }
        out << "</table>\n";
    }

    out << "<h2 id=\"enumerations\">Enumerations</h2>\n<table><tr><th>Enumeration</th><th>Values</th></tr>\n";
    for (const QJsonValue &e : library.value(QLatin1String("enumerations")).toArray()) {
        QStringList values;
        // Each entry is finished markup with its name already escaped, so the joined list goes out
        // as it is.
        for (const QJsonValue &v : e.toObject().value(QLatin1String("values")).toArray())
            values << QStringLiteral("<code>%1</code> = %2")
                          .arg(html(str(v.toObject(), "name")))
                          .arg(v.toObject().value(QLatin1String("value")).toInt());
        out << "<tr><td><code>" << html(str(e.toObject(), "name")) << "</code></td><td>"
            << values.join(QLatin1String(", ")) << "</td></tr>\n";
    }
    out << "</table>\n<h2 id=\"errors\">Error numbers</h2>\n<p>The numbers a failed member reports "
        << "(<code>vtl_error.number</code>, <code>AutomationError::number()</code>, "
        << "<code>vantorel.AutomationError.number</code>); <code>VTL_ERR_Name</code> in C.</p>\n"
        << "<table><tr><th>Name</th><th>Number</th><th>Description</th><th>When</th></tr>\n";
    for (const QJsonValue &e : library.value(QLatin1String("errors")).toArray()) {
        const QJsonObject error = e.toObject();
        // The number comes as ready text from numberHex, while the C header formats its own from
        // the integer field.
        out << "<tr><td><code>" << html(str(error, "name")) << "</code></td><td>" << html(str(error, "numberHex"))
            << "</td><td>" << html(str(error, "description")) << "</td><td>" << html(str(error, "help"))
            << "</td></tr>\n";
    }
    out << "</table>\n</body></html>\n";
    return text;
}

} // namespace vantorel::typelib
