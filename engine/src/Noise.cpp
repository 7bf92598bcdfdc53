#include "Noise.h"

#include <array>
#include <cstdint>
#include <immintrin.h>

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

namespace {

// Four points side by side in the lanes of AVX2 registers: the same steps
// as noiseAt, in the same order, so the same values to the last bit. The
// permutation is read with gathers, and each corner's gradient is chosen
// by the bits of its hash (the twelve edges of improved noise, four of them
// twice), which is what the gradient table holds.

[[gnu::target("avx2")]] inline __m256d fade4(__m256d t)
{
    const __m256d inner = _mm256_add_pd(
        _mm256_mul_pd(t, _mm256_sub_pd(_mm256_mul_pd(t, _mm256_set1_pd(6.0)), _mm256_set1_pd(15.0))),
        _mm256_set1_pd(10.0));
    return _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(t, t), t), inner);
}

[[gnu::target("avx2")]] inline __m256d lerp4(__m256d t, __m256d a, __m256d b)
{
    return _mm256_add_pd(a, _mm256_mul_pd(t, _mm256_sub_pd(b, a)));
}

[[gnu::target("avx2")]] inline __m256d lanesWhere(__m256i mask) { return _mm256_castsi256_pd(mask); }

// The gradient of hash h (in 0..15) dotted with the offset x, y, z.
[[gnu::target("avx2")]] inline __m256d grad4(__m128i hash, __m256d x, __m256d y, __m256d z)
{
    const __m256i h = _mm256_cvtepi32_epi64(_mm_and_si128(hash, _mm_set1_epi32(15)));
    const __m256d below8 = lanesWhere(_mm256_cmpgt_epi64(_mm256_set1_epi64x(8), h));
    const __m256d below4 = lanesWhere(_mm256_cmpgt_epi64(_mm256_set1_epi64x(4), h));
    const __m256d is12or14 = _mm256_or_pd(lanesWhere(_mm256_cmpeq_epi64(_mm256_set1_epi64x(12), h)),
                                          lanesWhere(_mm256_cmpeq_epi64(_mm256_set1_epi64x(14), h)));
    const __m256d u = _mm256_blendv_pd(y, x, below8);
    const __m256d v = _mm256_blendv_pd(_mm256_blendv_pd(z, x, is12or14), y, below4);
    // Bits 0 and 1 of the hash turn u and v around: moved to the sign bit.
    const __m256d signU = lanesWhere(_mm256_slli_epi64(h, 63));
    const __m256d signV = lanesWhere(_mm256_slli_epi64(_mm256_srli_epi64(h, 1), 63));
    return _mm256_add_pd(_mm256_xor_pd(u, signU), _mm256_xor_pd(v, signV));
}

// The lattice cell (modulo 256) of a whole number.
[[gnu::target("avx2")]] inline __m128i cellOf(__m256d whole)
{
    return _mm_and_si128(_mm256_cvttpd_epi32(whole), _mm_set1_epi32(255));
}

// Each permutation entry together with the next one, so that one read
// fetches both: the noise always needs them in such pairs.
struct PermutationPairs {
    std::array<uint16_t, 511> p{};
    constexpr PermutationPairs()
    {
        for (int i = 0; i < 511; ++i)
            p[i] = static_cast<uint16_t>(kPermutation.p[i] | kPermutation.p[i + 1] << 8);
    }
};
constexpr PermutationPairs kPermutationPairs;

// The hashes of the corners AA, BA, AB and BB (as in noiseAt) of the cell
// X, Y, Z, looked up one cell at a time: of the lower face in z in the low
// byte, of the upper face in the high byte.
inline std::array<int, 4> cornerHashes(int X, int Y, int Z)
{
    const auto &pairs = kPermutationPairs.p;
    const int px = pairs[X];
    const int A = (px & 255) + Y, B = (px >> 8) + Y;
    const int pa = pairs[A], pb = pairs[B];
    return {pairs[(pa & 255) + Z], pairs[(pb & 255) + Z], pairs[(pa >> 8) + Z], pairs[(pb >> 8) + Z]};
}

