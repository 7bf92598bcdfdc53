// Materials that show each texture type at its best, the way a material
// library would ship them. The contact sheet, the benchmark and the tests
// draw these.
#pragma once

#include "Request.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::engine::samples {

// Builds a fixed list of materials, one per texture type, and turns each into the raw request the
// engine takes. sampleMaterials starts every entry from the defaults of SampleMaterial and
// overrides only some of them, while referenceMarble stays close to those defaults. The caller
// gives scene, size and image file to request, so one material serves many pictures. Colors are
// packed by rgb with red in the low byte; nothing is clamped, so each part must lie within 0 to
// 255 or it spills into its neighbor.
inline int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// A request of the assignment dialog's default mapping for one type.
struct SampleMaterial {
    std::string type;
    // positions[i] belongs to colors[i], and every map in this header rises from 0 to 1. The
    // default grays follow their positions: 0.25 of 255 rounds to 64, which is 0x40 in each
    // channel.
    std::array<double, 5> positions{0, 0.25, 0.5, 0.75, 1};
    std::array<int32_t, 5> colors{0, 0x404040, 0x808080, 0xBFBFBF, 0xFFFFFF};
    double scale = 1;
    std::array<double, 3> center{0, 0, 0};
    double turbulence = 1;
    double reflected = 0;
    double phongCoeff = 0.25;
    double phongExp = 75;
    double transparency = 0;
    int32_t metallic = 0;

    // The raw request; the arrays it points at live in this object.
    RawRequest request(const char *scene, intptr_t size, const char *imageFile = "") const
    {
        // The material must stay alive, in place and unchanged while the raw request is in use:
        // moving or destroying it leaves cmapValues and cmapColors dangling.
        RawRequest r;
        r.targetSize = size;
        r.scene = scene;
        r.textureType = type.c_str();
        r.imageFile = imageFile;
        r.scaleX = r.scaleY = r.scaleZ = scale;
        r.centerX = center[0];
        r.centerY = center[1];
        r.centerZ = center[2];
        r.turbulence = turbulence;
        r.reflected = reflected;
        r.phongCoeff = phongCoeff;
        r.phongExp = phongExp;
        r.transparency = transparency;
        r.metallic = metallic;
        r.cmapValues = positions.data();
        r.cmapColors = colors.data();
        return r;
    }
};

inline std::vector<SampleMaterial> sampleMaterials()
{
    std::vector<SampleMaterial> m;
    // The returned reference points into the vector, and the next push_back may reallocate it.
    // Finish setting up one material before adding the next, as the code below does.
    auto add = [&](std::string type) -> SampleMaterial & {
        m.push_back({});
        m.back().type = std::move(type);
        return m.back();
    };
    add("Use Entity Color");
    auto &solid = add("Solid Color");
    // Replaces the first entry only; the other four keep their default grays. The packed value is
    // 40 + 256 * 80 + 65536 * 170 = 11161640, or 0xAA5028.
    solid.colors[0] = rgb(40, 80, 170);
    solid.reflected = 0.15;
    solid.phongCoeff = 0.6;
    add("Image").scale = 1;
    auto &gradient = add("Gradient");
    // First and last color are equal, so there is no step in color where a pattern runs from
    // position 1 back to 0.
    gradient.colors = {rgb(20, 40, 110), rgb(40, 120, 200), rgb(120, 200, 230), rgb(240, 240, 220), rgb(20, 40, 110)};
    auto &grit = add("Grit");
    grit.colors[0] = rgb(205, 185, 150);
    grit.phongCoeff = 0.05;
    auto &marble = add("Marble");
    // Uneven positions give the light colors most of the range: the two darkest entries sit at
    // 0.93 and 1.
    marble.positions = {0, 0.5, 0.8, 0.93, 1};
    marble.colors = {rgb(236, 234, 228), rgb(222, 220, 214), rgb(180, 178, 176), rgb(90, 90, 96), rgb(40, 40, 46)};
    marble.scale = 0.9;
    marble.turbulence = 1.6;
    marble.reflected = 0.12;
    marble.phongCoeff = 0.5;
    auto &wood = add("Wood");
    wood.positions = {0, 0.45, 0.7, 0.88, 1};
    wood.colors = {rgb(196, 140, 84), rgb(180, 122, 70), rgb(150, 96, 52), rgb(112, 66, 34), rgb(196, 140, 84)};
    wood.scale = 0.28;
    wood.turbulence = 0.8;
    wood.phongCoeff = 0.3;
    wood.phongExp = 40;
    auto &checker = add("Checker");
    checker.colors[0] = rgb(235, 235, 230);
    checker.colors[1] = rgb(40, 40, 45);
    checker.scale = 0.6;
    checker.reflected = 0.1;
    auto &solidChecker = add("Solid Checker");
    solidChecker.colors[0] = rgb(220, 60, 50);
    solidChecker.colors[1] = rgb(245, 235, 210);
    solidChecker.scale = 0.75;
    auto &agate = add("Agate");
    agate.positions = {0, 0.3, 0.55, 0.8, 1};
    agate.colors = {rgb(120, 50, 30), rgb(190, 110, 60), rgb(235, 200, 160), rgb(170, 80, 50), rgb(250, 235, 210)};
    agate.reflected = 0.1;
    agate.phongCoeff = 0.6;
    auto &bozo = add("Bozo");
    bozo.colors = {rgb(30, 90, 40), rgb(70, 140, 60), rgb(150, 190, 90), rgb(210, 220, 150), rgb(240, 240, 200)};
    bozo.scale = 0.8;
    auto &granite = add("Granite");
    granite.positions = {0, 0.35, 0.6, 0.85, 1};
    granite.colors = {rgb(205, 170, 165), rgb(180, 150, 148), rgb(120, 110, 112), rgb(50, 45, 48), rgb(20, 18, 20)};
    granite.scale = 1.5;
    granite.reflected = 0.15;
    granite.phongCoeff = 0.6;
    auto &onion = add("Onion");
    // The colors mirror around the middle entry, so the map reads the same in both directions.
    onion.colors = {rgb(120, 40, 100), rgb(200, 90, 140), rgb(250, 200, 210), rgb(200, 90, 140), rgb(120, 40, 100)};
    onion.scale = 0.6;
    onion.center = {0.9, -1.2, 1.1};  // off center, so the shells cut the objects
    auto &tile = add("Tile");
    tile.colors = {rgb(230, 228, 220), rgb(40, 90, 150), rgb(60, 120, 180), rgb(235, 235, 240), rgb(90, 150, 200)};
    tile.scale = 0.7;
    tile.reflected = 0.08;
    tile.phongCoeff = 0.5;
    auto &brick = add("Brick");
    brick.colors = {rgb(200, 195, 185), rgb(150, 55, 40), rgb(170, 70, 45), rgb(130, 45, 35), rgb(185, 90, 60)};
    brick.phongCoeff = 0.05;
    return m;
}

// The benchmark's reference scene: a marble sphere over the checkered floor
// with a material library's default finish and a five-step gray map.
inline SampleMaterial referenceMarble()
{
    // Apart from type and reflection everything is a SampleMaterial default, so editing a default
    // there also changes this reference picture.
    SampleMaterial m;
    m.type = "Marble";
    m.reflected = 0.1;
    return m;
}

} // namespace vantorel::engine::samples
