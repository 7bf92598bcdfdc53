// Every dispatch id that hosts bind to, checked against the type library the
// component publishes. Each public class adds its rows here.
#include <vantorel/vantorel.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// One callable entry of a class. A property that can be read and written takes two rows with one
// id, as RenderingQuality does with 0x68030010; SaveFile has only the propget row. The slot is not
// stored: it is the row's place among the rows of its class, so inserting or moving a row shifts
// what the later ones are checked against.
struct Row {
    // Groups the rows and must equal the class name in the type library exactly; a misspelt one is
    // reported as a missing class.
    const char *cls;
    // Compared letter for letter, so the mix of cases, such as latitude beside ImageWidth, has to
    // be kept as it is.
    const char *member;
    // Needed because the two rows of a property share both name and id, and differ only here.
    const char *kind; // "method", "propget", "propput"
    // Has to be written out, as it does not follow from the slot. The properties of RenderOptions
    // count down from 0x68030010 while its methods count up from 0x60030011; clsMaterial jumps
    // from 0x4003000A to 0x4003000F; item has 0 and NewEnum has -4.
    int64_t dispid;
};

// Members of each class in interface (vtable) order.
const std::vector<Row> published = {
    {"RenderOptions", "RenderingQuality", "propget", 0x68030010},
    {"RenderOptions", "RenderingQuality", "propput", 0x68030010},
    {"RenderOptions", "AntialiasingSamples", "propget", 0x6803000F},
    {"RenderOptions", "AntialiasingSamples", "propput", 0x6803000F},
    {"RenderOptions", "RayDepth", "propget", 0x6803000E},
    {"RenderOptions", "RayDepth", "propput", 0x6803000E},
    {"RenderOptions", "ShadowTestingThreshold", "propget", 0x6803000D},
    {"RenderOptions", "ShadowTestingThreshold", "propput", 0x6803000D},
    {"RenderOptions", "SurfaceSmoothing", "propget", 0x6803000C},
    {"RenderOptions", "SurfaceSmoothing", "propput", 0x6803000C},
    {"RenderOptions", "DoubleSided", "propget", 0x6803000B},
    {"RenderOptions", "DoubleSided", "propput", 0x6803000B},
    {"RenderOptions", "SaveFile", "propget", 0x6803000A},
    {"RenderOptions", "ShowFloor", "propget", 0x68030009},
    {"RenderOptions", "ShowFloor", "propput", 0x68030009},
    {"RenderOptions", "FloorSize", "propget", 0x68030008},
    {"RenderOptions", "FloorSize", "propput", 0x68030008},
    {"RenderOptions", "ImageWidth", "propget", 0x68030007},
    {"RenderOptions", "ImageHeight", "propget", 0x68030006},
    {"RenderOptions", "ImageWidth", "propput", 0x68030007},
    {"RenderOptions", "ImageHeight", "propput", 0x68030006},
    {"RenderOptions", "LightSamples", "propget", 0x68030005},
    {"RenderOptions", "LightSamples", "propput", 0x68030005},
    {"RenderOptions", "latitude", "propget", 0x68030004},
    {"RenderOptions", "latitude", "propput", 0x68030004},
    {"RenderOptions", "longitude", "propget", 0x68030003},
    {"RenderOptions", "longitude", "propput", 0x68030003},
    {"RenderOptions", "TimeZone", "propget", 0x68030002},
    {"RenderOptions", "TimeZone", "propput", 0x68030002},
    {"RenderOptions", "cityName", "propget", 0x68030001},
    {"RenderOptions", "cityName", "propput", 0x68030001},
    {"RenderOptions", "orientation", "propget", 0x68030000},
    {"RenderOptions", "orientation", "propput", 0x68030000},
    {"RenderOptions", "Show", "method", 0x60030011},
    {"RenderOptions", "ShowLight", "method", 0x60030012},
    {"RenderOptions", "ShowSite", "method", 0x60030013},
    {"RenderOptions", "DoUnload", "method", 0x60030014},
    {"Lighting", "removeLight", "method", 0x60030000},
    {"Lighting", "getLight", "method", 0x60030001},
    {"Lighting", "Show", "method", 0x60030002},
    {"Lighting", "ShowLight", "method", 0x60030003},
    {"Lighting", "DoUnload", "method", 0x60030004},
    {"Lighting", "clearLights", "method", 0x60030005},
    {"Lighting", "AddLight", "method", 0x60030006},
    {"Lighting", "getNLights", "method", 0x60030007},
    {"Lighting", "getLightName", "method", 0x60030008},
    {"Lighting", "getLightType", "method", 0x60030009},
    {"Lighting", "getLightCoordinateSystem", "method", 0x6003000A},
    {"Lighting", "getLightColor", "method", 0x6003000B},
    {"Lighting", "getLightIntensity", "method", 0x6003000C},
    {"Lighting", "getLightAzimuth", "method", 0x6003000D},
    {"Lighting", "getLightDistance", "method", 0x6003000E},
    {"Lighting", "getLightDiameter", "method", 0x6003000F},
    {"Lighting", "getLightElevation", "method", 0x60030010},
    {"Lighting", "getLightSunTime", "method", 0x60030011},
    {"Lighting", "calculateSunPosition", "method", 0x60030012},
    {"Light", "name", "propget", 0x40030000},
    {"Light", "name", "propput", 0x40030000},
    {"Light", "light_type", "propget", 0x40030001},
    {"Light", "light_type", "propput", 0x40030001},
    {"Light", "coord_sys", "propget", 0x40030002},
    {"Light", "coord_sys", "propput", 0x40030002},
    {"Light", "light_color", "propget", 0x40030003},
    {"Light", "light_color", "propput", 0x40030003},
    {"Light", "intensity", "propget", 0x40030004},
    {"Light", "intensity", "propput", 0x40030004},
    {"Light", "Azimuth", "propget", 0x40030005},
    {"Light", "Azimuth", "propput", 0x40030005},
    {"Light", "distance", "propget", 0x40030006},
    {"Light", "distance", "propput", 0x40030006},
    {"Light", "Elevation", "propget", 0x40030007},
    {"Light", "Elevation", "propput", 0x40030007},
    {"Light", "diameter", "propget", 0x40030008},
    {"Light", "diameter", "propput", 0x40030008},
    {"Light", "sun_time_date", "propget", 0x40030009},
    {"Light", "sun_time_date", "propput", 0x40030009},
    {"MaterialsProperties", "LibraryPath", "propget", 0x68030010},
    {"MaterialsProperties", "MaterialList", "propget", 0x6803000F},
    {"MaterialsProperties", "textureName", "propget", 0x6803000E},
    {"MaterialsProperties", "textureName", "propput", 0x6803000E},
    {"MaterialsProperties", "textureHandle", "propget", 0x6803000D},
    {"MaterialsProperties", "textureHandle", "propput", 0x6803000D},
    {"MaterialsProperties", "projectionType", "propget", 0x6803000C},
    {"MaterialsProperties", "projectionType", "propput", 0x6803000C},
    {"MaterialsProperties", "normalType", "propget", 0x6803000B},
    {"MaterialsProperties", "normalType", "propput", 0x6803000B},
    {"MaterialsProperties", "normal", "propget", 0x6803000A},
    {"MaterialsProperties", "normal", "propput", 0x6803000A},
    {"MaterialsProperties", "Center", "propget", 0x68030009},
    {"MaterialsProperties", "Center", "propput", 0x68030009},
    {"MaterialsProperties", "AutoCenter", "propget", 0x68030008},
    {"MaterialsProperties", "AutoCenter", "propput", 0x68030008},
    {"MaterialsProperties", "TexScale", "propget", 0x68030007},
    {"MaterialsProperties", "TexScale", "propput", 0x68030007},
    {"MaterialsProperties", "Rotation", "propget", 0x68030006},
    {"MaterialsProperties", "Rotation", "propput", 0x68030006},
    {"MaterialsProperties", "Skew", "propget", 0x68030005},
    {"MaterialsProperties", "Skew", "propput", 0x68030005},
    {"MaterialsProperties", "fit", "propget", 0x68030004},
    {"MaterialsProperties", "fit", "propput", 0x68030004},
    {"MaterialsProperties", "maintainAR", "propget", 0x68030003},
    {"MaterialsProperties", "maintainAR", "propput", 0x68030003},
    {"MaterialsProperties", "tile", "propget", 0x68030002},
    {"MaterialsProperties", "tile", "propput", 0x68030002},
    {"MaterialsProperties", "shadowOnly", "propget", 0x68030001},
    {"MaterialsProperties", "shadowOnly", "propput", 0x68030001},
    {"MaterialsProperties", "DialogResult", "propget", 0x68030000},
    {"MaterialsProperties", "getLibraryMaterials", "method", 0x60030011},
    {"MaterialsProperties", "ShowBG", "method", 0x60030012},
    {"MaterialsProperties", "Show", "method", 0x60030013},
    {"MaterialsProperties", "ShowLibrary", "method", 0x60030014},
    {"MaterialsProperties", "ShowBGLight", "method", 0x60030015},
    {"MaterialsProperties", "ShowLight", "method", 0x60030016},
    {"MaterialsProperties", "ShowLibraryLight", "method", 0x60030017},
    {"MaterialsProperties", "DoUnload", "method", 0x60030018},
    {"clsMaterial", "material_location", "propget", 0x40030000},
    {"clsMaterial", "material_location", "propput", 0x40030000},
    {"clsMaterial", "Ambient", "propget", 0x40030001},
    {"clsMaterial", "Ambient", "propput", 0x40030001},
    {"clsMaterial", "Diffuse", "propget", 0x40030002},
    {"clsMaterial", "Diffuse", "propput", 0x40030002},
    {"clsMaterial", "Reflected", "propget", 0x40030003},
    {"clsMaterial", "Reflected", "propput", 0x40030003},
    {"clsMaterial", "PhongCoeff", "propget", 0x40030004},
    {"clsMaterial", "PhongCoeff", "propput", 0x40030004},
    {"clsMaterial", "PhongExp", "propget", 0x40030005},
    {"clsMaterial", "PhongExp", "propput", 0x40030005},
    {"clsMaterial", "Transparency", "propget", 0x40030006},
    {"clsMaterial", "Transparency", "propput", 0x40030006},
    {"clsMaterial", "Metallic", "propget", 0x40030007},
    {"clsMaterial", "Metallic", "propput", 0x40030007},
    {"clsMaterial", "texturepreset", "propget", 0x40030008},
    {"clsMaterial", "texturepreset", "propput", 0x40030008},
    {"clsMaterial", "TextureType", "propget", 0x40030009},
    {"clsMaterial", "TextureType", "propput", 0x40030009},
    {"clsMaterial", "imagefilename", "propget", 0x4003000A},
    {"clsMaterial", "imagefilename", "propput", 0x4003000A},
    {"clsMaterial", "Octaves", "propget", 0x4003000F},
    {"clsMaterial", "Octaves", "propput", 0x4003000F},
    {"clsMaterial", "Omega", "propget", 0x40030010},
    {"clsMaterial", "Omega", "propput", 0x40030010},
    {"clsMaterial", "Lambda", "propget", 0x40030011},
    {"clsMaterial", "Lambda", "propput", 0x40030011},
    {"clsMaterial", "Turb", "propget", 0x40030012},
    {"clsMaterial", "Turb", "propput", 0x40030012},
    {"clsMaterial", "handle", "propget", 0x40030013},
    {"clsMaterial", "handle", "propput", 0x40030013},
    {"clsMaterial", "edited", "propget", 0x40030014},
    {"clsMaterial", "edited", "propput", 0x40030014},
    {"clsMaterial", "remove_flag", "propget", 0x40030015},
    {"clsMaterial", "remove_flag", "propput", 0x40030015},
    {"clsMaterial", "Center", "propget", 0x68030003},
    {"clsMaterial", "TexScale", "propget", 0x68030002},
    {"clsMaterial", "CMapValue", "propget", 0x68030001},
    {"clsMaterial", "CMapColor", "propget", 0x68030000},
    {"clsMaterial", "Center", "propput", 0x68030003},
    {"clsMaterial", "TexScale", "propput", 0x68030002},
    {"clsMaterial", "CMapValue", "propput", 0x68030001},
    {"clsMaterial", "CMapColor", "propput", 0x68030000},
    {"clsMaterial", "reload", "method", 0x60030004},
    {"clsMaterial", "showPreview", "method", 0x60030005},
    {"clsMaterial", "load", "method", 0x60030006},
    {"clsMaterial", "save", "method", 0x60030007},
    {"clsMaterialList", "clear", "method", 0x60030000},
    {"clsMaterialList", "find", "method", 0x60030001},
    {"clsMaterialList", "findByHandle", "method", 0x60030002},
    {"clsMaterialList", "item", "method", 0},
    {"clsMaterialList", "remove", "method", 0x60030003},
    {"clsMaterialList", "removeByHandle", "method", 0x60030004},
    {"clsMaterialList", "Count", "method", 0x60030005},
    {"clsMaterialList", "add", "method", 0x60030006},
    {"clsMaterialList", "create", "method", 0x60030007},
    {"clsMaterialList", "NewEnum", "method", -4},
    {"SortedStringList", "Count", "method", 0x60030000},
    {"SortedStringList", "item", "method", 0},
    {"SortedStringList", "NewEnum", "method", -4},
    {"SortedStringList", "add", "method", 0x60030002},
    {"clsCityList", "load", "method", 0x60030000},
    {"clsCityList", "clear", "method", 0x60030001},
    {"clsCityList", "find", "method", 0x60030002},
    {"clsCityList", "item", "method", 0},
    {"clsCityList", "Count", "method", 0x60030003},
    {"clsCityList", "NewEnum", "method", -4},
    {"clsCity", "name", "propget", 0x40030000},
    {"clsCity", "name", "propput", 0x40030000},
    {"clsCity", "latitude", "propget", 0x40030001},
    {"clsCity", "latitude", "propput", 0x40030001},
    {"clsCity", "longitude", "propget", 0x40030002},
    {"clsCity", "longitude", "propput", 0x40030002},
    {"clsCity", "TimeZone", "propget", 0x40030003},
    {"clsCity", "TimeZone", "propput", 0x40030003},
    {"LayerSelection", "clear", "method", 0x60030000},
    {"LayerSelection", "addLayer", "method", 0x60030001},
    {"LayerSelection", "Show", "method", 0x60030002},
    {"LayerSelection", "getSelectedLayerHandle", "method", 0x60030003},
    {"LayerSelection", "DoUnload", "method", 0x60030004},
    {"ColorSelection", "setColor", "method", 0x60030000},
    {"ColorSelection", "Show", "method", 0x60030001},
    {"ColorSelection", "DoUnload", "method", 0x60030002},
};

} // namespace

