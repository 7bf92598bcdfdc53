// Small value types shared by every part of the engine: a 3-vector for
// geometry and an RGB color, both in doubles so that patterns and geometry
// give the same answer in tests and in pictures.
#pragma once

#include <algorithm>
#include <cmath>

namespace vantorel::engine {

struct Vec3 {
    double x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(double s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec3 operator/(Vec3 o) const { return {x / o.x, y / o.y, z / o.z}; }
    constexpr Vec3 &operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3 &) const = default;
};

constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 v) { return std::sqrt(dot(v, v)); }
inline Vec3 normalize(Vec3 v)
{
    const double l = length(v);
    return l > 0 ? v * (1 / l) : v;
}
inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Mirror direction of d about the unit normal n.
constexpr Vec3 reflect(Vec3 d, Vec3 n) { return d - n * (2 * dot(d, n)); }

// Rotation about the vertical axis; the preview objects are turned this way so
// that their faces catch the light differently.
struct TurnZ {
    double c = 1, s = 0;
    static TurnZ byRadians(double radians) { return {std::cos(radians), std::sin(radians)}; }
    constexpr TurnZ inverse() const { return {c, -s}; }
    constexpr Vec3 operator()(Vec3 v) const { return {c * v.x - s * v.y, s * v.x + c * v.y, v.z}; }
};

struct Color {
    double r = 0, g = 0, b = 0;

    constexpr Color() = default;
    constexpr Color(double r_, double g_, double b_) : r(r_), g(g_), b(b_) {}
    static constexpr Color gray(double v) { return {v, v, v}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b}; }
    constexpr Color operator*(double s) const { return {r * s, g * s, b * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b}; }
    constexpr Color &operator+=(Color o) { r += o.r; g += o.g; b += o.b; return *this; }
    constexpr bool operator==(const Color &) const = default;
};

constexpr Color mix(Color a, Color b, double t) { return a * (1 - t) + b * t; }
constexpr double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Colors of the component: red + 256 * green + 65536 * blue.
constexpr Color colorFromComponent(int value)
{
    const unsigned v = static_cast<unsigned>(value);
    return {(v & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, ((v >> 16) & 0xFF) / 255.0};
}

// std::floor is a library call on the baseline x86-64 instruction set, and
// patterns take floors in their inner loops. Truncation with a correction
// gives the same results; beyond 2^52 every double is whole already, and
// NaN stays NaN.
inline double fastFloor(double v)
{
    if (!(std::abs(v) < 4503599627370496.0))
        return v;
    const double t = static_cast<double>(static_cast<long long>(v));
    return t > v ? t - 1 : t;
}

inline double frac(double v) { return v - fastFloor(v); }

} // namespace vantorel::engine
