/*
 * Checks how a color map turns a position into a color: it blends linearly between neighbouring
 * entries, holds the end colors beyond them and by default runs from black to white. Packed colors
 * are checked too, with red in the lowest byte.
 */
#include "ColorMap.h"

#include <gtest/gtest.h>

namespace vantorel::engine {
namespace {

TEST(ColorMap, InterpolatesBetweenSortedNeighboursAndHoldsTheEnds)
{
    // Entries out of order: the map sorts them by position.
    const ColorMap map({0.8, 0.2, 0.5, 0.2, 1.0},
                       {Color::gray(0.8), Color::gray(0.2), Color::gray(0.5), Color::gray(0.2), Color::gray(1.0)});
    struct Case {
        double at, gray;
    };
    const Case cases[] = {{-5, 0.2}, {0.2, 0.2}, {0.35, 0.35}, {0.5, 0.5}, {0.65, 0.65},
                          {0.9, 0.9}, {1.0, 1.0}, {7, 1.0}};
    for (const auto &c : cases)
        EXPECT_NEAR(map.at(c.at).r, c.gray, 1e-12) << "at " << c.at;
    EXPECT_EQ(map.entry(0), Color::gray(0.8)) << "entries keep their stored order";
}

TEST(ColorMap, DefaultIsTheBlackToWhiteRamp)
{
    const ColorMap map;
    EXPECT_EQ(map.at(0), Color::gray(0));
    // Not exactly 0.5: the middle is the byte value 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(map.at(0.5).g, 128 / 255.0, 1e-12);
    EXPECT_EQ(map.at(1), Color::gray(1));
}

TEST(ColorMap, ComponentColorsAreRedGreenBlueBytes)
{
    EXPECT_EQ(colorFromComponent(0x0000FF), Color(1, 0, 0));
    EXPECT_EQ(colorFromComponent(0xFF0000), Color(0, 0, 1));
    // 0x12 is 18, the red byte.
    EXPECT_EQ(colorFromComponent(static_cast<int>(0x80000012)), Color(18 / 255.0, 0, 0)) << "low bytes only";
}

} // namespace
} // namespace vantorel::engine
