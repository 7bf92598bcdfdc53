// TIFF through libtiff.
#include "ImageDecoders.h"

#include <tiffio.h>

namespace vantorel::engine {

namespace {

int quietHandler(TIFF *, void *, const char *, const char *, va_list) { return 1; }

} // namespace

std::shared_ptr<ImageData> readTiff(const std::string &path)
{
    // Errors go nowhere: a preview of a broken file simply shows "missing".
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions *)> options(TIFFOpenOptionsAlloc(),
                                                                           TIFFOpenOptionsFree);
    if (!options)
        return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), quietHandler, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), quietHandler, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxImagePixels * 4);
    std::unique_ptr<TIFF, void (*)(TIFF *)> tiff(TIFFOpenExt(path.c_str(), "r", options.get()), TIFFClose);
    if (!tiff)
        return nullptr;
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) ||
        !withinBudget(width, height))
        return nullptr;
    std::vector<uint32_t> raster(static_cast<size_t>(width) * height);
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 0))
        return nullptr;
    BoxShrinker shrinker(static_cast<int>(width), static_cast<int>(height));
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t *source = &raster[static_cast<size_t>(y) * width];
        for (uint32_t x = 0; x < width; ++x) {
            row[x * 4 + 0] = static_cast<uint8_t>(TIFFGetR(source[x]));
            row[x * 4 + 1] = static_cast<uint8_t>(TIFFGetG(source[x]));
            row[x * 4 + 2] = static_cast<uint8_t>(TIFFGetB(source[x]));
            row[x * 4 + 3] = static_cast<uint8_t>(TIFFGetA(source[x]));
        }
        shrinker.addRow(row.data());
    }
    return shrinker.finish();
}

} // namespace vantorel::engine
