/*
 * Takes drawings through the JSON file format in both directions and checks that nothing is lost,
 * that unusable content is refused with a reason, and that paths which cannot be used are
 * reported. Loading gives an empty optional and saving gives false on failure, and both put the
 * reason into the error string. The refusal tests write raw bytes to a temporary folder. Most of
 * those bytes come from the valid sample drawing with a single value replaced, so the expected
 * message can be traced to that value. List positions in the messages count from 1.
 */
#include "document/DrawingFile.h"
#include "document/DrawingJson.h"
#include "document/SampleDrawing.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace demo;

namespace {

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    // The file is closed when it goes out of scope, so the content is on disk by the time the
    // caller has the path.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

QByteArray read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing it with any real content fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sample drawing as a document, with one value replaced.
QByteArray sampleWith(const QString &section, const QString &key, const QJsonValue &value)
{
    QJsonObject document = DrawingJson::toJson(sampleDrawing());
    // An empty section means a key of the document itself. For a list the first entry is changed,
    // for an object the named field.
    if (section.isEmpty()) {
        document[key] = value;
    } else if (document[section].isArray()) {
        // Qt's JSON classes hand out copies. The changed entry has to be put back into the list
        // and the list back into the document, or the replacement would be lost.
        QJsonArray list = document[section].toArray();
        QJsonObject first = list[0].toObject();
        first[key] = value;
        list[0] = first;
        document[section] = list;
    } else {
        QJsonObject object = document[section].toObject();
        object[key] = value;
        document[section] = object;
    }
    return QJsonDocument(document).toJson();
}

} // namespace

TEST(DrawingFile, SavedDrawingReadsBackEqual)
{
    QTemporaryDir dir;
    Drawing drawing = sampleDrawing();
    // 1e-7 needs an exponent in JSON, and the comparison below is exact, so numbers must be
    // written with enough digits to come back unchanged.
    drawing.entities[1].mapping.normal = {0.25, -1, 1e-7};
    // Quotation marks need escaping and the umlauts need a proper encoding. Position 99 in the
    // list is color 100 for colorAt, which counts from 1.
    drawing.colors[99] = {0x123456, QStringLiteral("Ünïcode, \"quoted\"")};
    const QString path = dir.filePath(QStringLiteral("house.json"));

    QString error;
    ASSERT_TRUE(DrawingFile::save(drawing, path, &error)) << error.toStdString();
    const std::optional<Drawing> loaded = DrawingFile::load(path, &error);
    ASSERT_TRUE(loaded) << error.toStdString();
    EXPECT_TRUE(*loaded == drawing);
    EXPECT_EQ(loaded->colorAt(100).color, 0x123456);
}

TEST(DrawingFile, ALightWithoutADateReopensAfterSaving)
{
    QTemporaryDir dir;
    // The light has no fields at all. They take their defaults on loading, and the date stays
    // invalid.
    const QString path = write(dir, QStringLiteral("light.json"),
                               R"({"format":"vantorel-demo-drawing","version":1,"lights":[{}]})");
    QString error;
    const std::optional<Drawing> first = DrawingFile::load(path, &error);
    ASSERT_TRUE(first) << error.toStdString();
    ASSERT_FALSE(first->lights.at(0).sun_time_date.isValid());
    // An invalid date has to be written in a form that load accepts; otherwise the demo could not
    // reopen its own file.
    ASSERT_TRUE(DrawingFile::save(*first, path, &error)) << error.toStdString();
    const std::optional<Drawing> second = DrawingFile::load(path, &error);
    ASSERT_TRUE(second) << error.toStdString();
    EXPECT_TRUE(*second == *first);
}

// Every file that is not a drawing of ours is refused with a message that
// says what is wrong, and the file itself is left alone.
TEST(DrawingFile, BadAndForeignFilesAreRefusedWithTheReason)
{
    // Each case spoils one thing, and only part of the message is compared. "Color index twice"
    // gives the first color index 2, so the second color, which has 2 already, is the one refused.
    // 256 is one above the highest color, 255.
    const struct {
        const char *what;
        QByteArray content;
        const char *message; // part of the error the user sees
    } cases[] = {
        {"empty file", "", "not a JSON document"},
        {"truncated JSON", sampleWith({}, "title", "x").left(200), "not a JSON document"},
        {"text file", "Hello, world\n", "not a JSON document"},
        {"JSON list", "[1, 2, 3]", "not a Vantorel demo drawing"},
        {"another program's JSON", R"({"name": "left-pad", "version": "1.3.0"})", "not a Vantorel demo drawing"},
        {"newer version", sampleWith({}, "version", 2), "has version 2; this demo reads version 1"},
        {"no version", R"({"format": "vantorel-demo-drawing"})", "has no version"},
        {"entity color out of the table", sampleWith("entities", "color", 256),
         "entities[1].color: expected a whole number from 1 to 255"},
        {"fractional color", sampleWith("entities", "color", 2.5), "entities[1].color"},
        {"layer name not text", sampleWith("layers", "name", 12), "layers[1].name: expected text"},
        {"bad color text", sampleWith("colors", "color", "red"), "colors[1].color: expected a color as #RRGGBB"},
        {"color index twice", sampleWith("colors", "index", 2), "index not listed before (2 is)"},
        {"light date", sampleWith("lights", "sun_time_date", "tomorrow"), "lights[1].sun_time_date"},
        {"mapping vector", sampleWith("entities", "mapping", QJsonObject{{"normal", QJsonArray{1, 2}}}),
         "entities[1].mapping.normal: expected a list of three numbers"},
        {"site not an object", sampleWith({}, "site", "New York"), "site: expected an object"},
        {"entities not a list", sampleWith({}, "entities", 3), "entities: expected a list"},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        // Every case uses the same name; opening for writing empties the file, so nothing of the
        // previous case remains.
        const QString path = write(dir, QStringLiteral("bad.json"), c.content);
        QString error;
        EXPECT_FALSE(DrawingFile::load(path, &error)) << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << c.what << ": " << error.toStdString();
        // Compared byte by byte: a refused file must not be repaired, rewritten or emptied.
        EXPECT_EQ(read(path), c.content) << c.what;
    }
}

TEST(DrawingFile, MissingFileIsRefused)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(DrawingFile::load(dir.filePath(QStringLiteral("none.json")), &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("Cannot open"))) << error.toStdString();
}

TEST(DrawingFile, SavingIntoAFolderThatDoesNotExistFails)
{
    // Saving does not create missing folders; it fails and says so.
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(DrawingFile::save(sampleDrawing(), dir.filePath(QStringLiteral("no/such/house.json")), &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("Cannot write"))) << error.toStdString();
}
