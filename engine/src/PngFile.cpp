// PNG through libpng.
#include "ImageDecoders.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace vantorel::engine {

namespace {

// Text and profile chunks beyond this are refused rather than inflated.
constexpr png_alloc_size_t kMaxPngChunk = 8 * 1024 * 1024;

// What decoding costs is about one unit per byte of pixel data inflated
// (every row of a plain file, whatever size is kept: each row is filtered
// against the one before) plus one per pixel turned into RGBA and averaged.
// This many units take about 250 ms on one core; a 4096 x 4096 RGBA picture
// is 84 million.
constexpr unsigned long long kMaxPngWork = 84'000'000;

// Adam7's passes: where each starts and how far apart its pixels lie.
constexpr int kPasses = 7;

void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngQuiet(png_structp, png_const_charp) {}

// An interlaced file delivers first every eighth pixel each way, then every
// fourth, then every second. When the kept picture is at least that much
// smaller than the file's, the grid of those pixels is all that is read:
// the largest step of 1, 2, 4 or 8 that still leaves the kept size.
png_uint_32 gridStep(png_uint_32 width, png_uint_32 height, bool interlaced)
{
    if (!interlaced)
        return 1;
    const png_uint_32 factor = (std::max(width, height) + kMaxKeptSide - 1) / kMaxKeptSide;
    png_uint_32 step = 1;
    while (step < 8 && step * 2 <= factor)
        step *= 2;
    return step;
}

// Whether a pass's pixels all lie on the grid of that step. The passes on a
// grid come first in the file.
bool onGrid(int pass, png_uint_32 step)
{
    return PNG_PASS_START_COL(pass) % step == 0 && PNG_PASS_START_ROW(pass) % step == 0;
}

bool decodePng(FILE *file, Decoding &out)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    if (!info)
        png_error(png, "no memory");
    png_set_chunk_malloc_max(png, kMaxPngChunk);
    png_init_io(png, file);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    const png_uint_32 step = gridStep(width, height, interlaced);
    const unsigned bitsPerPixel = png_get_bit_depth(png, info) * png_get_channels(png, info);
    const png_uint_32 gridWidth = (width + step - 1) / step, gridHeight = (height + step - 1) / step;
    unsigned long long work = static_cast<unsigned long long>(gridWidth) * gridHeight;
    for (int pass = 0; pass < (interlaced ? kPasses : 1) && onGrid(pass, step); ++pass) {
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        if (columns && rows)
            work += ((static_cast<unsigned long long>(columns) * bitsPerPixel + 7) / 8 + 1) * rows;
    }
    if (!withinBudget(width, height) || work > kMaxPngWork) {
        out.problem = ImageProblem::TooLarge;
        png_error(png, "too large");
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
        png_error(png, "unexpected layout");
    out.shrinker = std::make_unique<BoxShrinker>(static_cast<int>(gridWidth), static_cast<int>(gridHeight));
    out.pixels.resize(static_cast<size_t>(width) * 4);
    if (!interlaced) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, out.pixels.data(), nullptr);
            out.shrinker->addRow(out.pixels.data());
        }
    } else {
        // The passes on the grid fill it in; the rest of the file is never
        // read. The grid is at most 2048 x 2048 pixels (a step of 8 only
        // ever thins pictures larger than that).
        out.grid.resize(static_cast<size_t>(gridWidth) * gridHeight * 4);
        for (int pass = 0; pass < kPasses && onGrid(pass, step); ++pass) {
            const png_uint_32 columns = PNG_PASS_COLS(width, pass), rows = PNG_PASS_ROWS(height, pass);
            if (!columns || !rows)
                continue;  // libpng skips empty passes
            for (png_uint_32 r = 0; r < rows; ++r) {
                png_read_row(png, out.pixels.data(), nullptr);
                uint8_t *gridRow = &out.grid[static_cast<size_t>(PNG_ROW_FROM_PASS_ROW(r, pass) / step) * gridWidth * 4];
                for (png_uint_32 k = 0; k < columns; ++k)
                    std::memcpy(gridRow + static_cast<size_t>(PNG_COL_FROM_PASS_COL(k, pass) / step) * 4,
                                &out.pixels[static_cast<size_t>(k) * 4], 4);
            }
        }
        for (png_uint_32 y = 0; y < gridHeight; ++y)
            out.shrinker->addRow(&out.grid[static_cast<size_t>(y) * gridWidth * 4]);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

ImageLoad readPng(FILE *file) { return readWith(decodePng, file); }

} // namespace vantorel::engine
