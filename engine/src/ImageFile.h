// Image files for the "Image" textures: JPEG (libjpeg-turbo), PNG (libpng),
// TIFF (libtiff), BMP and TGA (stb_image). Pictures are read once, shrunk to what a preview can show
// and kept in a small cache, since the editor asks for the same image over
// and over while the user edits other values.
#pragma once

#include "Vec3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantorel::engine {

struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // row-major from the top, straight alpha

    // Bilinear lookup; u, v in [0, 1] across the picture, v = 0 at the
    // bottom. Wraps around the edges when repeat, else clamps to them.
    Color sample(double u, double v, bool repeat) const;
};

// Files whose header declares more pixels than this are refused before any
// decoding, so a tiny file claiming 30,000 x 30,000 pixels costs nothing.
constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;
// Longest side kept after reading; previews are at most 1024 pixels wide.
constexpr int kMaxKeptSide = 1024;

// The picture of a file, or nullptr when it is missing, unreadable, of an
// unknown format or too large.
std::shared_ptr<const ImageData> loadImageFile(const std::string &path);
// The same, read from the file every time (no cache).
std::shared_ptr<const ImageData> readImageFile(const std::string &path);

} // namespace vantorel::engine
