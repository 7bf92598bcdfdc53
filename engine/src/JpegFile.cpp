// JPEG through libjpeg-turbo, decoded straight to about the kept size.
#include "ImageDecoders.h"

// libjpeg's header needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>

namespace vantorel::engine {

namespace {

// A progressive file may have any number of scans, each a pass over the
// whole picture; real ones have about ten.
constexpr int kMaxJpegScans = 200;
// Progressive files keep every coefficient in memory while they load.
constexpr long kMaxJpegMemory = 512L * 1024 * 1024;

struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpegFail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegFailure *>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

void jpegProgress(j_common_ptr info)
{
    auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxJpegScans)
        jpegFail(info);
}

// The smallest of 1/1, 1/2, 1/4 and 1/8 that still leaves at least the
// kept size (or the whole picture), so the box averaging does the rest.
unsigned jpegScale(unsigned width, unsigned height)
{
    const unsigned factor = (std::max(width, height) + kMaxKeptSide - 1) / kMaxKeptSide;
    unsigned denominator = 1;
    while (denominator < 8 && denominator * 2 <= factor)
        denominator *= 2;
    return denominator;
}

bool decodeJpeg(FILE *file, Decoding &out)
{
    jpeg_decompress_struct info{};
    JpegFailure failure{};
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegFail;
    failure.manager.emit_message = jpegQuiet;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxJpegMemory;
    progress.progress_monitor = jpegProgress;
    info.progress = &progress;
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (!withinBudget(info.image_width, info.image_height))
        jpegFail(reinterpret_cast<j_common_ptr>(&info));
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    const bool inverted = cmyk && info.saw_Adobe_marker;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    info.scale_num = 1;
    info.scale_denom = jpegScale(info.image_width, info.image_height);
    jpeg_start_decompress(&info);
    out.shrinker = std::make_unique<BoxShrinker>(info.output_width, info.output_height);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * 4, 1);
    while (info.output_scanline < info.output_height) {
        jpeg_read_scanlines(&info, row, 1);
        if (cmyk) {
            // Adobe writes CMYK inverted; others write it plain.
            uint8_t *px = row[0];
            for (JDIMENSION x = 0; x < info.output_width; ++x, px += 4) {
                const unsigned c = inverted ? px[0] : 255u - px[0], m = inverted ? px[1] : 255u - px[1];
                const unsigned y = inverted ? px[2] : 255u - px[2], k = inverted ? px[3] : 255u - px[3];
                px[0] = static_cast<uint8_t>(c * k / 255);
                px[1] = static_cast<uint8_t>(m * k / 255);
                px[2] = static_cast<uint8_t>(y * k / 255);
                px[3] = 255;
            }
        }
        out.shrinker->addRow(row[0]);
    }
    // What follows the last row (a broken trailer) does not matter.
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::shared_ptr<ImageData> readJpeg(FILE *file) { return readWith(decodeJpeg, file); }

} // namespace vantorel::engine
