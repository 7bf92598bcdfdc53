// Writes the sample material library (data/Textures) with the component's
// own material writer, or checks that the committed library is what this
// program writes.
//
//     vantorel_make_sample_library write <data folder>
//     vantorel_make_sample_library check <data folder>
#include <vantorel/clsMaterial.h>

#include "frame/ComponentFolder.h"
#include "materials/LibraryEntryPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace vantorel;

namespace {

// Turns a table of material descriptions into material files through clsMaterial, and draws the
// one picture they need in code. Writing points the component folder at a data folder, empties the
// library there and saves the entries in turn; checking runs the same writing into a temporary
// folder and compares the result with the given library. The component folder must be set before a
// library path is asked for, as the paths follow from it. main picks the mode and turns the result
// into an exit code. Colors are packed with red lowest: rgb(1, 2, 3) is 1 + 512 + 196608 = 197121.
constexpr int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Filled by position in the constants and the table below, so the order of the fields is part of
// the data: swapping two doubles would still compile and silently change the materials.
struct Finish {
    double ambient = 0.25, diffuse = 0.7, reflected = 0, phongCoeff = 0.25, phongExp = 75, transparency = 0;
    int32_t metallic = 0;
};

// Table entries fill this by position, and fields left off the end keep the defaults here. Gray
// Granite stops after its scale of 1.5, so it gets turbulence 1, center 0, six octaves and no
// image. A new field belongs at the end.
struct Sample {
    const char *name; // folder\file, without ".tex"
    const char *type;
    Finish finish;
    // An entry that stops before this field gets this gray ramp, as Entity Color Plastic does.
    // Empty braces, as in Cloudy Sky Photo, give five zeros instead, and a shorter list is padded
    // with zeros, which is why the checkers spell out their unused grays.
    std::array<int32_t, 5> colors{0, 0x404040, 0x808080, 0xBFBFBF, 0xFFFFFF};
    // Position i belongs to color i; the table's lists rise from 0 to 1.
    std::array<double, 5> positions{0, 0.25, 0.5, 0.75, 1};
    // One factor for all three axes; writeLibrary copies it to each.
    double scale = 1;
    double turbulence = 1;
    std::array<double, 3> center{0, 0, 0};
    int32_t octaves = 6;
    // Named relative to the library, with a backslash like the material names.
    const char *image = "";
};

// Finishes shared by several materials.
constexpr Finish matte{0.3, 0.8, 0, 0.05, 10, 0, 0};
constexpr Finish satin{0.25, 0.7, 0, 0.3, 40, 0, 0};
constexpr Finish polished{0.2, 0.6, 0.12, 0.5, 90, 0, 0};
constexpr Finish glossy{0.2, 0.65, 0.05, 0.7, 120, 0, 0};
constexpr Finish metal{0.15, 0.45, 0.35, 0.8, 60, 0, 1};
constexpr Finish glass{0.05, 0.25, 0.15, 0.9, 200, 0.7, 0};

// A color map with one color (the solid types use entry 0).
constexpr std::array<int32_t, 5> solid(int32_t c) { return {c, c, c, c, c}; }

// Names must differ, since the file path follows from the name alone: a duplicate would share a
// path, and the existence test after saving would still pass. After a change here the check fails
// until the library is written again.
const std::vector<Sample> samples = {
    // Woods: rings from light early wood to dark late wood.
    {"Woods\\Oak", "Wood", satin, {rgb(196, 150, 96), rgb(182, 134, 82), rgb(160, 112, 64), rgb(124, 82, 44), rgb(196, 150, 96)}, {0, 0.45, 0.7, 0.88, 1}, 0.3, 0.8},
    {"Woods\\Walnut", "Wood", satin, {rgb(120, 80, 52), rgb(104, 68, 42), rgb(86, 54, 32), rgb(58, 36, 22), rgb(120, 80, 52)}, {0, 0.4, 0.7, 0.9, 1}, 0.25, 1.1},
    {"Woods\\Cherry", "Wood", polished, {rgb(170, 86, 56), rgb(156, 74, 46), rgb(138, 62, 38), rgb(104, 44, 28), rgb(170, 86, 56)}, {0, 0.5, 0.75, 0.9, 1}, 0.3, 0.7},
    {"Woods\\Pine", "Wood", matte, {rgb(228, 196, 140), rgb(220, 184, 124), rgb(206, 164, 100), rgb(170, 120, 66), rgb(228, 196, 140)}, {0, 0.55, 0.78, 0.9, 1}, 0.35, 0.6},
    {"Woods\\Maple", "Wood", glossy, {rgb(232, 206, 160), rgb(224, 196, 148), rgb(212, 180, 130), rgb(190, 154, 106), rgb(232, 206, 160)}, {0, 0.5, 0.8, 0.93, 1}, 0.4, 0.5},

    // Stones.
    {"Stones\\White Marble", "Marble", polished, {rgb(236, 234, 228), rgb(222, 220, 214), rgb(180, 178, 176), rgb(90, 90, 96), rgb(40, 40, 46)}, {0, 0.5, 0.8, 0.93, 1}, 0.9, 1.6},
    {"Stones\\Green Marble", "Marble", polished, {rgb(30, 70, 50), rgb(40, 96, 66), rgb(70, 130, 96), rgb(170, 200, 180), rgb(235, 240, 230)}, {0, 0.45, 0.75, 0.92, 1}, 0.8, 1.8},
    {"Stones\\Black Marble", "Marble", polished, {rgb(24, 24, 28), rgb(34, 34, 38), rgb(60, 60, 64), rgb(170, 170, 170), rgb(235, 235, 230)}, {0, 0.6, 0.85, 0.95, 1}, 0.9, 1.4},
    {"Stones\\Gray Granite", "Granite", polished, {rgb(200, 200, 196), rgb(170, 170, 168), rgb(120, 120, 122), rgb(60, 60, 64), rgb(20, 20, 22)}, {0, 0.35, 0.6, 0.85, 1}, 1.5},
    {"Stones\\Red Granite", "Granite", polished, {rgb(205, 170, 165), rgb(180, 120, 110), rgb(140, 80, 72), rgb(50, 45, 48), rgb(20, 18, 20)}, {0, 0.35, 0.6, 0.85, 1}, 1.5},
    {"Stones\\Sandstone", "Grit", matte, solid(rgb(205, 185, 150))},
    {"Stones\\Banded Agate", "Agate", polished, {rgb(120, 50, 30), rgb(190, 110, 60), rgb(235, 200, 160), rgb(170, 80, 50), rgb(250, 235, 210)}, {0, 0.3, 0.55, 0.8, 1}},
    {"Stones\\Onyx", "Onion", polished, {rgb(240, 236, 220), rgb(200, 180, 140), rgb(120, 96, 70), rgb(200, 180, 140), rgb(240, 236, 220)}, {0, 0.25, 0.5, 0.75, 1}, 0.6, 1, {0.9, -1.2, 1.1}},
    {"Stones\\Slate", "Bozo", matte, {rgb(60, 66, 74), rgb(72, 78, 86), rgb(84, 90, 98), rgb(96, 100, 106), rgb(110, 114, 118)}, {0, 0.25, 0.5, 0.75, 1}, 1.2},

    // Metals: metallic highlights, much reflection.
    {"Metals\\Brushed Steel", "Grit", {0.15, 0.5, 0.25, 0.7, 30, 0, 1}, solid(rgb(176, 180, 186))},
    {"Metals\\Gold", "Solid Color", metal, solid(rgb(212, 175, 55))},
    {"Metals\\Copper", "Solid Color", metal, solid(rgb(184, 115, 51))},
    {"Metals\\Brass", "Solid Color", metal, solid(rgb(181, 166, 66))},
    {"Metals\\Chrome", "Solid Color", {0.1, 0.2, 0.7, 0.9, 200, 0, 1}, solid(rgb(230, 232, 236))},
    {"Metals\\Rusty Iron", "Bozo", {0.25, 0.75, 0, 0.1, 15, 0, 1}, {rgb(90, 40, 20), rgb(130, 60, 25), rgb(160, 85, 40), rgb(80, 70, 66), rgb(60, 56, 54)}, {0, 0.3, 0.55, 0.8, 1}, 0.8},

    // Plastics.
    {"Plastics\\Red Plastic", "Solid Color", glossy, solid(rgb(200, 30, 30))},
    {"Plastics\\White Plastic", "Solid Color", glossy, solid(rgb(240, 240, 236))},
    {"Plastics\\Blue Plastic", "Solid Color", glossy, solid(rgb(40, 80, 170))},
    {"Plastics\\Black Rubber", "Solid Color", {0.25, 0.75, 0, 0.05, 8, 0, 0}, solid(rgb(28, 28, 30))},
    {"Plastics\\Flecked Plastic", "Grit", glossy, solid(rgb(220, 220, 210))},
    {"Plastics\\Entity Color Plastic", "Use Entity Color", glossy},

    // Glass: mostly transparent, sharp highlights.
    {"Glass\\Clear Glass", "Solid Color", glass, solid(rgb(245, 250, 250))},
    {"Glass\\Green Tinted Glass", "Solid Color", glass, solid(rgb(120, 190, 140))},
    {"Glass\\Blue Tinted Glass", "Solid Color", glass, solid(rgb(110, 150, 210))},
    {"Glass\\Frosted Glass", "Grit", {0.15, 0.4, 0.05, 0.4, 40, 0.6, 0}, solid(rgb(235, 240, 242))},

    // Fabrics: no reflection, faint highlights.
    {"Fabrics\\Denim", "Grit", matte, solid(rgb(60, 80, 120))},
    {"Fabrics\\Camouflage", "Bozo", matte, {rgb(70, 80, 40), rgb(90, 100, 50), rgb(120, 110, 70), rgb(60, 50, 30), rgb(40, 44, 30)}, {0, 0.3, 0.55, 0.8, 1}, 0.7},
    {"Fabrics\\Gingham", "Checker", matte, {rgb(245, 245, 240), rgb(200, 40, 50), 0x808080, 0xBFBFBF, 0xFFFFFF}, {0, 0.25, 0.5, 0.75, 1}, 0.25},
    {"Fabrics\\Picnic Check", "Solid Checker", matte, {rgb(220, 60, 50), rgb(245, 235, 210), 0x808080, 0xBFBFBF, 0xFFFFFF}, {0, 0.25, 0.5, 0.75, 1}, 0.5},
    {"Fabrics\\Green Felt", "Solid Color", {0.3, 0.8, 0, 0.02, 5, 0, 0}, solid(rgb(30, 110, 60))},

    // Ceramics.
    {"Ceramics\\Checker Tiles", "Checker", polished, {rgb(235, 235, 230), rgb(40, 40, 45), 0x808080, 0xBFBFBF, 0xFFFFFF}, {0, 0.25, 0.5, 0.75, 1}, 0.6},
    {"Ceramics\\White Wall Tiles", "Tile", glossy, {rgb(190, 190, 185), rgb(240, 240, 236), rgb(236, 236, 232), rgb(244, 244, 240), rgb(232, 232, 228)}, {0, 0.25, 0.5, 0.75, 1}, 0.7},
    {"Ceramics\\Blue Mosaic", "Tile", glossy, {rgb(230, 228, 220), rgb(40, 90, 150), rgb(60, 120, 180), rgb(235, 235, 240), rgb(90, 150, 200)}, {0, 0.25, 0.5, 0.75, 1}, 0.4},
    {"Ceramics\\Red Brick", "Brick", matte, {rgb(200, 195, 185), rgb(150, 55, 40), rgb(170, 70, 45), rgb(130, 45, 35), rgb(185, 90, 60)}},
    {"Ceramics\\Yellow Brick", "Brick", matte, {rgb(190, 188, 180), rgb(210, 180, 110), rgb(196, 164, 96), rgb(220, 196, 130), rgb(180, 150, 86)}},
    {"Ceramics\\Terracotta", "Grit", matte, solid(rgb(190, 100, 60))},

    // Backgrounds: seen behind the scene, so no highlights.
    {"Backgrounds\\Blue Sky", "Gradient", {1, 0, 0, 0, 1, 0, 0}, {rgb(20, 60, 150), rgb(50, 110, 200), rgb(120, 180, 235), rgb(200, 225, 245), rgb(235, 240, 245)}, {0, 0.25, 0.5, 0.75, 1}, 4},
    {"Backgrounds\\Sunset", "Gradient", {1, 0, 0, 0, 1, 0, 0}, {rgb(30, 20, 60), rgb(110, 40, 90), rgb(220, 90, 60), rgb(250, 170, 80), rgb(255, 230, 160)}, {0, 0.25, 0.5, 0.75, 1}, 4},
    {"Backgrounds\\Cloudy Sky Photo", "Image", {1, 0, 0, 0, 1, 0, 0}, {}, {0, 0.25, 0.5, 0.75, 1}, 1, 1, {0, 0, 0}, 6, "Backgrounds\\Clouds.png"},
};

// The picture of the image background: a sky with soft clouds.
QImage cloudsPicture()
{
    // A new QImage holds undefined pixels; the loops below set all of them.
    QImage image(256, 128, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Runs from 0 in the top row to 1 in the bottom one; 127 is the height less one and
            // must change with it.
            const double t = y / 127.0;
            double cloud = 0;
            // Four waves, finer and weaker as k grows (weights 1, 1/2, 1/3, 1/4). The added phases
            // keep them from all being zero along the top and left edges.
            for (int k = 1; k <= 4; ++k)
                cloud += std::sin(x * 0.05 * k + k * 1.7) * std::sin(y * 0.09 * k + k * 0.6) / k;
            // Cloud cover from 0 to 1. Sums up to about 0.11 leave clear sky, those from about
            // 1.22 are full cloud, and 0.5 gives 0.35.
            const double c = std::clamp(cloud * 0.9 - 0.1, 0.0, 1.0);
            // Blends the sky's vertical gradient with the cloud color. In the top row a cover of
            // 0.35 gives red 40 * 0.65 + 245 * 0.35 = 111.75, cut to 111. Both ends lie within 0
            // to 255, so the blend needs no clamping.
            const double r = (40 + 160 * t) * (1 - c) + 245 * c;
            const double g = (90 + 130 * t) * (1 - c) + 245 * c;
            const double b = (190 + 55 * t) * (1 - c) + 250 * c;
            image.setPixel(x, y, qRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
        }
    }
    return image;
}

// Stops with false at the first material whose file is not there after saving; the files written
// before it stay, and the previous library is already gone.
bool writeLibrary(const QString &dataFolder)
{
    // Has to come first: libraryEntryPath takes no folder, so this decides which library is
    // deleted and rewritten below. In a check it is the temporary one.
    setComponentFolder(dataFolder);
    const QString library = libraryEntryPath(QString());
    // Without this, files of materials dropped from the table would linger and the file lists
    // would no longer match in a check.
    QDir(library).removeRecursively();
    for (const Sample &s : samples) {
        clsMaterial m;
        m.settexturepreset(QString::fromUtf8(s.name));
        // Makes the category folder, such as Woods, before the save; mkpath also succeeds when it
        // already exists.
        QDir().mkpath(QFileInfo(libraryEntryPath(m.texturepreset())).absolutePath());
        m.setTextureType(QString::fromUtf8(s.type));
        m.setimagefilename(QString::fromUtf8(s.image));
        m.setAmbient(s.finish.ambient);
        m.setDiffuse(s.finish.diffuse);
        m.setReflected(s.finish.reflected);
        m.setPhongCoeff(s.finish.phongCoeff);
        m.setPhongExp(s.finish.phongExp);
        m.setTransparency(s.finish.transparency);
        m.setMetallic(s.finish.metallic);
        m.setOctaves(s.octaves);
        m.setTurb(s.turbulence);
        for (int i = 0; i < 3; ++i) {
            m.setCenter(i, s.center[i]);
            m.setTexScale(i, s.scale);
        }
        for (int i = 0; i < 5; ++i) {
            m.setCMapValue(i, s.positions[i]);
            m.setCMapColor(i, s.colors[i]);
        }
        m.save(false);
        // The file's presence is the test of success. It means something only because the library
        // was emptied first, so an older file cannot stand in for a failed save.
        if (!QFileInfo::exists(libraryEntryPath(m.texturepreset()))) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(m.texturepreset()));
            return false;
        }
    }
    // The name must match the image of the Cloudy Sky Photo entry. QImage::save makes no folders;
    // Backgrounds exists by now because the loop made it for its materials.
    return cloudsPicture().save(libraryEntryPath(QStringLiteral("Backgrounds\\Clouds.png")));
}