// Four points whose coordinates all lie within a billion units. The hashes
// are looked up lane by lane: the chain of lookups is short, and plain
// loads beat gathers at it.
[[gnu::target("avx2")]] inline __m256d noise4(__m256d x, __m256d y, __m256d z)
{
    const __m256d wx = _mm256_floor_pd(x), wy = _mm256_floor_pd(y), wz = _mm256_floor_pd(z);
    alignas(16) int X[4], Y[4], Z[4];
    _mm_store_si128(reinterpret_cast<__m128i *>(X), cellOf(wx));
    _mm_store_si128(reinterpret_cast<__m128i *>(Y), cellOf(wy));
    _mm_store_si128(reinterpret_cast<__m128i *>(Z), cellOf(wz));
    int h[4][4];
    for (int k = 0; k < 4; ++k) {
        const std::array<int, 4> corners = cornerHashes(X[k], Y[k], Z[k]);
        for (int c = 0; c < 4; ++c)
            h[c][k] = corners[c];
    }
    __m128i lowerHash[4], upperHash[4];
    for (int c = 0; c < 4; ++c) {
        const __m128i both = _mm_setr_epi32(h[c][0], h[c][1], h[c][2], h[c][3]);
        lowerHash[c] = both;  // grad4 keeps the low four bits
        upperHash[c] = _mm_srli_epi32(both, 8);
    }
    const __m256d xf = _mm256_sub_pd(x, wx), yf = _mm256_sub_pd(y, wy), zf = _mm256_sub_pd(z, wz);
    const __m256d u = fade4(xf), v = fade4(yf), w = fade4(zf);
    const __m256d ones = _mm256_set1_pd(1.0);
    const __m256d x1 = _mm256_sub_pd(xf, ones), y1 = _mm256_sub_pd(yf, ones), z1 = _mm256_sub_pd(zf, ones);
    const __m256d lower = lerp4(v, lerp4(u, grad4(lowerHash[0], xf, yf, zf), grad4(lowerHash[1], x1, yf, zf)),
                                lerp4(u, grad4(lowerHash[2], xf, y1, zf), grad4(lowerHash[3], x1, y1, zf)));
    const __m256d upper = lerp4(v, lerp4(u, grad4(upperHash[0], xf, yf, z1), grad4(upperHash[1], x1, yf, z1)),
                                lerp4(u, grad4(upperHash[2], xf, y1, z1), grad4(upperHash[3], x1, y1, z1)));
    return lerp4(w, lower, upper);
}

// What the wide paths need to know of the settings: how many octaves, and
// how far out a point may lie for every octave of it to stay near (farther
// points take the one-by-one path, which knows how to bring them back).
struct Octaves {
    int count;
    double reach;
    explicit Octaves(const FractalNoise &n) : count(std::clamp(n.octaves, 1, kMaxOctaves))
    {
        double highest = 1, frequency = 1;
        for (int i = 1; i < count; ++i)
            highest = std::max(highest, std::abs(frequency *= n.lacunarity));
        reach = 1e9 / highest;
    }
    bool near(Vec3 p) const { return std::abs(p.x) < reach && std::abs(p.y) < reach && std::abs(p.z) < reach; }
};

// The next group of points for lanes lanes (the last of a run repeated to
// fill the group); false when one of them is far, and then its sums are
// taken one by one.
template <int lanes>
bool nextGroup(const FractalNoise &n, const Octaves &octaves, const Vec3 *points, int first, int count, double *out,
               std::array<std::array<double, lanes>, 3> &xyz)
{
    const int used = std::min(lanes, count - first);
    bool near = true;
    for (int k = 0; k < lanes; ++k) {
        const Vec3 p = points[first + std::min(k, used - 1)];
        near = near && octaves.near(p);
        xyz[0][k] = p.x;
        xyz[1][k] = p.y;
        xyz[2][k] = p.z;
    }
    if (!near)
        for (int k = 0; k < used; ++k)
            out[first + k] = n.sum(points[first + k]);
    return near;
}

template <int lanes>
void storeGroup(const double *sums, double weight, int first, int count, double *out)
{
    for (int k = 0; k < std::min(lanes, count - first); ++k)
        out[first + k] = weight > 0 ? sums[k] / weight : 0;
}

[[gnu::target("avx2")]] void sumsWithAvx2(const FractalNoise &n, const Vec3 *points, int count, double *out)
{
    const Octaves octaves(n);
    std::array<std::array<double, 4>, 3> xyz;
    for (int i = 0; i < count; i += 4) {
        if (!nextGroup<4>(n, octaves, points, i, count, out, xyz))
            continue;
        const __m256d px = _mm256_loadu_pd(xyz[0].data()), py = _mm256_loadu_pd(xyz[1].data()),
                      pz = _mm256_loadu_pd(xyz[2].data());
        double f = 1, amplitude = 1, weight = 0;
        __m256d total = _mm256_setzero_pd();
        for (int o = 0; o < octaves.count; ++o) {
            const __m256d fv = _mm256_set1_pd(f);
            const __m256d layer = noise4(_mm256_mul_pd(px, fv), _mm256_mul_pd(py, fv), _mm256_mul_pd(pz, fv));
            total = _mm256_add_pd(total, _mm256_mul_pd(_mm256_set1_pd(amplitude), layer));
            weight += amplitude;
            f *= n.lacunarity;
            amplitude *= n.omega;
        }
        alignas(32) double sums[4];
        _mm256_store_pd(sums, total);
        storeGroup<4>(sums, weight, i, count, out);
    }
}

