/*
 * Builds a complete drawing in memory from fixed values, with no file involved. sampleDrawing()
 * fills one Drawing part by part and takes its colors from sampleColorTable(), which can also be
 * called by itself. The braced lists are matched by position, so their order has to follow the
 * types declared in Drawing.h.
 */
#include "SampleDrawing.h"

#include <QColor>

namespace demo {

namespace {

// Red goes in the lowest byte and blue in the highest, the layout JsonReader::readColor also
// stores: pure red is 255, pure blue 16711680.
int32_t hostColor(const QColor &c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

Mapping planarTiles(double scale)
{
    Mapping m;
    m.TexScale = {scale, scale, scale};
    return m;
}

} // namespace

std::array<ColorEntry, ColorTableSize> sampleColorTable()
{
    // A color's slot is its index less one. The named colors fill slots 0 to 8, the hues 9 to 248
    // and the grays 249 to 254, which together make the 255 entries.
    std::array<ColorEntry, ColorTableSize> table{};
    const struct {
        const char *name;
        QColor color;
    } named[] = {{"Red", Qt::red},          {"Yellow", Qt::yellow},       {"Green", Qt::green},
                 {"Cyan", Qt::cyan},        {"Blue", Qt::blue},           {"Magenta", Qt::magenta},
                 {"White", Qt::white},      {"Dark gray", QColor(128, 128, 128)},
                 {"Light gray", QColor(192, 192, 192)}};
    // The 9 has to equal the number of rows in named; a larger bound would read past its end.
    for (int i = 0; i < 9; ++i)
        table[static_cast<std::size_t>(i)] = {hostColor(named[i].color), QString::fromLatin1(named[i].name)};

    // Each hue comes in five brightnesses, each both vivid (even offsets) and
    // pale (odd offsets), the arrangement CAD color tables commonly use.
    static const double brightness[] = {1.0, 0.8, 0.6, 0.5, 0.3};
    for (int index = 10; index <= 249; ++index) {
        // The integer division has to come before the multiplication, so that ten neighboring
        // indexes share one hue. Index 43 gives 33 / 10 * 15 = 45 degrees, shade 3, hence pale at
        // brightness[1], and is named "Hue 45°, pale, 80% bright". The last index, 249, reaches
        // 345 degrees, one step short of red again.
        const int hue = (index - 10) / 10 * 15;
        const int shade = (index - 10) % 10;
        const bool pale = shade % 2 == 1;
        const double value = brightness[shade / 2];
        const QColor c = QColor::fromHsvF(hue / 360.0, pale ? 0.5 : 1.0, value);
        // The tone brings its own comma and space, so a vivid color's name simply closes up: "Hue
        // 45°, 80% bright".
        const QString tone = pale ? QStringLiteral("pale, ") : QString();
        table[static_cast<std::size_t>(index - 1)] = {
            hostColor(c), QStringLiteral("Hue %1°, %2%3% bright").arg(hue).arg(tone).arg(qRound(value * 100))};
    }
    static const int grays[] = {51, 91, 132, 173, 214, 255};
    for (int k = 0; k < 6; ++k) {
        const int g = grays[k];
        // Dividing by 2.55 turns the 0 to 255 level into a percentage: 51 becomes 20% and 255
        // becomes 100%.
        table[static_cast<std::size_t>(249 + k)] = {hostColor(QColor(g, g, g)),
                                                    QStringLiteral("Gray %1%").arg(qRound(g / 2.55))};
    }
    return table;
}

Drawing sampleDrawing()
{
    Drawing d;
    d.title = QStringLiteral("Garden house");
    // The entities below repeat these names as their second value, so renaming a layer means
    // changing both lists.
    d.layers = {
        {QStringLiteral("Walls"), QStringLiteral("Ceramics\\Red Brick.tex")},
        {QStringLiteral("Roof"), QStringLiteral("Ceramics\\Terracotta.tex")},
        {QStringLiteral("Floor"), QStringLiteral("Woods\\Oak.tex")},
        {QStringLiteral("Glazing"), QStringLiteral("Glass\\Clear Glass.tex")},
        {QStringLiteral("Furniture"), QStringLiteral("Woods\\Walnut.tex")},
        {QStringLiteral("Terrain"), QString()},
    };
    // Fields not set on these two mappings keep the values a new Mapping starts with.
    Mapping cylinder;
    cylinder.projectionType = 2;
    cylinder.normalType = 3;
    cylinder.normal = {0, 0, 1};
    Mapping fitted;
    fitted.fit = true;
    fitted.tile = false;
    d.entities = {
        {QStringLiteral("North wall"), QStringLiteral("Walls"), 1, QStringLiteral("Ceramics\\Red Brick.tex"),
         planarTiles(0.5)},
        {QStringLiteral("South wall"), QStringLiteral("Walls"), 1, QStringLiteral("Ceramics\\Red Brick.tex"),
         planarTiles(0.5)},
        {QStringLiteral("Roof"), QStringLiteral("Roof"), 14, QStringLiteral("Ceramics\\Terracotta.tex"),
         planarTiles(1)},
        {QStringLiteral("Floor slab"), QStringLiteral("Floor"), 42, QStringLiteral("Woods\\Oak.tex"),
         planarTiles(2)},
        {QStringLiteral("Window"), QStringLiteral("Glazing"), 4, QStringLiteral("Glass\\Clear Glass.tex"), fitted},
        {QStringLiteral("Table"), QStringLiteral("Furniture"), 32, QStringLiteral("Woods\\Walnut.tex"), Mapping{}},
        {QStringLiteral("Column"), QStringLiteral("Walls"), 254, QStringLiteral("Stones\\White Marble.tex"),
         cylinder},
        {QStringLiteral("Lawn"), QStringLiteral("Terrain"), 3, QString(), planarTiles(4)},
    };
    d.colors = sampleColorTable();

    // The "Sun Light" preset (a soft ambient light and a distant warm sun),
    // a light that goes with the view and a lamp at the door.
    const QDateTime noon(QDate(2026, 6, 21), QTime(12, 0));
    // Colors are written out as red + 256 * green + 65536 * blue, so the "Fill" light is what a
    // document would write as "#FFFFEB" and the porch lamp "#FFDCA0". All four lights carry the
    // same date and time.
    d.lights = {
        {QStringLiteral("Ambient"), 1, 1, 0xFFFFFF, 10, 0, 0, 0, 0, noon},
        {QStringLiteral("Fill"), 2, 2, 255 + 256 * 255 + 65536 * 235, 80, 180, 100000000, 60, 0, noon},
        {QStringLiteral("Camera light"), 2, 1, 0xFFFFFF, 30, 20, 2500, 15, 10, noon},
        {QStringLiteral("Porch lamp"), 2, 3, 255 + 256 * 220 + 65536 * 160, 40, -1.2, 4.5, 2.4, 5, noon},
    };
    d.background.material = QStringLiteral("Backgrounds\\Blue Sky.tex");
    d.background.mapping.tile = false;
    d.background.mapping.fit = true;
    // Render settings not assigned here stay as a new Drawing has them.
    d.renderSettings.RenderingQuality = QStringLiteral("High Quality");
    d.renderSettings.AntialiasingSamples = 4;
    d.renderSettings.RayDepth = 3;
    d.renderSettings.ShadowTestingThreshold = 0.1;
    d.renderSettings.ShowFloor = 1;
    d.renderSettings.FloorSize = 2;
    d.renderSettings.ImageWidth = 1280;
    d.renderSettings.ImageHeight = 720;
    d.renderSettings.LightSamples = 9;
    // West longitudes and zones behind UTC are negative; -5 is New York's standard time, without
    // the summer hour.
    d.site = {40.7142, -74.0064, -5, QStringLiteral("New York, United States"), 0};
    return d;
}

} // namespace demo
