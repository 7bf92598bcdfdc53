#include "Patterns.h"

namespace vantorel::engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// 0 at whole numbers, 1 half way between: bands without a seam.
double triangleWave(double v) { return 1 - std::abs(2 * frac(v) - 1); }

// A whole-number cell index that never overflows the integer type, however
// far out (or however wrong) the coordinate is.
long long cellIndex(double v)
{
    const double f = fastFloor(v);
    if (!(f > -1e15))
        return -1000000000000000LL;
    if (!(f < 1e15))
        return 1000000000000000LL;
    return static_cast<long long>(f);
}

bool isOdd(double v) { return std::abs(std::fmod(fastFloor(v), 2.0)) == 1.0; }

// How close v lies to the nearest multiple of size, in units.
double distanceToJoint(double v, double size)
{
    const double f = frac(v / size) * size;
    return std::min(f, size - f);
}

} // namespace

double gradientPattern(Vec3 q) { return frac(q.x + 0.5); }

const NoisyPattern kMarble{
    [](Vec3 q, const NoiseSettings &) { return q; },
    [](Vec3 q, double sum, const NoiseSettings &noise) { return triangleWave(q.x + noise.turbulence * sum); }};

// Stretching the noise along the trunk keeps the grain long and the rings
// only slightly wavy, the way real wood grows.
const NoisyPattern kWood{
    [](Vec3 q, const NoiseSettings &) { return Vec3{q.x, q.y, q.z * 0.2} * 2.0; },
    [](Vec3 q, double sum, const NoiseSettings &noise) {
        return frac(std::hypot(q.x, q.y) + noise.turbulence * 0.15 * sum);
    }};

const NoisyPattern kAgate{
    [](Vec3 q, const NoiseSettings &) { return q * 0.8; },
    [](Vec3 q, double sum, const NoiseSettings &noise) {
        const double folded = q.x * 0.5 + noise.turbulence * 2.5 * sum;
        const double wave = 0.5 + 0.5 * std::sin(2 * kPi * folded);
        return std::pow(clamp01(wave), 0.75);
    }};

const NoisyPattern kBozo{
    [](Vec3 q, const NoiseSettings &noise) {
        const Vec3 warp{gradientNoise(q * 0.5 + Vec3{17.3, 0, 0}), gradientNoise(q * 0.5 + Vec3{0, 31.7, 0}), 0};
        return q + warp * noise.turbulence;
    },
    [](Vec3, double sum, const NoiseSettings &) { return clamp01(0.5 + 0.9 * sum); }};

const NoisyPattern kOnion{
    [](Vec3 q, const NoiseSettings &) { return q; },
    [](Vec3 q, double sum, const NoiseSettings &) { return frac(length(q) + 0.08 * sum); }};

namespace {

double withOneSum(const NoisyPattern &pattern, Vec3 q, const NoiseSettings &noise)
{
    return pattern.value(q, noise.fractal.sum(pattern.noisePoint(q, noise)), noise);
}

} // namespace

double marblePattern(Vec3 q, const NoiseSettings &noise) { return withOneSum(kMarble, q, noise); }

double woodPattern(Vec3 q, const NoiseSettings &noise) { return withOneSum(kWood, q, noise); }

double agatePattern(Vec3 q, const NoiseSettings &noise) { return withOneSum(kAgate, q, noise); }

double bozoPattern(Vec3 q, const NoiseSettings &noise) { return withOneSum(kBozo, q, noise); }

double granitePattern(Vec3 q, const FractalNoise &noise)
{
    return clamp01(1.8 * noise.absSum(q * 4.0));
}

double onionPattern(Vec3 q, const FractalNoise &noise)
{
    NoiseSettings settings;
    settings.fractal = noise;
    return withOneSum(kOnion, q, settings);
}

int checkerPattern(Vec3 q) { return isOdd(q.x) != isOdd(q.y) ? 1 : 0; }

int solidCheckerPattern(Vec3 q) { return (isOdd(q.x) ^ isOdd(q.y) ^ isOdd(q.z)) ? 1 : 0; }

// Cell patterns put the pattern origin in the middle of a cell, not on a
// joint: a flat object through the center (the upright square) would
// otherwise lie entirely in the grout.
CellPoint tilePattern(Vec3 q)
{
    constexpr double halfGrout = 0.025;
    q = q + Vec3{0.5, 0.5, 0.5};
    const bool joint = distanceToJoint(q.x, 1) < halfGrout || distanceToJoint(q.y, 1) < halfGrout ||
                       distanceToJoint(q.z, 1) < halfGrout;
    return {joint, cellHash(cellIndex(q.x), cellIndex(q.y), cellIndex(q.z))};
}

CellPoint brickPattern(Vec3 q)
{
    using B = BrickSize;
    q = q + Vec3{B::length, B::depth, B::height} * 0.5;
    const double course = fastFloor(q.z / B::height);
    const double row = fastFloor(q.y / B::depth);
    const double shift = isOdd(course + row) ? B::length / 2 : 0;
    const double along = q.x + shift;
    const double halfMortar = B::mortar / 2;
    const bool joint = distanceToJoint(q.z, B::height) < halfMortar ||
                       distanceToJoint(q.y, B::depth) < halfMortar ||
                       distanceToJoint(along, B::length) < halfMortar;
    return {joint, cellHash(cellIndex(along / B::length), cellIndex(row), cellIndex(course))};
}

double gritPattern(Vec3 q)
{
    constexpr double grainsPerUnit = 28;
    const Vec3 g = q * grainsPerUnit;
    const double h = cellHash(cellIndex(g.x), cellIndex(g.y), cellIndex(g.z));
    constexpr double share = 0.22;  // the fraction of cells that hold a grain
    return h < share ? 0.35 + 0.65 * (h / share) : 0.0;
}

} // namespace vantorel::engine
