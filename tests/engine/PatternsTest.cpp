// Pattern functions at points where the answer is known.
#include "Patterns.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace vantorel::engine {
namespace {

// The two expectations part only where the point's cell along z is odd: checkerPattern ignores z,
// while solidCheckerPattern counts it.
struct ParityCase {
    Vec3 point;
    int checker;
    int solidChecker;
};

TEST(Patterns, CheckerParity)
{
    // The negative points need cells found by rounding down. At {-0.5, 0.5, 0.5} the cells are -1,
    // 0, 0, an odd sum, so parity 1; cutting toward zero would give cell 0 and parity 0. The
    // parity must also come out as 1, not the -1 that % 2 yields for a negative odd sum.
    const ParityCase cases[] = {
        {{0.5, 0.5, 0.5}, 0, 0},   {{1.5, 0.5, 0.5}, 1, 1},  {{1.5, 1.5, 0.5}, 0, 0},
        {{0.5, 0.5, 1.5}, 0, 1},   {{-0.5, 0.5, 0.5}, 1, 1}, {{-0.5, -0.5, -0.5}, 0, 1},
        {{1e17, 0.5, 0.5}, 0, 0},  // far out, where doubles are whole numbers
    };
    for (const auto &c : cases) {
        EXPECT_EQ(checkerPattern(c.point), c.checker) << c.point.x << ", " << c.point.y << ", " << c.point.z;
        EXPECT_EQ(solidCheckerPattern(c.point), c.solidChecker) << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

TEST(Patterns, BrickMortarAndCourses)
{
    using B = BrickSize;
    // The origin is a brick's center; joints lie half a brick away.
    EXPECT_FALSE(brickPattern({0, 0, 0}).joint);
    EXPECT_TRUE(brickPattern({0, 0, B::height / 2}).joint) << "bed joint between courses";
    EXPECT_TRUE(brickPattern({B::length / 2, 0, 0}).joint) << "head joint between bricks";
    EXPECT_TRUE(brickPattern({0, B::depth / 2, 0}).joint) << "joint between rows in depth";
    // The same x is a head joint in the first course, as checked above; one height up it falls on
    // the middle of a brick.
    EXPECT_FALSE(brickPattern({B::length / 2, 0, B::height}).joint)
        << "the next course is shifted by half a brick, so its head joint is elsewhere";
    EXPECT_NE(brickPattern({B::length / 2, 0, B::height}).cell, brickPattern({0, 0, 0}).cell)
        << "a brick of the next course is another brick";
}

TEST(Patterns, TileGroutAtCellFaces)
{
    EXPECT_FALSE(tilePattern({0, 0, 0}).joint);
    EXPECT_TRUE(tilePattern({0.5, 0, 0}).joint);
    EXPECT_TRUE(tilePattern({0, 0, -0.5}).joint);
    // Cells are centered on whole coordinates, so points on both sides of zero share a cell as
    // long as each coordinate stays within half a unit.
    EXPECT_EQ(tilePattern({0.1, 0.1, 0.1}).cell, tilePattern({-0.1, 0.2, -0.3}).cell);
    EXPECT_NE(tilePattern({0, 0, 0}).cell, tilePattern({1, 0, 0}).cell);
}

TEST(Patterns, WoodRingsFollowDistanceFromTheAxis)
{
    // Without turbulence the expected value is the fractional part of the distance from the z
    // axis: {0.3, 0.4} lies 0.5 away and {1.8, 2.4} lies 3 away, which leaves 0. The differing z
    // values must not matter.
    NoiseSettings calm;
    calm.turbulence = 0;
    EXPECT_NEAR(woodPattern({0.3, 0.4, 7}, calm), 0.5, 1e-12);   // distance 0.5
    EXPECT_NEAR(woodPattern({1.8, 2.4, -2}, calm), 0.0, 1e-12);  // distance 3, a ring
    EXPECT_NEAR(woodPattern({0, 1.25, 0}, calm), 0.25, 1e-12);
}

TEST(Patterns, GradientValueGoesThroughTheColorMap)
{
    Texture t;
    t.type = &textureTypeNamed("Gradient");
    t.colorMap = ColorMap({0, 0.5, 0.5, 0.5, 1}, {Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 1, 0}, Color{0, 1, 0},
                                                  Color{0, 0, 1}});
    // The ramp is offset by half a unit: 1.75 + 0.5 leaves 0.25, halfway between red at 0 and
    // green at 0.5, hence half of each. Three stops share position 0.5, so the lookup must cope
    // with spans of no width.
    const Color quarter = t.colorAt({1.75, 9, 9}, 1, true);
    EXPECT_NEAR(quarter.r, 0.5, 1e-9);
    EXPECT_NEAR(quarter.g, 0.5, 1e-9);
    EXPECT_NEAR(gradientPattern({-0.75, 0, 0}), 0.75, 1e-12) << "the ramp repeats below zero too";
    EXPECT_NEAR(gradientPattern({0, 0, 0}), 0.5, 1e-12) << "the pattern center is the middle of a ramp";
}

TEST(Patterns, NoiseIsSmoothBoundedAndZeroOnTheLattice)
{
    EXPECT_EQ(gradientNoise({3, 4, 5}), 0.0);
    const FractalNoise fractal;
    for (double x = -3; x < 3; x += 0.173) {
        const double v = fractal.sum({x, x * 0.7, 1.3});
        EXPECT_LE(std::abs(v), 1.0);
        // Two points a millionth apart may differ by at most 1e-4, so a jump at a cell border near
        // a sampled x would show.
        EXPECT_NEAR(gradientNoise({x, 0.3, 0.6}), gradientNoise({x + 1e-6, 0.3, 0.6}), 1e-4);
    }
    // Each coordinate is moved by a multiple of 256: +256, -256 and +512. The tolerance allows for
    // the rounding of the shifted decimals.
    EXPECT_NEAR(gradientNoise({0.3, 0.6, 0.9}), gradientNoise({256.3, -255.4, 512.9}), 1e-9) << "period 256";
}

// Sums taken several points at once are the sums one by one, to the last
// bit, however many side by side: near and far points, points that are no
// numbers, runs that do not fill the last group, and octave settings of
// every kind (ten octaves take two batches of the eight-lane ways).
TEST(Patterns, NoiseOfManyPointsAtOnceIsTheNoiseOfEach)
{
    std::vector<Vec3> points;
    // 203 leaves three points over in groups of four and of eight alike.
    for (int i = 0; i < 203; ++i)
        points.push_back({-40.3 + i * 0.377, 21.1 - i * 0.213, -0.5 + i * 0.061});
    points[5] = {2e9, 3, 4};
    // The NaN and the huge point sit side by side among ordinary ones, so a lane that needs
    // special treatment must not disturb its neighbours.
    points[77] = {std::nan(""), 1, 2};
    points[78] = {1, 1, 1e300};
    struct Settings {
        int octaves;
        double lacunarity, omega;
    };
    for (const Settings &s : {Settings{6, 2.2, 0.6}, Settings{1, 2.2, 0.6}, Settings{10, -3.1, 0.9}, Settings{4, 0.5, 1.5}})
        for (size_t count : {points.size(), size_t{1}, size_t{2}, size_t{3}, size_t{7}}) {
            FractalNoise noise;
            noise.octaves = s.octaves;
            noise.lacunarity = s.lacunarity;
            noise.omega = s.omega;
            for (NoiseLanes lanes : {NoiseLanes::Four, NoiseLanes::Eight, NoiseLanes::EightLookedUpInBytes}) {
                std::vector<double> together(count);
                noise.sums(points.data(), static_cast<int>(count), together.data(), lanes);
                for (size_t i = 0; i < count; ++i) {
                    const double alone = noise.sum(points[i]);
                    // Comparing bytes lets a NaN match the same NaN, which == would refuse, and
                    // tells 0.0 from -0.0, which == would not.
                    EXPECT_EQ(std::memcmp(&alone, &together[i], sizeof alone), 0)
                        << i << " of " << count << ", way " << static_cast<int>(lanes) << ": " << alone << " alone, "
                        << together[i] << " together";
                }
            }
        }
}

} // namespace
} // namespace vantorel::engine
