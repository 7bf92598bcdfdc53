// BMP and TGA through stb_image, built with only these two formats
// (StbImage.cpp).
#include "ImageDecoders.h"

#include <stb/stb_image.h>

namespace vantorel::engine {

namespace {

struct StbFree {
    void operator()(unsigned char *p) const { stbi_image_free(p); }
};

} // namespace

std::shared_ptr<ImageData> readBmpOrTga(FILE *file)
{
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, StbFree> pixels;
    if (stbi_info_from_file(file, &width, &height, &channels) && withinBudget(width, height))
        pixels.reset(stbi_load_from_file(file, &width, &height, &channels, 4));
    if (!pixels)
        return nullptr;
    BoxShrinker shrinker(width, height);
    for (int y = 0; y < height; ++y)
        shrinker.addRow(pixels.get() + static_cast<size_t>(y) * width * 4);
    return shrinker.finish();
}

} // namespace vantorel::engine
