// The procedural patterns as pure functions of a point in pattern space (the
// mapped point, moved by the pattern center and divided by the pattern
// scale). Scalar patterns return a value in [0, 1] that the color map turns
// into a color; cell patterns say which cell a point is in and whether it
// lies in the joint between cells.
#pragma once

#include "Noise.h"

namespace vantorel::engine {

// Noise settings of a material: the fractal sum and how far it displaces
// the pattern.
struct NoiseSettings {
    FractalNoise fractal;
    double turbulence = 1;
};

// A repeating ramp along x, one unit long and centered on the pattern
// center: 0 at x = -1/2 rising to 1 at x = 1/2. A ramp that started at the
// center would put its hard edge (the map's last color against its first)
// right through the middle of every object, and of the backdrop.
double gradientPattern(Vec3 q);
// Bands across x, waved by the noise.
double marblePattern(Vec3 q, const NoiseSettings &noise);
// Rings around the z axis, one per unit of distance, gently disturbed.
double woodPattern(Vec3 q, const NoiseSettings &noise);
// Bands folded strongly by the noise.
double agatePattern(Vec3 q, const NoiseSettings &noise);
// Smooth blobs of noise.
double bozoPattern(Vec3 q, const NoiseSettings &noise);
// The patterns above that take one fractal sum each, in two steps, so that
// the sums of many points can be taken together: where a point's sum is
// taken, and the pattern's value from the point and its sum. Each pattern
// function is the two steps one after the other.
struct NoisyPattern {
    Vec3 (*noisePoint)(Vec3 q, const NoiseSettings &noise);
    double (*value)(Vec3 q, double sum, const NoiseSettings &noise);
};
extern const NoisyPattern kMarble, kWood, kAgate, kBozo, kOnion;

// Fine crystalline grain of creased noise at a high frequency.
double granitePattern(Vec3 q, const FractalNoise &noise);
// Concentric shells around the pattern center, one per unit.
double onionPattern(Vec3 q, const FractalNoise &noise);

// 0 or 1: squares of one unit in x and y.
int checkerPattern(Vec3 q);
// 0 or 1: cubes of one unit in x, y and z.
int solidCheckerPattern(Vec3 q);

struct CellPoint {
    bool joint = false;  // in the grout or mortar
    double cell = 0;     // a value in [0, 1) shared by the whole cell
};

// Cubic tiles of one unit with grout along every face; the pattern origin
// is a tile's center.
CellPoint tilePattern(Vec3 q);

// Bricks in courses stacked along z, each course shifted by half a brick,
// so every cut through the solid shows a running bond. The pattern origin
// is a brick's center.
struct BrickSize {
    static constexpr double length = 0.75;  // along x
    static constexpr double depth = 0.375;  // along y
    static constexpr double height = 0.25;  // along z, one course
    static constexpr double mortar = 0.03;
};
CellPoint brickPattern(Vec3 q);

// Grit: 0 for the clean surface, up to 1 for the darkest grain.
double gritPattern(Vec3 q);

} // namespace vantorel::engine
