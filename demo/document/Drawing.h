// The demo's stand-in for a CAD drawing: the few things a render command
// takes from a real drawing and gives to the component. Plain values; the
// names of the fields are the names of the component properties they feed,
// so a host developer sees at once which value goes where.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace demo {

// How a material is laid onto an entity (MaterialsProperties' mapping).
struct Mapping {
    int32_t projectionType = 1; // MaterialsPropertiesProjectionType
    int32_t normalType = 4;     // MaterialsPropertiesNormalType
    std::array<double, 3> normal{0, 0, 0};
    std::array<double, 3> Center{0, 0, 0};
    bool AutoCenter = false;
    std::array<double, 3> TexScale{1, 1, 1};
    double Rotation = 0;
    double Skew = 0;
    bool fit = false;
    bool maintainAR = false;
    bool tile = true;
    bool shadowOnly = false;
    bool operator==(const Mapping &) const = default;
};

struct Entity {
    QString name;
    QString layer;
    int32_t color = 7; // index into the color table, 1 to 255
    QString material;  // texturepreset, as "Woods\Oak.tex"; empty for none
    Mapping mapping;
    bool operator==(const Entity &) const = default;
};

// The drawing's backdrop: a material mapped onto the view.
struct Background {
    QString material;
    Mapping mapping;
    bool operator==(const Background &) const = default;
};

struct Layer {
    QString name;
    QString material;
    bool operator==(const Layer &) const = default;
};

// One entry of the drawing's indexed color table.
struct ColorEntry {
    int32_t color = 0; // red + 256 * green + 65536 * blue
    QString description;
    bool operator==(const ColorEntry &) const = default;
};

// The fields of a Light record.
struct LightRecord {
    QString name;
    int32_t light_type = 1; // LightType
    int32_t coord_sys = 1;  // LightCoordinateSystem
    int32_t light_color = 0xFFFFFF;
    double intensity = 0;
    double Azimuth = 0;
    double distance = 0;
    double Elevation = 0;
    double diameter = 0;
    QDateTime sun_time_date; // local date and time, no zone
    bool operator==(const LightRecord &) const = default;
};

// RenderOptions' render settings.
struct RenderSettings {
    QString RenderingQuality = QStringLiteral("Very High Quality");
    int32_t AntialiasingSamples = 0;
    int32_t RayDepth = 1;
    double ShadowTestingThreshold = 0;
    int32_t SurfaceSmoothing = 0;
    int32_t DoubleSided = 0;
    int32_t ShowFloor = 0;
    double FloorSize = 1;
    int32_t ImageWidth = 1024;
    int32_t ImageHeight = 1024;
    int32_t LightSamples = 4;
    bool operator==(const RenderSettings &) const = default;
};

// RenderOptions' site page.
struct Site {
    double latitude = 0;
    double longitude = 0;
    double TimeZone = 0; // hours east of UTC
    QString cityName;
    double orientation = 0; // degrees
    bool operator==(const Site &) const = default;
};

constexpr int ColorTableSize = 255;

struct Drawing {
    QString title;
    std::vector<Entity> entities;
    std::vector<Layer> layers;
    std::array<ColorEntry, ColorTableSize> colors{}; // colors[i - 1] is index i
    std::vector<LightRecord> lights;
    Background background;
    RenderSettings renderSettings;
    Site site;
    bool operator==(const Drawing &) const = default;

    const ColorEntry &colorAt(int32_t index) const { return colors[static_cast<std::size_t>(index - 1)]; }
};

} // namespace demo
