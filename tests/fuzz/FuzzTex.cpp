// The .tex reader, both layouts, through a file: whatever loads must save,
// and the saved file must load to the same values.
#include "FuzzSupport.h"

#include "materials/MaterialFile.h"

#include <vantorel/clsMaterial.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace vantorel;

namespace {

// Saved numbers keep fifteen significant digits; shares are saved as
// percentages and read back times 0.01.
bool same(double a, double b)
{
    return a == b || std::fabs(a - b) <= 1e-13 * std::max(std::fabs(a), std::fabs(b)) || std::fabs(a - b) < 1e-300;
}

[[noreturn]] void differs(const char *field, double a, double b)
{
    std::fprintf(stderr, "%s: %.17g loaded, %.17g after saving and loading again\n", field, a, b);
    std::abort();
}

void compare(const clsMaterial &a, const clsMaterial &b)
{
    // A type holding both a comma and a quote of its own cannot be carried
    // by a field of the line; no file the component writes has one.
    const bool uncarried = a.TextureType().contains(QLatin1Char(',')) && a.TextureType().contains(QLatin1Char('"'));
    if (a.TextureType() != b.TextureType() && !uncarried) {
        std::fprintf(stderr, "TextureType: '%s' then '%s'\n", qPrintable(a.TextureType()), qPrintable(b.TextureType()));
        std::abort();
    }
    if (a.imagefilename() != b.imagefilename()) {
        std::fprintf(stderr, "imagefilename: '%s' then '%s'\n", qPrintable(a.imagefilename()), qPrintable(b.imagefilename()));
        std::abort();
    }
    const struct {
        const char *name;
        double (clsMaterial::*get)() const;
    } numbers[] = {{"Ambient", &clsMaterial::Ambient},         {"Diffuse", &clsMaterial::Diffuse},
                   {"Reflected", &clsMaterial::Reflected},     {"PhongCoeff", &clsMaterial::PhongCoeff},
                   {"PhongExp", &clsMaterial::PhongExp},       {"Transparency", &clsMaterial::Transparency},
                   {"Omega", &clsMaterial::Omega},             {"Lambda", &clsMaterial::Lambda},
                   {"Turb", &clsMaterial::Turb}};
    for (const auto &n : numbers)
        if (!same((a.*n.get)(), (b.*n.get)()))
            differs(n.name, (a.*n.get)(), (b.*n.get)());
    if (a.Octaves() != b.Octaves())
        differs("Octaves", a.Octaves(), b.Octaves());
    if (a.Metallic() != b.Metallic())
        differs("Metallic", a.Metallic(), b.Metallic());
    for (int32_t i = 0; i < 3; ++i) {
        if (!same(a.Center(i), b.Center(i)))
            differs("Center", a.Center(i), b.Center(i));
        if (!same(a.TexScale(i), b.TexScale(i)))
            differs("TexScale", a.TexScale(i), b.TexScale(i));
    }
    for (int32_t i = 0; i < 5; ++i) {
        if (!same(a.CMapValue(i), b.CMapValue(i)))
            differs("CMapValue", a.CMapValue(i), b.CMapValue(i));
        if (a.CMapColor(i) != b.CMapColor(i))
            differs("CMapColor", a.CMapColor(i), b.CMapColor(i));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = fuzz::writeFile(QStringLiteral("input.tex"), data, size);
    const QString saved = fuzz::scratch() + QStringLiteral("/saved.tex");
    clsMaterial first;
    MaterialFile::readFile(first, input);
    if (!MaterialFile::writeFile(first, saved))
        std::abort();
    clsMaterial second;
    MaterialFile::readFile(second, saved);
    compare(first, second);
    return 0;
}
