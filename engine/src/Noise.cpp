#include "Noise.h"

#include <array>
#include <cstdint>

namespace vantorel::engine {

namespace {

// A fixed permutation, built at compile time from a small integer
// generator so that the noise is the same in every build and process.
struct Permutation {
    std::array<uint8_t, 512> p{};
    constexpr Permutation()
    {
        std::array<uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i)
            base[i] = static_cast<uint8_t>(i);
        uint32_t state = 0x9E3779B9u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
            const uint8_t t = base[i];
            base[i] = base[j];
            base[j] = t;
        }
        for (int i = 0; i < 512; ++i)
            p[i] = base[i & 255];
    }
};

constexpr Permutation kPermutation;

// Two doubles side by side in one SSE2 register, which every x86-64
// processor has.
using Pair = double __attribute__((vector_size(16)));

template <typename T>
T fade(T t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}
template <typename T>
T lerp(T t, T a, T b)
{
    return a + t * (b - a);
}

// The twelve cube-edge gradients (four repeated to make sixteen), as in
// improved noise.
struct Gradient {
    double x, y, z;
};
constexpr Gradient kGradients[16] = {
    {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
    {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}, {1, 1, 0}, {0, -1, 1}, {-1, 1, 0}, {0, -1, -1}};

// A cell's two corners that differ only in z hash to neighbouring
// permutation entries (i and i + 1). Their gradients are stored together,
// looked up from the permutation at compile time, so that one read fetches
// both and both corners are computed at once, lane 0 the lower and lane 1
// the upper corner. A table instead of the usual bit tests keeps the branch
// predictor out of the inner loop.
struct GradientPair {
    Pair x, y, z;
};
struct CornerGradients {
    std::array<GradientPair, 511> pairs{};
    constexpr CornerGradients()
    {
        for (int i = 0; i < 511; ++i) {
            const Gradient &lower = kGradients[kPermutation.p[i] & 15];
            const Gradient &upper = kGradients[kPermutation.p[i + 1] & 15];
            pairs[i] = GradientPair{Pair{lower.x, upper.x}, Pair{lower.y, upper.y}, Pair{lower.z, upper.z}};
        }
    }
};
constexpr CornerGradients kCornerGradients;

// Both z corners' gradients of a hash index dotted with the point's offset
// from each corner; z holds the two offsets along z.
Pair gradPair(int index, double x, double y, Pair z)
{
    const GradientPair &g = kCornerGradients.pairs[index];
    return g.x * x + g.y * y + g.z * z;
}

// Splits a coordinate into its lattice cell (modulo the noise's period of
// 256) and the position inside the cell. Points far out are first brought
// into one period, so the cell index never overflows; not finite gives 0.
struct LatticePoint {
    int cell;
    double inside;
};
LatticePoint lattice(double v)
{
    if (!(std::abs(v) < 1e9)) {
        if (!std::isfinite(v))
            return {0, 0};
        v -= 256.0 * std::floor(v / 256.0);
    }
    // Truncation and a correction instead of std::floor, which is a library
    // call on the baseline x86-64 instruction set; noise is the hot loop.
    long long i = static_cast<long long>(v);
    i -= v < static_cast<double>(i);
    return {static_cast<int>(i & 255), v - static_cast<double>(i)};
}

// Splits x and y at once, as the two lanes of one register: the same cells
// and positions as lattice(x) and lattice(y), in half the instructions.
struct LatticePair {
    int cellX, cellY;
    Pair inside;
};
LatticePair latticeXY(double x, double y)
{
    if (!(std::abs(x) < 1e9 && std::abs(y) < 1e9)) {
        const LatticePoint lx = lattice(x), ly = lattice(y);
        return {lx.cell, ly.cell, Pair{lx.inside, ly.inside}};
    }
    using Int2 = int __attribute__((vector_size(8)));
    const Pair v{x, y};
    const Pair truncated = __builtin_convertvector(__builtin_convertvector(v, Int2), Pair);
    const Pair whole = truncated - (v < truncated ? Pair{1, 1} : Pair{0, 0});
    const Int2 cells = __builtin_convertvector(whole, Int2) & 255;
    return {cells[0], cells[1], v - whole};
}

// Octave counts beyond this add detail far below a pixel and only cost time.
constexpr int kMaxOctaves = 10;

// Inlined into the fractal sum, where the octaves, independent of each
// other, can then overlap in the processor.
[[gnu::always_inline]] inline double noiseAt(Vec3 p)
{
    const auto &perm = kPermutation.p;
    const auto [X, Y, insideXY] = latticeXY(p.x, p.y);
    const auto [Z, zf] = lattice(p.z);
    const double xf = insideXY[0], yf = insideXY[1];
    const Pair fadeXY = fade(insideXY);
    const double u = fadeXY[0], v = fadeXY[1], w = fade(zf);

    const int A = perm[X] + Y, AA = perm[A] + Z, AB = perm[A + 1] + Z;
    const int B = perm[X + 1] + Y, BA = perm[B] + Z, BB = perm[B + 1] + Z;

    // Lane 0 is the cell's lower face in z, lane 1 its upper face.
    const Pair z{zf, zf - 1};
    const Pair uu{u, u}, vv{v, v};
    const Pair faces = lerp(vv, lerp(uu, gradPair(AA, xf, yf, z), gradPair(BA, xf - 1, yf, z)),
                            lerp(uu, gradPair(AB, xf, yf - 1, z), gradPair(BB, xf - 1, yf - 1, z)));
    return lerp(w, faces[0], faces[1]);
}

} // namespace

double gradientNoise(Vec3 p) { return noiseAt(p); }

double cellHash(long long i, long long j, long long k)
{
    uint64_t h = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(j) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(k) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

namespace {

template <typename Layer>
double fractal(const FractalNoise &n, Vec3 p, Layer layer)
{
    const int octaves = std::clamp(n.octaves, 1, kMaxOctaves);
    double frequency = 1, amplitude = 1, total = 0, weight = 0;
    for (int i = 0; i < octaves; ++i) {
        total += amplitude * layer(noiseAt(p * frequency));
        weight += amplitude;
        frequency *= n.lacunarity;
        amplitude *= n.omega;
    }
    return weight > 0 ? total / weight : 0;
}

} // namespace

double FractalNoise::sum(Vec3 p) const
{
    return fractal(*this, p, [](double v) { return v; });
}

double FractalNoise::absSum(Vec3 p) const
{
    return fractal(*this, p, [](double v) { return std::abs(v); });
}

} // namespace vantorel::engine
