// The build's translation tool, made from the same string table as the
// component, so the translators' files can never drift from the code.
//
//   vantorel_strings_tool template OUT.ts   writes the template: every ID
//                                           with its English default
//   vantorel_strings_tool check IN.ts       fails on a translation that would
//                                           break the component: an ID it
//                                           does not have, a finished but
//                                           empty text, or a time-zone
//                                           prefix that is not three long
//   vantorel_strings_tool ids OUT.h         writes the enum Sid that names
//                                           every ID with its row's name
//                                           (see StringTable.h); it fails on
//                                           a name two rows share or one
//                                           that is no C++ name
#include "frame/strings/StringTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>

using namespace vantorel;

namespace {

// What a translator needs to know beyond the English text.
QString noteFor(int id)
{
    switch (id) {
    case FontFaceId:
        return QStringLiteral("Font face of every dialog. Leave it untranslated to keep the system's font.");
    case FontSizeId:
        return QStringLiteral("Point size of the dialog font, a whole number. Leave it untranslated to keep the "
                              "system's size.");
    case TimeZonePrefixId:
        return QStringLiteral("Prefix of every time-zone entry (UTC-05:00). It must be exactly three characters "
                              "long: the build refuses a translation that is not.");
    default: return QString();
    }
}

void writeMessage(QXmlStreamWriter &xml, int id, const QString &source)
{
    xml.writeStartElement(QStringLiteral("message"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(id));
    xml.writeTextElement(QStringLiteral("source"), source);
    if (const QString note = noteFor(id); !note.isEmpty())
        xml.writeTextElement(QStringLiteral("extracomment"), note);
    xml.writeStartElement(QStringLiteral("translation"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
    xml.writeEndElement();
    xml.writeEndElement();
}

int writeTemplate(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), QString());
    // The font IDs have no English text; their sources only name them (a
    // message without a source would clash with a .po file's header).
    writeMessage(xml, FontFaceId, QStringLiteral("Dialog font face"));
    writeMessage(xml, FontSizeId, QStringLiteral("Dialog font size"));
    for (const StringRow &row : stringRows())
        writeMessage(xml, row.id, QString::fromUtf8(row.english));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.commit() ? 0 : 1;
}

bool knownId(int id) { return id == FontFaceId || id == FontSizeId || findStringRow(id) != nullptr; }

int checkTranslation(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", qPrintable(path));
        return 1;
    }
    QXmlStreamReader xml(&file);
    int errors = 0;
    QString id;
    auto fail = [&](const QString &message) {
        std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(path), static_cast<long long>(xml.lineNumber()),
                     qPrintable(message));
        ++errors;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            bool ok = false;
            if (!knownId(id.toInt(&ok)) || !ok)
                fail(QStringLiteral("message id \"%1\" is no string ID of the component").arg(id));
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Only finished translations reach the component (lrelease runs
            // with -nounfinished); a finished but empty one would make
            // lrelease ship the source text instead.
            if (!type.isEmpty())
                continue;
            if (text.isEmpty())
                fail(QStringLiteral("message id \"%1\" is marked finished but has no translation").arg(id));
            else if (id == QString::number(TimeZonePrefixId) && text.size() != TimeZonePrefixLength)
                fail(QStringLiteral("the time-zone prefix (ID %1) must be %2 characters long, not \"%3\"")
                         .arg(TimeZonePrefixId)
                         .arg(TimeZonePrefixLength)
                         .arg(text));
        }
    }
    if (xml.hasError())
        fail(xml.errorString());
    return errors == 0 ? 0 : 1;
}

// A row's name becomes an enumerator: letters, digits and underscores, not
// starting with a digit.
bool isIdentifier(const QString &name)
{
    if (name.isEmpty() || name.at(0).isDigit())
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    });
}

int writeIds(const QString &path)
{
    QString text;
    QTextStream out(&text);
    out << "// Written by vantorel_strings_tool from the string table\n"
           "// (src/frame/strings/StringTable.cpp), which names every ID in its rows;\n"
           "// change the table, not this file.\n"
           "#pragma once\n\n"
           "namespace vantorel {\n\n"
           "// The component's string IDs by name, for tags and getString.\n"
           "enum class Sid : int {\n";
    QHash<QString, int> taken;
    int errors = 0;
    for (const StringRow &row : stringRows()) {
        const QString name = QString::fromLatin1(row.name ? row.name : "");
        if (!isIdentifier(name)) {
            std::fprintf(stderr, "string ID %d: \"%s\" is no name for code; name the row\n", row.id,
                         qPrintable(name));
            ++errors;
        } else if (taken.contains(name)) {
            std::fprintf(stderr, "string IDs %d and %d are both called %s; rename one of the rows\n",
                         taken.value(name), row.id, qPrintable(name));
            ++errors;
        }
        taken.insert(name, row.id);
        // The English text beside each name, for whoever lands here from a
        // use of the name.
        out << "    " << name << " = " << row.id << ", // \""
            << QString::fromUtf8(row.english).replace(QLatin1Char('\n'), QLatin1Char(' ')) << "\"\n";
    }
    out << "};\n\n} // namespace vantorel\n";
    out.flush();
    if (errors)
        return 1;
    // An unchanged file keeps its time, so nothing that includes it rebuilds.
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == text.toUtf8())
        return 0;
    old.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.write(text.toUtf8());
    return file.commit() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("template"))
        return writeTemplate(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("check"))
        return checkTranslation(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("ids"))
        return writeIds(args.at(2));
    std::fprintf(stderr, "usage: %s template OUT.ts | check IN.ts | ids OUT.h\n", argv[0]);
    return 2;
}
