// What the image decoders share, and the one reading function of each:
// JpegFile.cpp (libjpeg-turbo), PngFile.cpp (libpng), TiffFile.cpp (libtiff)
// and BmpTgaFile.cpp (stb_image). ImageFile.cpp picks the decoder by the
// file's first bytes and keeps the results in its cache.
#pragma once

#include "ImageFile.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vantorel::engine {

// Whether a picture of this many pixels may be decoded at all.
bool withinBudget(long long width, long long height);

inline ImageLoad refused(ImageProblem why) { return {nullptr, why}; }
// A decoder's picture; none means the file broke off or was malformed.
inline ImageLoad decoded(std::shared_ptr<ImageData> image)
{
    if (!image)
        return refused(ImageProblem::Unreadable);
    image->prepare();
    return {std::move(image), ImageProblem::None};
}

// Takes the rows of a picture from the top, one at a time, and keeps the
// average of each box of factor x factor source pixels, so that the longer
// side fits kMaxKeptSide. Only one row of sums is held, never the whole
// source picture. A side shorter than the factor still gives one pixel,
// the average of what there is.
class BoxShrinker {
public:
    BoxShrinker(int width, int height);

    // One row of width RGBA pixels, the next from the top.
    void addRow(const uint8_t *rgba);

    // The kept picture once every source row has come, else nullptr.
    std::shared_ptr<ImageData> finish() { return m_row >= m_height ? std::move(m_image) : nullptr; }

private:
    int m_width, m_height, m_factor;
    int m_row = 0;
    std::shared_ptr<ImageData> m_image;
    std::vector<uint64_t> m_sums;
};

// What a decoder that reports failure by a long jump (libjpeg, libpng)
// fills, owned outside the function that may jump: a long jump back must
// neither skip a destructor nor leave an owner indeterminate.
struct Decoding {
    ImageProblem problem = ImageProblem::Unreadable;  // why, if it fails
    std::unique_ptr<BoxShrinker> shrinker;
    std::vector<uint8_t> pixels;  // one row
    std::vector<uint8_t> grid;    // a thinned whole picture
    std::vector<uint8_t> input;   // a piece of the file
};

// The picture decode reads from file, or why there is none.
inline ImageLoad readWith(bool (*decode)(FILE *, Decoding &), FILE *file)
{
    Decoding decoding;
    return decode(file, decoding) ? decoded(decoding.shrinker->finish()) : refused(decoding.problem);
}

// Each decoder reads the file from its start and gives the kept picture, or
// why there is none.
ImageLoad readJpeg(FILE *file);
ImageLoad readPng(FILE *file);
ImageLoad readTiff(const std::string &path);
ImageLoad readBmpOrTga(FILE *file);

} // namespace vantorel::engine
