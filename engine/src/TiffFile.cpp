// TIFF through libtiff.
#include "ImageDecoders.h"

#include <tiffio.h>

namespace vantorel::engine {

namespace {

// Returning nonzero tells libtiff that the message is dealt with, so it does not go on to the
// global handler.
int quietHandler(TIFF *, void *, const char *, const char *, va_list) { return 1; }

// The whole picture is read at once, four bytes a pixel, beside what
// libtiff holds of one strip or tile: at most 64 MB and as much again.
constexpr long long kMaxTiffPixels = 16LL * 1024 * 1024;
constexpr long long kMaxTiffBuffer = 64LL * 1024 * 1024;
// 64 MB of pixels and 64 MB of buffer meet this bound exactly; raising either constant alone stops
// the build.
static_assert(kMaxTiffPixels * 4 + kMaxTiffBuffer <= 128LL * 1024 * 1024);

} // namespace

ImageLoad readTiff(const std::string &path)
{
    // Errors go nowhere: a preview of a broken file simply shows "missing".
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions *)> options(TIFFOpenOptionsAlloc(),
                                                                           TIFFOpenOptionsFree);
    if (!options)
        return refused(ImageProblem::Unreadable);
    // The handlers and the limit go into the options before the file is opened, since opening
    // already parses the file and can report errors.
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), quietHandler, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), quietHandler, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxTiffBuffer);
    std::unique_ptr<TIFF, void (*)(TIFF *)> tiff(TIFFOpenExt(path.c_str(), "r", options.get()), TIFFClose);
    if (!tiff)
        return refused(ImageProblem::Unreadable);
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) ||
        width == 0 || height == 0)
        return refused(ImageProblem::Unreadable);
    // Checked before the raster is allocated. The product is widened first: 65536 x 65536 would
    // wrap to 0 in 32 bits.
    if (!withinBudget(width, height) || static_cast<long long>(width) * height > kMaxTiffPixels)
        return refused(ImageProblem::TooLarge);
    std::vector<uint32_t> raster(static_cast<size_t>(width) * height);
    // Top-left orientation makes row 0 the top row, the order in which the loop below feeds the
    // shrinker. The final 0 asks libtiff to carry on after a read error instead of stopping at the
    // first.
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 0))
        return refused(ImageProblem::Unreadable);
    BoxShrinker shrinker(static_cast<int>(width), static_cast<int>(height));
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t *source = &raster[static_cast<size_t>(y) * width];
        for (uint32_t x = 0; x < width; ++x) {
            // libtiff packs a pixel into one 32-bit word; its macros take the channels out by
            // shifts, so the RGBA byte order in row does not depend on the machine.
            row[x * 4 + 0] = static_cast<uint8_t>(TIFFGetR(source[x]));
            row[x * 4 + 1] = static_cast<uint8_t>(TIFFGetG(source[x]));
            row[x * 4 + 2] = static_cast<uint8_t>(TIFFGetB(source[x]));
            row[x * 4 + 3] = static_cast<uint8_t>(TIFFGetA(source[x]));
        }
        shrinker.addRow(row.data());
    }
    return decoded(shrinker.finish());
}

} // namespace vantorel::engine
