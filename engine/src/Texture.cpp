/*
 * Finds a texture type by name and turns mapped points of an object into colors. A lookup returns
 * an entry of one static table; its box counts decide in setPlacement which center and scale
 * components matter, and its kind picks the pattern in colorAt. For images, imageLevelFor finds a
 * level that the caller passes on to colorAt or colorsAt. colorsAt works in chunks for the
 * patterns that noisyPattern knows and hands the other kinds to colorAt point by point.
 */
#include "Texture.h"

#include <array>
#include <cctype>
#include <limits>

namespace vantorel::engine {

namespace {

using K = TextureKind;
using P = Projection;

// Which pattern values each type uses follows the editor's page layout: a
// value the user cannot see must not change the picture.
constexpr std::array<TextureType, 20> kTypes{{
    {"Use Entity Color", K::EntityColor, 0, 0, {}, {}},
    {"Solid Color", K::SolidColor, 0, 0, {}, {}},
    {"Image", K::Image, 3, 2, {}, {}},
    {"Gradient", K::Gradient, 3, 1, {}, {}},
    {"Grit", K::Grit, 0, 0, {}, {}},
    {"Marble", K::Marble, 3, 3, {}, {}},
    {"Wood", K::Wood, 3, 3, {}, {}},
    {"Checker", K::Checker, 3, 2, {}, {}},
    {"Solid Checker", K::SolidChecker, 3, 3, {}, {}},
    {"Agate", K::Agate, 3, 3, {}, {}},
    {"Bozo", K::Bozo, 3, 3, {}, {}},
    {"Granite", K::Granite, 3, 3, {}, {}},
    {"Onion", K::Onion, 3, 3, {}, {}},
    {"Tile", K::Tile, 3, 3, {}, {}},
    {"Brick", K::Brick, 3, 3, {}, {}},
    {"Cylindrical Image", K::Image, 3, 2, P::Cylindrical, true},
    {"Spherical Image", K::Image, 3, 2, P::Spherical, true},
    {"Image No Repeat", K::Image, 3, 2, P::Planar, false},
    {"Cylindrical Image No Repeat", K::Image, 3, 2, P::Cylindrical, false},
    {"Spherical Image No Repeat", K::Image, 3, 2, P::Spherical, false},
}};

// The result is a view into the caller's characters, valid only as long as they are; a name of
// blanks alone gives an empty view.
std::string_view trimmed(std::string_view s)
{
    // The cast matters for bytes above 127: where char is signed they would be negative, which
    // std::isspace does not accept.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// The sizes are compared first because std::equal reads b for as many characters as a has.
bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A cell's color for tiles and bricks: one of the map's entries 1 to 4,
// varied a little so that a wall does not look printed.
Color cellColor(const ColorMap &map, double cell)
{
    // A cell of 0.6 gives 1 + int(2.4) = entry 3. The min keeps a cell of exactly 1 at entry 4
    // instead of 5.
    const int entry = 1 + std::min(3, static_cast<int>(cell * 4));
    // Multiplying by 97 spreads cells that share an entry over shades from 0.9 to 1.1: 0.6 gives
    // frac(58.2) = 0.2 and so a shade of 0.94.
    const double shade = 0.9 + 0.2 * frac(cell * 97.0);
    return map.entry(entry) * shade;
}

// Red and white squares, eight across one copy, where an image is missing.
Color missingImage(ImageCoord c)
{
    // The parity of column plus row picks the color: u 0.3, v 0.1 lies in column 2, row 0, which
    // is even and so white.
    const bool odd = (static_cast<long long>(fastFloor(c.u * 8)) + static_cast<long long>(fastFloor(c.v * 8))) & 1;
    return odd ? Color{0.85, 0.1, 0.1} : Color{1, 1, 1};
}

// Takes the mapped point, not the pattern point, and puts the image's middle on the pattern
// center. With center 0, scale 2 and span 4, a mapped x of 2 gives u = 2 / 8 + 0.5 = 0.75.
Color imageColor(const Texture &texture, Vec3 mapped, double span, bool repeat, int level)
{
    // imageCoord of the pattern point, with one division each way.
    ImageCoord c{(mapped.x - texture.center.x) / (texture.scale.x * span) + 0.5,
                 (mapped.y - texture.center.y) / (texture.scale.y * span) + 0.5};
    // This must come before the wrapping and the integer casts in missingImage: frac of an
    // infinity is NaN, and converting that to an integer is undefined.
    if (!std::isfinite(c.u) || !std::isfinite(c.v))
        return kEntityColor;
    // The range is half open, as a coordinate of exactly 1 already belongs to the next copy.
    const bool inside = c.u >= 0 && c.u < 1 && c.v >= 0 && c.v < 1;
    if (!repeat && !inside)
        return kEntityColor;
    // Eight squares a copy is an even number, so the wrapped checker runs on across the edges of
    // copies without a break.
    if (!texture.image) {
        c = {frac(c.u), frac(c.v)};
        return missingImage(c);
    }
    return texture.image->sample(c.u, c.v, repeat, level);
}

} // namespace

std::span<const TextureType> textureTypes() { return kTypes; }

// The exact pass comes first, so a correctly written name needs no trimming or case folding. The
// reference points into the static table and never dangles; the fallback relies on "Use Entity
// Color" staying the first row.
const TextureType &textureTypeNamed(std::string_view name)
{
    for (const auto &t : kTypes)
        if (t.name == name)
            return t;
    const std::string_view clean = trimmed(name);
    for (const auto &t : kTypes)
        if (equalIgnoringCase(t.name, clean))
            return t;
    return kTypes[0];
}

bool hasHairlineDetail(TextureKind kind)
{
    // The older image names share K::Image, so they are covered here too.
    switch (kind) {
    case K::Image:
    case K::Grit:
    case K::Granite:
    case K::Checker:
    case K::SolidChecker:
    case K::Tile:
    case K::Brick:
        return true;
    default:
        return false;
    }
}

// Reads type, so type must be set first. Unused components become center 0 and scale 1, which
// leave patternPoint without effect there: Gradient uses one scale value, so a scale of (2, 3, 4)
// is kept as (2, 1, 1).
void Texture::setPlacement(Vec3 patternCenter, Vec3 patternScale)
{
    const auto pick = [](Vec3 v, int count, double unused) {
        return Vec3{count > 0 ? v.x : unused, count > 1 ? v.y : unused, count > 2 ? v.z : unused};
    };
    center = pick(patternCenter, type->centerBoxes, 0);
    scale = pick(patternScale, type->scaleBoxes, 1);
}

int Texture::imageLevelFor(const MappedAt &mappedAt, double stepX, double stepY, double span) const
{
    if (type->kind != K::Image || !image || image->levels.size() < 2)
        return 0;
    // Where a seam of a projection or the object's outline lies between a
    // position and its neighbour, the step looks huge: the smallest found
    // is what counts.
    constexpr int kProbes = 16;  // each way
    // Infinity marks that no probe has given a usable step yet.
    double finest = std::numeric_limits<double>::infinity();
    const auto texelAt = [&](Vec3 mapped) {
        const ImageCoord c = imageCoord(patternPoint(mapped), span);
        return std::array<double, 2>{c.u * image->width, c.v * image->height};
    };
    for (int j = 0; j < kProbes; ++j)
        for (int i = 0; i < kProbes; ++i) {
            // Probes sit in the middles of a 16 by 16 grid over the view, from -0.9375 to 0.9375,
            // so none lies on the view's edge.
            const double x = (i + 0.5) * 2 / kProbes - 1, y = (j + 0.5) * 2 / kProbes - 1;
            const auto here = mappedAt(x, y), right = mappedAt(x + stepX, y), up = mappedAt(x, y + stepY);
            if (!here || !right || !up)
                continue;
            const auto t = texelAt(*here), tr = texelAt(*right), tu = texelAt(*up);
            const double across = std::hypot(tr[0] - t[0], tr[1] - t[1]), upward = std::hypot(tu[0] - t[0], tu[1] - t[1]);
            // Within a probe the longer step counts: 3 texels across and 5 upward make 5. Between
            // probes the smallest wins.
            if (std::isfinite(across) && std::isfinite(upward))
                finest = std::min(finest, std::max(across, upward));
        }
    // With no usable probe, for instance when the object shows at none of them, the full image at
    // level 0 is used.
    return std::isfinite(finest) ? image->levelFor(finest) : 0;
}

Color Texture::colorAt(Vec3 mapped, double span, bool repeat, int imageLevel) const
{
    const Vec3 q = patternPoint(mapped);
    switch (type->kind) {
    case K::EntityColor:
        return kEntityColor;
    case K::SolidColor:
        return colorMap.entry(0);
    case K::Image:
        // A repeat rule stated by the type's name wins over the caller's flag; plain "Image" has
        // none and follows the flag.
        return imageColor(*this, mapped, span, type->repeat.value_or(repeat), imageLevel);
    case K::Gradient:
        return colorMap.at(gradientPattern(q));
    case K::Grit:
        return colorMap.entry(0) * (1 - 0.6 * gritPattern(q));
    case K::Marble:
        return colorMap.at(marblePattern(q, noise));
    case K::Wood:
        return colorMap.at(woodPattern(q, noise));
    case K::Checker:
        return colorMap.entry(checkerPattern(q));
    case K::SolidChecker:
        return colorMap.entry(solidCheckerPattern(q));
    case K::Agate:
        return colorMap.at(agatePattern(q, noise));
    case K::Bozo:
        return colorMap.at(bozoPattern(q, noise));
    case K::Granite:
        return colorMap.at(granitePattern(q, noise.fractal));
    case K::Onion:
        return colorMap.at(onionPattern(q, noise.fractal));
    case K::Tile: {
        // Joints take entry 0, which cellColor never picks, so they keep a map entry of their own.
        const CellPoint c = tilePattern(q);
        return c.joint ? colorMap.entry(0) : cellColor(colorMap, c.cell);
    }
    case K::Brick: {
        const CellPoint c = brickPattern(q);
        return c.joint ? colorMap.entry(0) : cellColor(colorMap, c.cell);
    }
    }
    return kEntityColor;
}

namespace {

// A null result sends the kind through colorAt. Granite does too, although it also reads the
// fractal noise. A kind listed here must give the same colors as its case in colorAt.
const NoisyPattern *noisyPattern(TextureKind kind)
{
    switch (kind) {
    case K::Marble:
        return &kMarble;
    case K::Wood:
        return &kWood;
    case K::Agate:
        return &kAgate;
    case K::Bozo:
        return &kBozo;
    case K::Onion:
        return &kOnion;
    default:
        return nullptr;
    }
}

} // namespace

// out needs room for count colors; a count of 0 writes nothing.
void Texture::colorsAt(const Vec3 *mapped, int count, Color *out, double span, bool repeat, int imageLevel) const
{
    const NoisyPattern *pattern = noisyPattern(type->kind);
    if (!pattern) {
        for (int i = 0; i < count; ++i)
            out[i] = colorAt(mapped[i], span, repeat, imageLevel);
        return;
    }
    constexpr int kChunk = 32;
    // Made once per thread: filling them anew for every call would cost
    // more than the few points of a short run.
    thread_local std::array<Vec3, kChunk> q, at;
    // Plain doubles start uninitialized at no cost, unlike Vec3, whose constructor writes zeros,
    // so this array needs no thread_local.
    std::array<double, kChunk> sums;
    for (int first = 0; first < count; first += kChunk) {
        // The last chunk may be short: 70 points are taken as 32, 32 and 6.
        const int n = std::min(kChunk, count - first);
        for (int i = 0; i < n; ++i) {
            // q is kept beside the noise point because the final value needs both the pattern
            // point and its sum.
            q[i] = patternPoint(mapped[first + i]);
            at[i] = pattern->noisePoint(q[i], noise);
        }
        noise.fractal.sums(at.data(), n, sums.data());
        for (int i = 0; i < n; ++i)
            out[first + i] = colorMap.at(pattern->value(q[i], sums[i], noise));
    }
}

} // namespace vantorel::engine