// Eight points side by side in AVX-512 registers, where the processor has
// them: the same steps again (and so the same values), twice as wide. All
// octaves' lattice cells of the eight points are found first, then their
// corners' hashes, then the octaves' noise. Where the processor permutes
// bytes (AVX-512 VBMI), the hashes are looked up 64 at a time in the
// permutation held in four registers: a cell index and the sums of the
// hash chain wrap at 256 as bytes do, which is exactly the permutation's
// period. Lane by lane, the lookups cost as much as the rest of the noise.
// Some steps use the masked form of an instruction with every lane on: the
// plain form trips a false warning in the compiler's own headers.
#define VANTOREL_AVX512 gnu::target("avx512f,avx512dq")
#define VANTOREL_AVX512_BYTES gnu::target("avx512f,avx512dq,avx512bw,avx512vbmi")

[[VANTOREL_AVX512]] inline __m512d fade8(__m512d t)
{
    const __m512d inner = _mm512_add_pd(
        _mm512_mul_pd(t, _mm512_sub_pd(_mm512_mul_pd(t, _mm512_set1_pd(6.0)), _mm512_set1_pd(15.0))),
        _mm512_set1_pd(10.0));
    return _mm512_mul_pd(_mm512_mul_pd(_mm512_mul_pd(t, t), t), inner);
}

[[VANTOREL_AVX512]] inline __m512d lerp8(__m512d t, __m512d a, __m512d b)
{
    return _mm512_add_pd(a, _mm512_mul_pd(t, _mm512_sub_pd(b, a)));
}

// The sixteen gradients' components, each in two registers: a hash's low
// four bits pick one of them, the way the one-by-one noise reads its table.
struct GradientTable {
    __m512d x[2], y[2], z[2];
    [[VANTOREL_AVX512]] GradientTable()
    {
        alignas(64) double c[3][16];
        for (int i = 0; i < 16; ++i) {
            c[0][i] = kGradients[i].x;
            c[1][i] = kGradients[i].y;
            c[2][i] = kGradients[i].z;
        }
        for (int half = 0; half < 2; ++half) {
            x[half] = _mm512_load_pd(c[0] + 8 * half);
            y[half] = _mm512_load_pd(c[1] + 8 * half);
            z[half] = _mm512_load_pd(c[2] + 8 * half);
        }
    }
    // The gradient of hash (eight bytes) dotted with the offset x, y, z, in
    // the order the one-by-one noise adds its terms.
    [[VANTOREL_AVX512]] __m512d dot(const uint8_t *hash, __m512d px, __m512d py, __m512d pz) const
    {
        const __m512i h = _mm512_mask_cvtepu8_epi64(_mm512_setzero_si512(), 0xFF,
                                                    _mm_loadl_epi64(reinterpret_cast<const __m128i *>(hash)));
        const __m512d gx = _mm512_permutex2var_pd(x[0], h, x[1]), gy = _mm512_permutex2var_pd(y[0], h, y[1]),
                      gz = _mm512_permutex2var_pd(z[0], h, z[1]);
        return _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(gx, px), _mm512_mul_pd(gy, py)), _mm512_mul_pd(gz, pz));
    }
};

// Up to eight octaves of eight points: their scaled coordinates, their
// floors, their lattice cells (modulo 256) and the hashes of their cells'
// corners, as bytes, octave o in bytes 8 o to 8 o + 7. Corners AA, BA, AB
// and BB (as in noiseAt), each on the lower and the upper face in z.
struct OctaveCells {
    static constexpr int kMost = 8;
    __m512d x[kMost], y[kMost], z[kMost];
    __m512d wx[kMost], wy[kMost], wz[kMost];
    __m512i cellX, cellY, cellZ;
    alignas(64) uint8_t lower[4][64], upper[4][64];
};

// Eight whole numbers' lattice cells as eight bytes, placed in the bytes
// of octave o.
[[VANTOREL_AVX512]] inline __m512i withCells(__m512i bytes, int o, __m512d whole)
{
    const __m128i cells = _mm512_mask_cvtepi64_epi8(_mm_setzero_si128(), 0xFF,
                                                    _mm512_mask_cvttpd_epi64(_mm512_setzero_si512(), 0xFF, whole));
    return _mm512_mask_broadcastq_epi64(bytes, static_cast<__mmask8>(1u << o), cells);
}

