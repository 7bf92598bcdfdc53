// Image files for the "Image" textures: JPEG (libjpeg-turbo), PNG (libpng),
// TIFF (libtiff), BMP and TGA (stb_image). Pictures are read once, shrunk to
// what a preview can show and kept in a small cache, since the editor asks
// for the same image over and over while the user edits other values (the
// cache holds at most 48 MB of pictures, about five of the largest kept).
//
// No file may cost a preview more than a moment and a bounded amount of
// memory, whatever its header claims: each decoder refuses, before the
// expensive part, what would take it longer than about 200 ms on one core
// or more than 100 MB, or reads less of the file where that gives a
// preview-sized picture anyway (interlaced PNG).
#pragma once

#include "Vec3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantorel::engine {

// The picture as previews show it, at one size: each texel the color laid
// over the entity's neutral gray by its alpha (transparent parts show that
// gray), red in the low byte, then green and blue.
struct ImageLevel {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;  // row-major from the top
};

struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // row-major from the top, straight alpha
    // levels[0] is the picture at this size, each next level the average of
    // 2 x 2 texels of the one before, down to a single texel. A picture
    // whose texels are much smaller than the samples that look at it would
    // only flicker, and reading it misses the processor's caches at every
    // sample; the matching level is smooth and small. Filled by prepare(),
    // once, so that a lookup only blends four texels of one level.
    std::vector<ImageLevel> levels;

    void prepare();
    // The level for samples that each span this many texels of levels[0]:
    // the one whose texels come nearest to the size of a sample.
    int levelFor(double texelsPerSample) const;
    // Bilinear lookup in a prepared level; u, v in [0, 1] across it, v = 0
    // at the bottom. Wraps around the edges when repeat, else clamps to
    // them.
    Color sample(double u, double v, bool repeat, int level = 0) const;
    // What the picture holds in memory.
    size_t bytes() const;
};

// Files whose header declares more pixels than this are refused before any
// decoding, so a tiny file claiming 30,000 x 30,000 pixels costs nothing.
// The decoders have tighter budgets of their own.
constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;
// What any decoder may allocate for one picture.
constexpr long long kMaxDecodeMemory = 100LL * 1024 * 1024;
// Longest side kept after reading; previews are at most 1024 pixels wide.
constexpr int kMaxKeptSide = 1024;

// Why a file gives no picture; the numbers are those of vtl_image_problem
// in engine.h.
enum class ImageProblem {
    None = 0,        // a picture, or none was asked for
    Missing = 1,     // no file of that name, or not a regular file
    Unreadable = 2,  // not a format the engine reads, or broken
    TooLarge = 3,    // would cost a preview more time or memory than it may
};

struct ImageLoad {
    std::shared_ptr<const ImageData> image;  // nullptr whenever problem is set
    ImageProblem problem = ImageProblem::None;
};

// The picture of a file, or why there is none.
ImageLoad loadImageFile(const std::string &path);
// The same, read from the file every time (no cache).
ImageLoad readImageFile(const std::string &path);

} // namespace vantorel::engine
