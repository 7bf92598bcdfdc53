#include "ColorMap.h"

#include <numeric>

namespace vantorel::engine {

ColorMap::ColorMap()
    : ColorMap({0, 0.25, 0.5, 0.75, 1},
               {Color::gray(0), Color::gray(64 / 255.0), Color::gray(128 / 255.0), Color::gray(191 / 255.0),
                Color::gray(1)})
{
}

ColorMap::ColorMap(const std::array<double, kEntries> &positions, const std::array<Color, kEntries> &colors)
    : stored_(colors)
{
    std::array<int, kEntries> order{};
    std::iota(order.begin(), order.end(), 0);
    auto pos = [&](int i) { return std::isfinite(positions[i]) ? positions[i] : 0.0; };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return pos(a) < pos(b); });
    for (int i = 0; i < kEntries; ++i) {
        position_[i] = pos(order[i]);
        sorted_[i] = colors[order[i]];
    }
}

Color ColorMap::at(double v) const
{
    if (!(v > position_[0]))
        return sorted_[0];
    // The first entry past v, counted rather than searched for: the
    // positions are sorted, and a pattern's values jump about from sample
    // to sample, so a search's branches were mostly guessed wrong.
    int i = 1;
    for (int k = 1; k < kEntries; ++k)
        i += v >= position_[k];
    if (i == kEntries)
        return sorted_[kEntries - 1];
    const double span = position_[i] - position_[i - 1];
    const double t = span > 0 ? (v - position_[i - 1]) / span : 1.0;
    return mix(sorted_[i - 1], sorted_[i], t);
}

} // namespace vantorel::engine