[[VANTOREL_AVX512]] inline void findCells(__m512d px, __m512d py, __m512d pz, const double *frequencies, int octaves,
                                          OctaveCells &c)
{
    constexpr int kDown = _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC;
    c.cellX = c.cellY = c.cellZ = _mm512_setzero_si512();
    for (int o = 0; o < octaves; ++o) {
        const __m512d fv = _mm512_set1_pd(frequencies[o]);
        c.x[o] = _mm512_mul_pd(px, fv);
        c.y[o] = _mm512_mul_pd(py, fv);
        c.z[o] = _mm512_mul_pd(pz, fv);
        c.wx[o] = _mm512_mask_roundscale_pd(c.x[o], 0xFF, c.x[o], kDown);
        c.wy[o] = _mm512_mask_roundscale_pd(c.y[o], 0xFF, c.y[o], kDown);
        c.wz[o] = _mm512_mask_roundscale_pd(c.z[o], 0xFF, c.z[o], kDown);
        c.cellX = withCells(c.cellX, o, c.wx[o]);
        c.cellY = withCells(c.cellY, o, c.wy[o]);
        c.cellZ = withCells(c.cellZ, o, c.wz[o]);
    }
}

// The corners' hashes looked up lane by lane, for processors without byte
// permutes.
struct LaneHashes {
    [[VANTOREL_AVX512]] void operator()(OctaveCells &c, int octaves) const
    {
        alignas(64) uint8_t X[64], Y[64], Z[64];
        _mm512_store_si512(X, c.cellX);
        _mm512_store_si512(Y, c.cellY);
        _mm512_store_si512(Z, c.cellZ);
        for (int k = 0; k < 8 * octaves; ++k) {
            const std::array<int, 4> corners = cornerHashes(X[k], Y[k], Z[k]);
            for (int i = 0; i < 4; ++i) {
                c.lower[i][k] = static_cast<uint8_t>(corners[i]);
                c.upper[i][k] = static_cast<uint8_t>(corners[i] >> 8);
            }
        }
    }
};

// The corners' hashes looked up 64 at a time, in the permutation held in
// four registers.
struct ByteHashes {
    __m512i quarters[4];
    [[VANTOREL_AVX512_BYTES]] ByteHashes()
    {
        for (int q = 0; q < 4; ++q)
            quarters[q] = _mm512_loadu_si512(kPermutation.p.data() + 64 * q);
    }
    // The permutation's entry for every byte of index.
    [[VANTOREL_AVX512_BYTES]] __m512i entries(__m512i index) const
    {
        const __m512i low = _mm512_permutex2var_epi8(quarters[0], index, quarters[1]);
        const __m512i high = _mm512_permutex2var_epi8(quarters[2], index, quarters[3]);
        return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high);
    }
    [[VANTOREL_AVX512_BYTES]] void operator()(OctaveCells &c, int) const
    {
        const __m512i one = _mm512_set1_epi8(1);
        const __m512i A = _mm512_add_epi8(entries(c.cellX), c.cellY);
        const __m512i B = _mm512_add_epi8(entries(_mm512_add_epi8(c.cellX, one)), c.cellY);
        const __m512i corners[4] = {_mm512_add_epi8(entries(A), c.cellZ), _mm512_add_epi8(entries(B), c.cellZ),
                                    _mm512_add_epi8(entries(_mm512_add_epi8(A, one)), c.cellZ),
                                    _mm512_add_epi8(entries(_mm512_add_epi8(B, one)), c.cellZ)};
        for (int k = 0; k < 4; ++k) {
            _mm512_store_si512(c.lower[k], entries(corners[k]));
            _mm512_store_si512(c.upper[k], entries(_mm512_add_epi8(corners[k], one)));
        }
    }
};