// Paths relative to folder, so that lists from two places can be compared. Sorted, since
// QDirIterator promises no order; a missing folder gives an empty list.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Empty folders and hidden files are not listed, so they do not count as differences.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Read without text translation, so line endings count in the comparison. A file that cannot be
// opened gives the same empty result as an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The committed library must be exactly what this program writes; pictures
// are compared by presence only, as their bytes depend on the zlib in use.
bool checkLibrary(const QString &dataFolder)
{
    // Deletes itself on leaving the function, whichever return is taken.
    QTemporaryDir scratch;
    if (!writeLibrary(scratch.path()))
        return false;
    const QString fresh = scratch.path() + QStringLiteral("/Textures");
    // Built from dataFolder because libraryEntryPath now leads into the temporary folder.
    const QString committed = dataFolder + QStringLiteral("/Textures");
    bool same = filesBelow(fresh) == filesBelow(committed);
    // Goes on after a mismatch, so that one run names all differing materials.
    if (!same)
        std::fprintf(stderr, "the files of %s differ from the generated ones\n", qPrintable(committed));
    for (const QString &file : filesBelow(fresh)) {
        if (!file.endsWith(QStringLiteral(".tex")))
            continue;
        // A material missing from the committed side reads as empty, so it is named here besides
        // failing the list comparison.
        if (contents(fresh + QLatin1Char('/') + file) != contents(committed + QLatin1Char('/') + file)) {
            std::fprintf(stderr, "%s differs from the generated file\n", qPrintable(file));
            same = false;
        }
    }
    if (!same)
        std::fprintf(stderr, "regenerate with: cmake --build <build> --target vantorel_sample_library\n");
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    // The count is tested first, so argv[1] is read only when it was given. Wrong usage exits with
    // 2, a failed write or check with 1.
    if (argc != 3 || (qstrcmp(argv[1], "write") != 0 && qstrcmp(argv[1], "check") != 0)) {
        std::fprintf(stderr, "usage: %s write|check <data folder>\n", argv[0]);
        return 2;
    }
    const QString dataFolder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    // The usage test let only two words through, so anything but write is check.
    const bool ok = qstrcmp(argv[1], "write") == 0 ? writeLibrary(dataFolder) : checkLibrary(dataFolder);
    return ok ? 0 : 1;
}
