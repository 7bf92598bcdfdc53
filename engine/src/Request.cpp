/*
 * Turns the raw fields of a preview request into values the renderer can use without checking them
 * again. prepareRequest is the entry point: it passes the same RawRequest to one builder per group
 * (size, scene, mapping, texture, finish) and gathers the results. The builders share the small
 * helpers at the top, which replace non-finite numbers, clamp the rest and stand in for null
 * pointers. Nothing is reported as an error here; an unusable field becomes a default or a limit,
 * and an image problem travels inside the texture.
 */
#include "Request.h"

#include <cctype>

namespace vantorel::engine {

namespace {

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

double inRange(double v, double lo, double hi, double fallback)
{
    // The finite test must come first, because std::clamp hands a NaN straight back. Infinity
    // therefore gives the fallback, not the nearer bound.
    return std::clamp(finiteOr(v, fallback), lo, hi);
}

// Scales divide coordinates: a zero or absurd scale would turn every point
// into noise or overflow, so the magnitude is held within sane bounds.
double safeScale(double v)
{
    if (!std::isfinite(v) || v == 0)
        return v == 0 ? 1e-4 : 1.0;
    // The sign is kept apart from the magnitude so that mirrored scales survive: -5e7 becomes
    // -1e6, and -1e-9 becomes -1e-4.
    const double magnitude = std::clamp(std::abs(v), 1e-4, 1e6);
    return v < 0 ? -magnitude : magnitude;
}

// Positions and offsets beyond this are far outside any preview object.
constexpr double kMaxOffset = 1e6;

Vec3 safeOffset(Vec3 v)
{
    return {inRange(v.x, -kMaxOffset, kMaxOffset, 0), inRange(v.y, -kMaxOffset, kMaxOffset, 0),
            inRange(v.z, -kMaxOffset, kMaxOffset, 0)};
}

// A unit vector along v, or the vertical when v has no usable direction.
// Dividing by the largest component first keeps huge vectors from
// overflowing on the way.
Vec3 safeDirection(Vec3 v)
{
    const double largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    // std::max can miss a NaN, depending on its position, so finiteness is tested separately.
    if (!isFinite(v) || !(largest > 1e-12))
        return {0, 0, 1};
    return normalize(v / largest);
}

Vec3 safeScale(Vec3 v) { return {safeScale(v.x), safeScale(v.y), safeScale(v.z)}; }

// A non-null pointer must lead to at least three doubles; there is no length to check.
Vec3 vectorOr(const double *values, Vec3 fallback)
{
    return values ? Vec3{values[0], values[1], values[2]} : fallback;
}

std::string lowered(const char *text)
{
    std::string s = text ? text : "";
    // tolower is undefined for negative values other than EOF, so bytes above 127 pass through
    // unsigned char first.
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto first = s.find_first_not_of(" \t");
    const auto last = s.find_last_not_of(" \t");
    // Text that is empty or all blanks has no first character to keep; substr would throw with
    // npos as its start.
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// "material only" is the editor's sphere; an unknown scene draws the sphere too.
SceneKind sceneNamed(const char *text)
{
    const std::string name = lowered(text);
    if (name == "cube")
        return SceneKind::Cube;
    if (name == "plane")
        return SceneKind::Plane;
    if (name == "background")
        return SceneKind::Background;
    return SceneKind::Sphere;
}

Mapping mappingOf(const RawRequest &raw)
{
    Mapping m;
    m.projection = raw.projectionType >= 1 && raw.projectionType <= 3 ? static_cast<Projection>(raw.projectionType)
                                                                      : Projection::Planar;
    m.center = safeOffset(vectorOr(raw.mapCenter, {}));
    m.scale = safeScale(vectorOr(raw.mapScale, {1, 1, 1}));
    // fmod keeps the sign, so -450 becomes -90.
    m.rotation = std::fmod(finiteOr(raw.rotation, 0), 360.0);
    m.skew = inRange(raw.skew, -100, 100, 0);
    m.fit = raw.fit != 0;
    m.maintainAspect = raw.maintainAspect != 0;
    m.autoCenter = raw.autoCenter != 0;
    return m;
}

// Either array may be missing on its own: without positions the entries sit a quarter apart,
// without colors they take those of the default map. An array that is present must hold kEntries
// values.
ColorMap colorMapOf(const RawRequest &raw)
{
    if (!raw.cmapValues && !raw.cmapColors)
        return ColorMap();
    std::array<double, ColorMap::kEntries> positions{0, 0.25, 0.5, 0.75, 1};
    std::array<Color, ColorMap::kEntries> colors{};
    const ColorMap defaults;
    for (int i = 0; i < ColorMap::kEntries; ++i) {
        if (raw.cmapValues)
            positions[i] = inRange(raw.cmapValues[i], -1e6, 1e6, 0);
        colors[i] = raw.cmapColors ? colorFromComponent(raw.cmapColors[i]) : defaults.entry(i);
    }
    return ColorMap(positions, colors);
}

Texture textureOf(const RawRequest &raw)
{
    Texture t;
    t.type = &textureTypeNamed(raw.textureType ? raw.textureType : "");
    t.setPlacement(safeOffset({raw.centerX, raw.centerY, raw.centerZ}),
                   safeScale(Vec3{raw.scaleX, raw.scaleY, raw.scaleZ}));
    t.noise.fractal.octaves = std::clamp(raw.octaves, 1, 10);
    t.noise.fractal.lacunarity = inRange(raw.lacunarity, 0.1, 10, 2.2);
    t.noise.fractal.omega = inRange(raw.fractalDimension, 0, 1, 0.6);
    t.noise.turbulence = inRange(raw.turbulence, -10, 10, 0);
    t.colorMap = colorMapOf(raw);
    // The file is read only for image textures, so the type has to be set before this point.
    if (t.type->kind == TextureKind::Image) {
        const ImageLoad load = loadImageFile(raw.imageFile ? raw.imageFile : "");
        t.image = load.image;
        t.imageProblem = load.problem;
    }
    return t;
}

Finish finishOf(const RawRequest &raw)
{
    Finish f;
    f.ambient = inRange(raw.ambient, 0, 1, 0);
    f.diffuse = inRange(raw.diffuse, 0, 1, 0);
    f.reflected = inRange(raw.reflected, 0, 1, 0);
    f.phongCoeff = inRange(raw.phongCoeff, 0, 1, 0);
    f.phongExp = inRange(raw.phongExp, 1, 10000, Finish{}.phongExp);
    f.transparency = inRange(raw.transparency, 0, 1, 0);
    f.metallic = raw.metallic != 0;
    return f;
}

} // namespace

PictureSize pictureSize(intptr_t targetSize)
{
    if (targetSize <= 0)
        return {};
    const long long w0 = static_cast<long long>(targetSize & 0xFFFF);
    const long long h0 = static_cast<long long>(targetSize >> 16);
    // A positive targetSize leaves at least one half nonzero, so both sides end up above zero: 256
    // alone gives 256 x 256.
    const long long w = w0 ? w0 : h0, h = h0 ? h0 : w0;
    const long long longest = std::max(w, h);
    if (longest <= kMaxPictureSide)
        return {static_cast<int>(w), static_cast<int>(h)};
    const auto shrunk = [&](long long side) {
        // Adding half the divisor rounds to nearest: 2000 x 1000 becomes 1024 x 512. The floor of
        // 1 keeps very thin pictures from losing a side, as 1 x 65535 would.
        return static_cast<int>(std::max(1LL, (side * kMaxPictureSide + longest / 2) / longest));
    };
    return {shrunk(w), shrunk(h)};
}

PreviewRequest prepareRequest(const RawRequest &raw)
{
    PreviewRequest r;
    r.size = pictureSize(raw.targetSize);
    r.scene = sceneNamed(raw.scene);
    // The range test precedes the cast so that only declared enumerators get through.
    r.normalType = raw.normalType >= 1 && raw.normalType <= 5 ? static_cast<NormalType>(raw.normalType)
                                                              : NormalType::Entity;
    r.userNormal = safeDirection(vectorOr(raw.normal, {0, 0, 1}));
    r.mapping = mappingOf(raw);
    r.tile = raw.tile != 0;
    r.texture = textureOf(raw);
    r.finish = finishOf(raw);
    r.lightIntensity = inRange(raw.lightIntensity, 0, 10, kDefaultLightIntensity);
    return r;
}

} // namespace vantorel::engine
