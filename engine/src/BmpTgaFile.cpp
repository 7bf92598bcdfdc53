// BMP and TGA through stb_image, built with only these two formats
// (StbImage.cpp).
#include "ImageDecoders.h"

#include <stb/stb_image.h>

namespace vantorel::engine {

namespace {

struct StbFree {
    void operator()(unsigned char *p) const { stbi_image_free(p); }
};

// stb_image holds the whole picture in the file's own layout, at most four
// bytes a pixel (96 MB); both formats decode at a few nanoseconds a pixel.
constexpr long long kMaxStbPixels = 24LL * 1024 * 1024;

} // namespace

ImageLoad readBmpOrTga(FILE *file)
{
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_file(file, &width, &height, &channels) || width <= 0 || height <= 0)
        return refused(ImageProblem::Unreadable);
    if (!withinBudget(width, height) || static_cast<long long>(width) * height > kMaxStbPixels)
        return refused(ImageProblem::TooLarge);
    // Read as the file has it (gray, gray and alpha, RGB or RGBA): asking
    // stb_image for RGBA would have it hold a converted copy as well.
    const std::unique_ptr<unsigned char, StbFree> pixels(stbi_load_from_file(file, &width, &height, &channels, 0));
    if (!pixels || channels < 1 || channels > 4)
        return refused(ImageProblem::Unreadable);
    BoxShrinker shrinker(width, height);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        const uint8_t *source = pixels.get() + static_cast<size_t>(y) * width * channels;
        for (int x = 0; x < width; ++x, source += channels) {
            uint8_t *px = &row[static_cast<size_t>(x) * 4];
            const bool gray = channels < 3;
            px[0] = source[0];
            px[1] = gray ? source[0] : source[1];
            px[2] = gray ? source[0] : source[2];
            px[3] = channels == 2 ? source[1] : channels == 4 ? source[3] : 255;
        }
        shrinker.addRow(row.data());
    }
    return decoded(shrinker.finish());
}

} // namespace vantorel::engine
