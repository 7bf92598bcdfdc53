// The preview engine's previewMaterial with all 37 fields from the input.
// The image file names a temporary file that holds the rest of the input,
// so every image decoder is reached. The picture must have the size the
// size rule makes of the request.
#include "FuzzSupport.h"

#include "Request.h"

#include <vantorel/engine.h>

#include <array>
#include <cstdlib>

extern "C" vtl_picture *previewMaterial(intptr_t, intptr_t, const char *, int32_t, int32_t, const double *,
                                        const double *, const double *, double, double, int32_t, int32_t, int32_t,
                                        int32_t, const char *, const char *, const char *, double, double, double,
                                        double, double, double, int32_t, double, double, double, double, double,
                                        double, double, double, int32_t, double, const double *, const int32_t *,
                                        double);

namespace {

const char *const kScenes[] = {"sphere", "cube", "plane", "background", "material only"};
const char *const kTypes[] = {"Use Entity Color", "Solid Color", "Image", "Gradient", "Grit", "Marble", "Wood",
                              "Checker", "Solid Checker", "Agate", "Bozo", "Granite", "Onion", "Tile", "Brick",
                              "Cylindrical Image", "Spherical Image", "Image No Repeat",
                              "Cylindrical Image No Repeat", "Spherical Image No Repeat"};

// A name from the list, or (for the values past it) text from the input.
std::string pick(fuzz::Bytes &bytes, const char *const *names, size_t count)
{
    const uint8_t choice = bytes.byte();
    return choice < count ? std::string(names[choice]) : bytes.text(24);
}

// A small picture nearly always: a large one takes long to draw, and the
// size rule's corners are few. One input in 64 passes any size at all.
intptr_t targetSize(fuzz::Bytes &bytes)
{
    const uint8_t mode = bytes.byte();
    if (mode < 4)
        return bytes.take<intptr_t>();
    return 1 + bytes.byte() % 48 + 65536 * (bytes.byte() % 49);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Bytes bytes(data, size);
    const intptr_t target = targetSize(bytes);
    const std::string scene = pick(bytes, kScenes, std::size(kScenes));
    const int32_t projection = bytes.take<int32_t>(), normalType = bytes.take<int32_t>();
    const uint8_t present = bytes.byte();  // which arrays are passed at all
    std::array<double, 3> normal{}, center{}, scale{};
    for (auto *a : {&normal, &center, &scale})
        for (double &v : *a)
            v = bytes.take<double>();
    const double rotation = bytes.take<double>(), skew = bytes.take<double>();
    const int32_t fit = bytes.take<int32_t>(), aspect = bytes.take<int32_t>(), tile = bytes.take<int32_t>(),
                  autoCenter = bytes.take<int32_t>();
    const std::string materialFile = bytes.text(16);
    const std::string type = pick(bytes, kTypes, std::size(kTypes));
    std::array<double, 6> finish{};
    for (double &v : finish)
        v = bytes.take<double>();
    const int32_t metallic = bytes.take<int32_t>();
    std::array<double, 6> pattern{};
    for (double &v : pattern)
        v = bytes.take<double>();
    const double lacunarity = bytes.take<double>(), omega = bytes.take<double>();
    const int32_t octaves = bytes.take<int32_t>();
    const double turbulence = bytes.take<double>();
    std::array<double, 5> positions{};
    std::array<int32_t, 5> colors{};
    for (double &v : positions)
        v = bytes.take<double>();
    for (int32_t &c : colors)
        c = bytes.take<int32_t>();
    const double light = bytes.take<double>();
    const std::string image =
        fuzz::writeFile(QStringLiteral("image"), bytes.rest(), bytes.restSize()).toStdString();

    vtl_picture *picture = previewMaterial(
        0, target, (present & 64) ? nullptr : scene.c_str(), projection, normalType, (present & 1) ? normal.data() : nullptr,
        (present & 2) ? center.data() : nullptr, (present & 4) ? scale.data() : nullptr, rotation, skew, fit, aspect,
        tile, autoCenter, materialFile.c_str(), (present & 128) ? nullptr : type.c_str(),
        (present & 32) ? nullptr : image.c_str(), finish[0], finish[1], finish[2], finish[3], finish[4], finish[5],
        metallic, pattern[0], pattern[1], pattern[2], pattern[3], pattern[4], pattern[5], lacunarity, omega, octaves,
        turbulence, (present & 8) ? nullptr : positions.data(), (present & 16) ? nullptr : colors.data(), light);
    if (!picture)
        return 0;
    const vantorel::engine::PictureSize expected = vantorel::engine::pictureSize(target);
    if (picture->width != expected.width || picture->height != expected.height || !picture->argb ||
        picture->width < 1 || picture->height < 1 || picture->width > 1024 || picture->height > 1024)
        std::abort();
    picture->release(picture);
    return 0;
}
