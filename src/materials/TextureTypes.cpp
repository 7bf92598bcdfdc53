/*
 * Holds a constant table that ties a texture type's internal name to its string table entry and to
 * the parameters it uses. Lookups by internal name or by shown text scan the table and return
 * pointers into it, so callers compare and keep pointers without owning anything.
 */
#include "materials/TextureTypes.h"

#include "frame/strings/Strings.h"

#include <array>

namespace vantorel {

namespace {

using S = StringTable;

constexpr PatternLayout Plain{};
constexpr PatternLayout OneColor{.patternColors = 1};
// The values are positional, in the field order of PatternLayout: three center and three scale
// boxes, color map on, image file off, the four noise parameters on, no pattern colors. A field
// inserted in the middle of that struct would shift them.
constexpr PatternLayout Noise{3, 3, true, false, true, true, true, true, 0};
constexpr PatternLayout NoiseWithoutTurbulence{3, 3, true, false, true, true, true, false, 0};
constexpr PatternLayout Tiled{3, 3, true, false, false, false, false, false, 0};

// The one table of what each type shows.
const std::array<TextureType, 15> types{{
    {"Use Entity Color", &S::useEntityColor, Plain},
    {"Solid Color", &S::solidColor, OneColor},
    {"Image", &S::image, {.centerBoxes = 3, .scaleBoxes = 2, .imageFile = true}},
    {"Gradient", &S::gradient, {.centerBoxes = 3, .scaleBoxes = 1, .colorMap = true}},
    {"Grit", &S::grit, OneColor},
    {"Marble", &S::marble, Noise},
    {"Wood", &S::wood, Noise},
    {"Checker", &S::checker, {.centerBoxes = 3, .scaleBoxes = 2, .patternColors = 2}},
    {"Solid Checker", &S::solidChecker, {.centerBoxes = 3, .scaleBoxes = 3, .patternColors = 2}},
    {"Agate", &S::agate, Noise},
    {"Bozo", &S::bozo, Noise},
    {"Granite", &S::granite, NoiseWithoutTurbulence},
    {"Onion", &S::onion, NoiseWithoutTurbulence},
    {"Tile", &S::tile, Tiled},
    {"Brick", &S::brick, Tiled},
}};

// Image types of older files; the editor shows and saves them as "Image".
constexpr std::array<const char *, 5> olderImageNames{
    "Cylindrical Image", "Spherical Image", "Image No Repeat", "Cylindrical Image No Repeat",
    "Spherical Image No Repeat"};

// The result is dereferenced unchecked, so name must be an internal name of the table or one of
// the older image names.
const TextureType &typeCalled(const char *name)
{
    return *textureTypeNamed(QString::fromLatin1(name));
}

} // namespace

std::span<const TextureType> textureTypes() { return types; }

const TextureType *textureTypeNamed(const QString &name)
{
    for (const TextureType &type : types)
        if (name == QLatin1String(type.name))
            return &type;
    // The table is searched first; the second call ends there because "Image" is one of its
    // entries.
    for (const char *older : olderImageNames)
        if (name == QLatin1String(older))
            return textureTypeNamed(QStringLiteral("Image"));
    return nullptr;
}

const TextureType *textureTypeShownAs(const QString &text)
{
    // Compares with the string table in use now, so text must come from the same language.
    for (const TextureType &type : types)
        if (text == strings().*type.entry)
            return &type;
    return nullptr;
}

QList<const TextureType *> offeredTextureTypes(bool light, bool background)
{
    if (!light) {
        QList<const TextureType *> all;
        for (const TextureType &type : types)
            all.append(&type);
        return all;
    }
    // background counts only together with light; without light the full list has already been
    // returned.
    if (background)
        return {&typeCalled("Solid Color"), &typeCalled("Image"), &typeCalled("Gradient")};
    return {&typeCalled("Use Entity Color")};
}

} // namespace vantorel