// Octave o of the eight points, from its cells.
[[VANTOREL_AVX512]] inline __m512d noise8(const GradientTable &g, const OctaveCells &c, int o)
{
    const __m512d xf = _mm512_sub_pd(c.x[o], c.wx[o]), yf = _mm512_sub_pd(c.y[o], c.wy[o]),
                  zf = _mm512_sub_pd(c.z[o], c.wz[o]);
    const __m512d u = fade8(xf), v = fade8(yf), w = fade8(zf);
    const __m512d ones = _mm512_set1_pd(1.0);
    const __m512d x1 = _mm512_sub_pd(xf, ones), y1 = _mm512_sub_pd(yf, ones), z1 = _mm512_sub_pd(zf, ones);
    const int at = 8 * o;
    const __m512d lower = lerp8(v, lerp8(u, g.dot(c.lower[0] + at, xf, yf, zf), g.dot(c.lower[1] + at, x1, yf, zf)),
                                lerp8(u, g.dot(c.lower[2] + at, xf, y1, zf), g.dot(c.lower[3] + at, x1, y1, zf)));
    const __m512d upper = lerp8(v, lerp8(u, g.dot(c.upper[0] + at, xf, yf, z1), g.dot(c.upper[1] + at, x1, yf, z1)),
                                lerp8(u, g.dot(c.upper[2] + at, xf, y1, z1), g.dot(c.upper[3] + at, x1, y1, z1)));
    return lerp8(w, lower, upper);
}

// The fractal sums of eight points at a time, their corners' hashes found
// by hashes (LaneHashes or ByteHashes). Inlined into the function of each
// processor's kind, which may use more than this one's instructions.
template <typename Hashes>
[[gnu::always_inline, VANTOREL_AVX512]] inline void sumsWith8Lanes(const FractalNoise &n, const Hashes &hashes,
                                                                   const Vec3 *points, int count, double *out)
{
    const Octaves octaves(n);
    const GradientTable gradients;
    double frequencies[kMaxOctaves], amplitudes[kMaxOctaves], weight = 0;
    double f = 1, amplitude = 1;
    for (int o = 0; o < octaves.count; ++o) {
        frequencies[o] = f;
        amplitudes[o] = amplitude;
        weight += amplitude;
        f *= n.lacunarity;
        amplitude *= n.omega;
    }
    std::array<std::array<double, 8>, 3> xyz;
    OctaveCells cells;
    for (int i = 0; i < count; i += 8) {
        if (!nextGroup<8>(n, octaves, points, i, count, out, xyz))
            continue;
        const __m512d px = _mm512_loadu_pd(xyz[0].data()), py = _mm512_loadu_pd(xyz[1].data()),
                      pz = _mm512_loadu_pd(xyz[2].data());
        __m512d total = _mm512_setzero_pd();
        for (int first = 0; first < octaves.count; first += OctaveCells::kMost) {
            const int batch = std::min(OctaveCells::kMost, octaves.count - first);
            findCells(px, py, pz, frequencies + first, batch, cells);
            hashes(cells, batch);
            for (int o = 0; o < batch; ++o)
                total = _mm512_add_pd(total, _mm512_mul_pd(_mm512_set1_pd(amplitudes[first + o]), noise8(gradients, cells, o)));
        }
        alignas(64) double sums[8];
        _mm512_store_pd(sums, total);
        storeGroup<8>(sums, weight, i, count, out);
    }
}

[[VANTOREL_AVX512]] void sumsWithAvx512(const FractalNoise &n, const Vec3 *points, int count, double *out)
{
    sumsWith8Lanes(n, LaneHashes(), points, count, out);
}

[[VANTOREL_AVX512_BYTES]] void sumsWithAvx512Bytes(const FractalNoise &n, const Vec3 *points, int count, double *out)
{
    sumsWith8Lanes(n, ByteHashes(), points, count, out);
}

#undef VANTOREL_AVX512
#undef VANTOREL_AVX512_BYTES

const bool kHasAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
const bool kHasAvx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
const bool kHasAvx512Bytes = kHasAvx512 && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");

// The ways of taking several points side by side, the widest first.
struct WideWay {
    NoiseLanes lanes;
    bool available;
    void (*sums)(const FractalNoise &, const Vec3 *, int, double *);
};
const WideWay kWideWays[] = {
    {NoiseLanes::EightLookedUpInBytes, kHasAvx512Bytes, sumsWithAvx512Bytes},
    {NoiseLanes::Eight, kHasAvx512, sumsWithAvx512},
    {NoiseLanes::Four, kHasAvx2, sumsWithAvx2},
};

} // namespace

void FractalNoise::sums(const Vec3 *points, int count, double *out, NoiseLanes lanes) const
{
    // A way the processor lacks falls back to the next narrower one.
    bool reached = lanes == NoiseLanes::Widest;
    for (const WideWay &way : kWideWays) {
        reached = reached || way.lanes == lanes;
        if (reached && way.available) {
            way.sums(*this, points, count, out);
            return;
        }
    }
    for (int i = 0; i < count; ++i)
        out[i] = sum(points[i]);
}

double FractalNoise::absSum(Vec3 p) const
{
    return fractal(*this, p, [](double v) { return std::abs(v); });
}

} // namespace vantorel::engine
