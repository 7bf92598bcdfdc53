// Smooth gradient noise and its fractal sum, the base of the procedural
// textures. Everything here is a pure function of its arguments, so a pixel
// never depends on which thread drew it.
#pragma once

#include "Vec3.h"

namespace vantorel::engine {

// Gradient noise in about [-1, 1], zero at every lattice point, repeating
// every 256 units along each axis.
double gradientNoise(Vec3 p);

// A hash of an integer lattice cell in [0, 1); grains, tiles and bricks use it
// to vary from cell to cell.
double cellHash(long long i, long long j, long long k);

// How many points FractalNoise::sums takes side by side: as many as the
// processor can, or (for tests) one particular way, which falls back to a
// narrower one where the processor lacks it. Eight with their hashes looked
// up in bytes needs AVX-512 VBMI, eight AVX-512, four AVX2.
enum class NoiseLanes { Widest, One, Four, Eight, EightLookedUpInBytes };

struct FractalNoise {
    int octaves = 6;          // how many layers of noise are summed
    double lacunarity = 2.2;  // frequency factor from one octave to the next
    double omega = 0.6;       // amplitude factor (fractal dimension)

    // Sum of the octaves, normalised by the sum of their amplitudes, so the
    // result stays in about [-1, 1] whatever the parameters.
    double sum(Vec3 p) const;
    // sum at each of count points, several side by side where the processor
    // can: the same values as one by one, whichever way.
    void sums(const Vec3 *points, int count, double *out, NoiseLanes lanes = NoiseLanes::Widest) const;
    // The same with the absolute value of each octave, in [0, 1]: creased
    // noise for veins and grain.
    double absSum(Vec3 p) const;
};

} // namespace vantorel::engine
