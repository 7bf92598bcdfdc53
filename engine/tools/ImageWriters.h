// Writes small image files for the tests and the benchmark: JPEG through
// libjpeg, PNG through libpng's simple interface, BMP by hand. Pixels come
// from a function of (x, y) giving 0xRRGGBB.
#pragma once

#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace vantorel::engine::writers {

using PixelFn = std::function<uint32_t(int x, int y)>;

inline bool writeJpeg(const std::string &path, int width, int height, const PixelFn &pixel, int quality = 90,
                      bool progressive = false)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults are derived from the input color space, so that is set before this call, while
    // quality and progression are adjusted after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t c = pixel(x, y);
            // The casts keep the low 8 bits: 0x112233 shifted by 16, 8 and 0 gives 0x11, 0x22 and
            // 0x33.
            row[x * 3 + 0] = static_cast<JSAMPLE>(c >> 16);
            row[x * 3 + 1] = static_cast<JSAMPLE>(c >> 8);
            row[x * 3 + 2] = static_cast<JSAMPLE>(c);
        }
        JSAMPROW rows[1] = {row.data()};
        // The library takes the samples during the call, so the same row buffer serves for the
        // next line.
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing writes out what the compressor still holds, so it must precede closing the file.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered bytes may reach the disk only here, so a full disk can first show in this result.
    return std::fclose(file) == 0;
}

// Gray with alpha, so the reader's expansion to RGBA is exercised.
inline bool writeGrayAlphaPng(const std::string &path, int width, int height, uint8_t gray, uint8_t alpha)
{
    // The simple interface requires the structure to be zeroed and its version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_GA;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 2);
    for (size_t i = 0; i < pixels.size(); i += 2) {
        pixels[i] = gray;
        pixels[i + 1] = alpha;
    }
    // The first 0 means no conversion to 8 bits, the second that rows follow one another without
    // padding; no color map is needed for this format.
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

// RGB, plain or Adam7 interlaced, through libpng's full interface.
inline bool writePng(const std::string &path, int width, int height, const PixelFn &pixel, bool interlaced)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Both buffers are made and filled before setjmp, so a jump back from libpng skips no
    // destructor and finds their contents unchanged.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The row pointers lead into pixels, which must not be resized until the image is written.
        rows[y] = &pixels[static_cast<size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            const uint32_t c = pixel(x, y);
            rows[y][x * 3 + 0] = static_cast<uint8_t>(c >> 16);
            rows[y][x * 3 + 1] = static_cast<uint8_t>(c >> 8);
            rows[y][x * 3 + 2] = static_cast<uint8_t>(c);
        }
    }
    // libpng reports errors by jumping back here, so the calls below need no checks of their own.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_interlace_handling(png);
    // An interlaced picture is gone over once for each of Adam7's seven passes, which is why all
    // rows are held in memory rather than written one at a time.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

inline bool writeBmp(const std::string &path, int width, int height, const PixelFn &pixel)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 has 15 bytes of pixels and a
    // stride of 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> b;
    // Appends the lowest bytes of v, least significant first, as BMP stores its numbers whatever
    // the machine's own order.
    auto le = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    b.push_back('B');
    b.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, and thus also the offset of the
    // pixels written below.
    le(54 + stride * height, 4);
    le(0, 4);
    le(54, 4);
    le(40, 4);
    le(static_cast<uint32_t>(width), 4);
    // A positive height declares the rows as stored bottom up, which the pixel loop must match.
    le(static_cast<uint32_t>(height), 4);
    le(1, 2);
    le(24, 2);
    // The six remaining header fields may all be zero for uncompressed 24-bit pixels.
    for (int i = 0; i < 6; ++i)
        le(0, 4);
    for (int y = height - 1; y >= 0; --y) {  // bottom row first
        for (int x = 0; x < width; ++x) {
            const uint32_t c = pixel(x, y);
            // BMP stores blue first, then green and red.
            b.push_back(static_cast<uint8_t>(c));
            b.push_back(static_cast<uint8_t>(c >> 8));
            b.push_back(static_cast<uint8_t>(c >> 16));
        }
        // resize fills the 0 to 3 padding bytes with zeros.
        b.resize(b.size() + (stride - width * 3));
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

} // namespace vantorel::engine::writers
