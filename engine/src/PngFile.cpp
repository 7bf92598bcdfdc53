// PNG through libpng.
#include "ImageDecoders.h"

#include <png.h>

namespace vantorel::engine {

namespace {

// Text and profile chunks beyond this are refused rather than inflated.
constexpr png_alloc_size_t kMaxPngChunk = 8 * 1024 * 1024;

void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngQuiet(png_structp, png_const_charp) {}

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
    if (!withinBudget(width, height))
        png_error(png, "too large");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
        png_error(png, "unexpected layout");
    out.shrinker = std::make_unique<BoxShrinker>(static_cast<int>(width), static_cast<int>(height));
    if (passes == 1) {
        out.pixels.resize(static_cast<size_t>(width) * 4);
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, out.pixels.data(), nullptr);
            out.shrinker->addRow(out.pixels.data());
        }
    } else {
        // Interlaced rows fill in over several passes: the whole picture is
        // needed before any row is final.
        out.pixels.resize(static_cast<size_t>(width) * height * 4);
        out.rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y)
            out.rows[y] = out.pixels.data() + static_cast<size_t>(y) * width * 4;
        png_read_image(png, out.rows.data());
        for (png_uint_32 y = 0; y < height; ++y)
            out.shrinker->addRow(out.rows[y]);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

std::shared_ptr<ImageData> readPng(FILE *file) { return readWith(decodePng, file); }

} // namespace vantorel::engine