// Works from both sides. Each class of the library that the table knows must have the same members
// in the same order, and each class of the table must turn up in the library. Classes are struck
// off as they are checked, and what is left at the end is reported. A class found only in the
// library is passed over, so a new public class is not covered until its rows are added.
TEST(DispatchIds, TypeLibraryMatchesThePublishedInterfaces)
{
    // Text that is not valid JSON gives an empty object here. The loop then finds no classes, and
    // the test fails at the end with every class reported missing.
    const QJsonObject lib = QJsonDocument::fromJson(vtl_type_library()).object();
    // Holds copies of the rows, keyed by class name, and doubles as the list of classes still to
    // be found.
    std::map<QString, std::vector<Row>> expected;
    // push_back keeps the order of the table, so an index into a class's vector is its slot. For
    // ColorSelection that gives setColor 0, Show 1 and DoUnload 2.
    for (const Row &r : published)
        expected[QString::fromLatin1(r.cls)].push_back(r);

    // The order of classes in the library does not matter, since each is looked up by name; only
    // the order of members does.
    for (const QJsonValue &c : lib.value(QStringLiteral("classes")).toArray()) {
        const QJsonObject cls = c.toObject();
        const QString name = cls.value(QStringLiteral("name")).toString();
        // Uses count because expected[name] would insert an empty entry for an unknown class,
        // which would then be compared as a class with no members. A name that was already struck
        // off is skipped here too.
        if (!expected.count(name))
            continue;
        const QJsonArray members = cls.value(QStringLiteral("members")).toArray();
        // Refers into the map, so it must not be used after the erase that ends this pass.
        const std::vector<Row> &rows = expected[name];
        // Has to be an ASSERT: the loop below indexes members by the rows, so the counts must
        // agree first. It also catches members added at the end, which the loop would not reach. A
        // mismatch ends the whole test, leaving later classes and the missing-class report undone.
        // A new read-write property needs two more rows.
        ASSERT_EQ(members.size(), static_cast<qsizetype>(rows.size())) << name.toStdString();
        // Compares by position, not by name, because the order itself is published. In
        // RenderOptions slots 17 to 20 are ImageWidth and ImageHeight propget, then ImageWidth and
        // ImageHeight propput; pairing each propget with its propput would fail at slots 18 and
        // 19.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Qt indexes with the signed qsizetype and the vector with size_t, hence the cast; the
            // equal counts keep the index in range.
            const QJsonObject m = members[static_cast<qsizetype>(i)].toObject();
            // An EXPECT, so all slots of the class are reported in one run. One member inserted in
            // the middle and another dropped later shows up as a run of wrong names between the
            // two places.
            EXPECT_EQ(m.value(QStringLiteral("name")).toString(), QString::fromLatin1(rows[i].member))
                << name.toStdString() << " slot " << i;
            // Catches a propget and propput that changed places, which the name and id checks
            // would both let through.
            EXPECT_EQ(m.value(QStringLiteral("kind")).toString(), QString::fromLatin1(rows[i].kind))
                << rows[i].member;
            // Both sides are cut to 32 bits, so it does not matter whether the library writes an
            // id as signed or unsigned: 4294967292 (0xFFFFFFFC) and -4 both come out as -4 for
            // NewEnum.
            EXPECT_EQ(static_cast<int32_t>(m.value(QStringLiteral("dispid")).toInteger()),
                      static_cast<int32_t>(rows[i].dispid))
                << name.toStdString() << "." << rows[i].member;
        }
        // Comes last in the pass because it destroys the vector that rows refers to. Only classes
        // whose members were compared get here, even if some comparisons failed.
        expected.erase(name);
    }
    // What remains was never seen in the library. ADD_FAILURE goes on after each one, so every
    // missing class is named, in the sorted order of the map.
    for (const auto &[name, rows] : expected)
        ADD_FAILURE() << "class missing from the type library: " << name.toStdString();
}
