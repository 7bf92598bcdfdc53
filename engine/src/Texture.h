// The texture types a material can name and the color a texture gives at a
// mapped point.
#pragma once

#include "ColorMap.h"
#include "ImageFile.h"
#include "Mapping.h"
#include "Patterns.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace vantorel::engine {

enum class TextureKind {
    EntityColor, SolidColor, Image, Gradient, Grit, Marble, Wood, Checker,
    SolidChecker, Agate, Bozo, Granite, Onion, Tile, Brick
};

// One name a material file may carry. The five older image names draw as
// "Image" with the projection and repeat rule that the name itself states.
struct TextureType {
    std::string_view name;
    TextureKind kind;
    int centerBoxes;  // how many pattern center values the type uses (x, y, z)
    int scaleBoxes;   // how many pattern scale values it uses
    std::optional<Projection> projection;  // forced by an older image name
    std::optional<bool> repeat;            // forced by an older image name
};

// The fifteen current types in the editor's order, then the older names.
std::span<const TextureType> textureTypes();
// The type of a name (exact, or ignoring case and surrounding blanks);
// "Use Entity Color" for anything unknown.
const TextureType &textureTypeNamed(std::string_view name);

// Whether the type draws details that can be thinner than a pixel of a
// preview however smooth the rest is: joints, grains and crystals, the crossings of
// squares seen at a slant, the fine print of a photo. Such a detail can
// pass between the corners of a pixel unseen, so these pictures take every
// sample of every pixel.
bool hasHairlineDetail(TextureKind kind);

// The gray that stands for the entity's own color.
inline constexpr Color kEntityColor = Color::gray(0.55);

struct Texture {
    const TextureType *type = &textureTypeNamed("Use Entity Color");
    Vec3 center;           // pattern center, only the components the type uses
    Vec3 scale{1, 1, 1};   // pattern scale, likewise; nonzero
    NoiseSettings noise;
    ColorMap colorMap;
    std::shared_ptr<const ImageData> image;  // nullptr: draw the "missing" checker
    ImageProblem imageProblem = ImageProblem::None;  // why an image type has no image

    // Keeps only the center and scale components the type uses; the others
    // are whatever an earlier type left in the material.
    void setPlacement(Vec3 patternCenter, Vec3 patternScale);

    // The color at a mapped point. span is the size of one image copy;
    // repeat says whether images repeat beyond it (the tile flag);
    // imageLevel is the image's level to look in (see imageLevelFor).
    Color colorAt(Vec3 mapped, double span, bool repeat, int imageLevel = 0) const;
    // colorAt at each of count mapped points: the same colors, with the
    // noise of the patterns that take one fractal sum taken for several
    // points at once.
    void colorsAt(const Vec3 *mapped, int count, Color *out, double span, bool repeat, int imageLevel = 0) const;
    // The level of the image a picture draws with: found from where the
    // object shows a few view positions and their neighbours one sample
    // (step, in view units) to the right and up, so that its texels are no
    // larger than the samples where the picture needs the finest detail.
    // mappedAt gives the mapped point the object shows at a view position
    // (x, y in [-1, 1], y up), or nothing where it shows no object.
    using MappedAt = std::function<std::optional<Vec3>(double x, double y)>;
    int imageLevelFor(const MappedAt &mappedAt, double stepX, double stepY, double span) const;
    // The pattern-space point of a mapped point.
    Vec3 patternPoint(Vec3 mapped) const { return (mapped - center) / scale; }
};

} // namespace vantorel::engine
