// The material's five-entry color map: the ramp that turns a pattern's scalar
// value into a color.
#pragma once

#include "Vec3.h"

#include <array>

namespace vantorel::engine {

class ColorMap {
public:
    static constexpr int kEntries = 5;

    // The default map of a new material: a black to white ramp.
    ColorMap();
    // Entries in any order; they are sorted by position, ties keeping their
    // order. Positions that are not finite are taken as 0.
    ColorMap(const std::array<double, kEntries> &positions, const std::array<Color, kEntries> &colors);

    // Linear interpolation between the neighbours around v; the end colors
    // hold beyond the ends.
    Color at(double v) const;
    // The entry with the given index as the material stores it (unsorted):
    // checkers, tiles and bricks use the entries themselves.
    Color entry(int index) const { return stored_[index]; }

private:
    std::array<double, kEntries> position_{};
    std::array<Color, kEntries> sorted_{};
    std::array<Color, kEntries> stored_{};
};

} // namespace vantorel::engine
