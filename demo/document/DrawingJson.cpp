/*
 * Turns a Drawing into a JSON object and back. Going out, the toJson overloads nest into the one
 * for the whole drawing; coming in, fromJson checks format and version first and then passes
 * nested JsonReaders to a read function per record. The keys are spelled out on both sides, so a
 * renamed or added field needs the same change in its writer and its reader. Apart from the color
 * table, the read functions do not look for errors themselves: fromJson asks the outermost reader
 * once at the end and returns a full drawing or none.
 */
#include "DrawingJson.h"

#include "JsonReader.h"

#include <QJsonArray>

#include <limits>

namespace demo::DrawingJson {

namespace {

// Passed together, these two bounds admit every int32_t; Int32Max beside a lower limit such as 0
// leaves just that lower limit in force.
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// Writes the bytes from the lowest up, because red sits in the low byte of the number while it
// comes first in the text: 255 gives "#FF0000" and 16711680 (255 * 65536) gives "#0000FF". Each
// byte is padded to two digits, so the text is seven characters long. The unsigned copy keeps the
// shifts free of the sign, and the top byte is left out, so -1 gives "#FFFFFF".
QString colorText(int32_t color)
{
    const auto c = static_cast<uint32_t>(color);
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QJsonArray vector(const std::array<double, 3> &v) { return QJsonArray{v[0], v[1], v[2]}; }

QJsonObject toJson(const Mapping &m)
{
    return QJsonObject{{"projectionType", m.projectionType},
                       {"normalType", m.normalType},
                       {"normal", vector(m.normal)},
                       {"Center", vector(m.Center)},
                       {"AutoCenter", m.AutoCenter},
                       {"TexScale", vector(m.TexScale)},
                       {"Rotation", m.Rotation},
                       {"Skew", m.Skew},
                       {"fit", m.fit},
                       {"maintainAR", m.maintainAR},
                       {"tile", m.tile},
                       {"shadowOnly", m.shadowOnly}};
}

QJsonObject toJson(const Entity &e)
{
    return QJsonObject{{"name", e.name},
                       {"layer", e.layer},
                       {"color", e.color},
                       {"material", e.material},
                       {"mapping", toJson(e.mapping)}};
}

// The sun's date goes out as ISO text in whole seconds, so milliseconds are not kept, and a local
// time carries no zone suffix. The color goes out as text, which is why readLight fetches it with
// readColor and not with read.
QJsonObject toJson(const LightRecord &l)
{
    return QJsonObject{{"name", l.name},
                       {"light_type", l.light_type},
                       {"coord_sys", l.coord_sys},
                       {"light_color", colorText(l.light_color)},
                       {"intensity", l.intensity},
                       {"Azimuth", l.Azimuth},
                       {"distance", l.distance},
                       {"Elevation", l.Elevation},
                       {"diameter", l.diameter},
                       {"sun_time_date", l.sun_time_date.toString(Qt::ISODate)}};
}

QJsonObject toJson(const RenderSettings &r)
{
    return QJsonObject{{"RenderingQuality", r.RenderingQuality},
                       {"AntialiasingSamples", r.AntialiasingSamples},
                       {"RayDepth", r.RayDepth},
                       {"ShadowTestingThreshold", r.ShadowTestingThreshold},
                       {"SurfaceSmoothing", r.SurfaceSmoothing},
                       {"DoubleSided", r.DoubleSided},
                       {"ShowFloor", r.ShowFloor},
                       {"FloorSize", r.FloorSize},
                       {"ImageWidth", r.ImageWidth},
                       {"ImageHeight", r.ImageHeight},
                       {"LightSamples", r.LightSamples}};
}

QJsonObject toJson(const Site &s)
{
    return QJsonObject{{"latitude", s.latitude},
                       {"longitude", s.longitude},
                       {"TimeZone", s.TimeZone},
                       {"cityName", s.cityName},
                       {"orientation", s.orientation}};
}

Mapping readMapping(JsonReader in)
{
    Mapping m;
    in.read("projectionType", m.projectionType, 1, 3);
    in.read("normalType", m.normalType, 1, 5);
    in.read("normal", m.normal);
    in.read("Center", m.Center);
    in.read("AutoCenter", m.AutoCenter);
    in.read("TexScale", m.TexScale);
    in.read("Rotation", m.Rotation);
    in.read("Skew", m.Skew);
    in.read("fit", m.fit);
    in.read("maintainAR", m.maintainAR);
    in.read("tile", m.tile);
    in.read("shadowOnly", m.shadowOnly);
    return m;
}

Entity readEntity(JsonReader in)
{
    Entity e;
    in.read("name", e.name);
    in.read("layer", e.layer);
    // The lower limit is 1 because Drawing::colorAt subtracts one from the index; a 0 would reach
    // far outside the table.
    in.read("color", e.color, 1, ColorTableSize);
    in.read("material", e.material);
    e.mapping = readMapping(in.object("mapping"));
    return e;
}

Layer readLayer(JsonReader in)
{
    Layer l;
    in.read("name", l.name);
    in.read("material", l.material);
    return l;
}

LightRecord readLight(JsonReader in)
{
    LightRecord l;
    in.read("name", l.name);
    // A Light stores whatever it is given, so the drawing does too.
    in.read("light_type", l.light_type, Int32Min, Int32Max);
    in.read("coord_sys", l.coord_sys, Int32Min, Int32Max);
    in.readColor("light_color", l.light_color);
    in.read("intensity", l.intensity);
    in.read("Azimuth", l.Azimuth);
    in.read("distance", l.distance);
    in.read("Elevation", l.Elevation);
    in.read("diameter", l.diameter);
    in.read("sun_time_date", l.sun_time_date);
    return l;
}

// The limits differ by kind of setting: counts may be 0, an image side is at least 1, the three
// switches take 0 to 2, and LightSamples stops at 100. The doubles are read without limits here.
RenderSettings readRenderSettings(JsonReader in)
{
    RenderSettings r;
    in.read("RenderingQuality", r.RenderingQuality);
    in.read("AntialiasingSamples", r.AntialiasingSamples, 0, Int32Max);
    in.read("RayDepth", r.RayDepth, 0, Int32Max);
    in.read("ShadowTestingThreshold", r.ShadowTestingThreshold);
    in.read("SurfaceSmoothing", r.SurfaceSmoothing, 0, 2);
    in.read("DoubleSided", r.DoubleSided, 0, 2);
    in.read("ShowFloor", r.ShowFloor, 0, 2);
    in.read("FloorSize", r.FloorSize);
    in.read("ImageWidth", r.ImageWidth, 1, Int32Max);
    in.read("ImageHeight", r.ImageHeight, 1, Int32Max);
    in.read("LightSamples", r.LightSamples, 0, 100);
    return r;
}

Site readSite(JsonReader in)
{
    Site s;
    in.read("latitude", s.latitude);
    in.read("longitude", s.longitude);
    in.read("TimeZone", s.TimeZone);
    in.read("cityName", s.cityName);
    in.read("orientation", s.orientation);
    return s;
}

// Fills the table by each entry's own index, so the entries may come in any order and the list may
// be shorter than the table; a slot that is not listed keeps the value it had, which for the fresh
// drawing in fromJson is color 0 without a description. It stops at the first bad index, leaving
// the table partly filled, which does no harm as long as fromJson then discards the drawing.
void readColors(JsonReader &in, Drawing &drawing)
{
    std::array<bool, ColorTableSize> seen{};
    for (JsonReader entry : in.objects("colors")) {
        int32_t index = 0;
        entry.read("index", index, 1, ColorTableSize);
        // Makes the index compulsory. Without it the starting 0 could survive, and index - 1 would
        // turn into a huge array position below.
        if (!entry.has("index"))
            entry.fail(QStringLiteral("index"), QStringLiteral("a color index from 1 to 255"));
        // Has to come before seen and colors are indexed, since only a checked index from 1 to 255
        // fits them.
        if (!entry.ok())
            return;
        auto &slot = seen[static_cast<std::size_t>(index - 1)];
        // A second entry for the same index is an error and does not overwrite the first: with 7
        // listed twice, the message says that 7 is already listed.
        if (slot)
            return entry.fail(QStringLiteral("index"), QStringLiteral("an index not listed before (%1 is)").arg(index));
        slot = true;
        ColorEntry &color = drawing.colors[static_cast<std::size_t>(index - 1)];
        entry.readColor("color", color.color);
        entry.read("description", color.description);
    }
}

// Builds the records in the order of the array. It does not stop at a bad item, so the result may
// hold half-read records until fromJson tests the reader.
template <class T, class Read> std::vector<T> readList(JsonReader &in, const char *key, Read read)
{
    std::vector<T> result;
    for (JsonReader &item : in.objects(key))
        result.push_back(read(item));
    return result;
}

} // namespace

QJsonObject toJson(const Drawing &drawing)
{
    QJsonArray entities, layers, colors, lights;
    for (const Entity &e : drawing.entities)
        entities.append(toJson(e));
    for (const Layer &l : drawing.layers)
        layers.append(QJsonObject{{"name", l.name}, {"material", l.material}});
    // Counts from 1 as colorAt expects, so index 1 is colors[0] and 255 is colors[254]. All the
    // slots are written, unused ones too.
    for (int32_t i = 1; i <= ColorTableSize; ++i) {
        const ColorEntry &c = drawing.colorAt(i);
        colors.append(QJsonObject{{"index", i}, {"color", colorText(c.color)}, {"description", c.description}});
    }
    for (const LightRecord &l : drawing.lights)
        lights.append(toJson(l));
    // QJsonObject keeps its keys sorted, so the order here does not decide the order in the file.
    return QJsonObject{{"format", Format},
                       {"version", Version},
                       {"title", drawing.title},
                       {"entities", entities},
                       {"layers", layers},
                       {"colors", colors},
                       {"lights", lights},
                       {"background",
                        QJsonObject{{"material", drawing.background.material},
                                    {"mapping", toJson(drawing.background.mapping)}}},
                       {"renderSettings", toJson(drawing.renderSettings)},
                       {"site", toJson(drawing.site)}};
}

std::optional<Drawing> fromJson(const QJsonObject &document, QString *error)
{
    // Returns std::nullopt so that each refusal is a single return statement; a null error just
    // loses the sentence.
    const auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (document.value(QLatin1String("format")).toString() != QLatin1String(Format))
        return refuse(QStringLiteral("This is not a Vantorel demo drawing (it has no \"format\": \"%1\").")
                          .arg(QLatin1String(Format)));
    const QJsonValue version = document.value(QLatin1String("version"));
    // toInt(0) gives 0 for a version that is absent, not a number or not whole, so 1.5 is refused
    // just as 0 is. The message then quotes the value as found.
    if (version.toInt(0) < 1 || version.toInt(0) > Version) {
        const QString found = version.isUndefined() ? QStringLiteral("no version")
                                                    : QStringLiteral("version ") + version.toVariant().toString();
        return refuse(QStringLiteral("The drawing has %1; this demo reads version %2.").arg(found).arg(Version));
    }

    JsonReader in(document);
    Drawing drawing;
    in.read("title", drawing.title);
    drawing.entities = readList<Entity>(in, "entities", readEntity);
    drawing.layers = readList<Layer>(in, "layers", readLayer);
    readColors(in, drawing);
    drawing.lights = readList<LightRecord>(in, "lights", readLight);
    JsonReader background = in.object("background");
    background.read("material", drawing.background.material);
    drawing.background.mapping = readMapping(background.object("mapping"));
    drawing.renderSettings = readRenderSettings(in.object("renderSettings"));
    drawing.site = readSite(in.object("site"));
    // The one place where reading errors decide the result, so failures met in nested readers must
    // be visible through in. Testing it last means no partly read drawing gets out.
    if (!in.ok())
        return refuse(in.error());
    return drawing;
}

} // namespace demo::DrawingJson
