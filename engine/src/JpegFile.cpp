// JPEG through libjpeg-turbo, decoded straight to about the kept size.
#include "ImageDecoders.h"

// libjpeg's header needs FILE and size_t declared before it.
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

#include <sys/stat.h>

#include <algorithm>
#include <csetjmp>

namespace vantorel::engine {

namespace {

// What decoding costs is about one unit per block of 8 x 8 samples in every
// scan (a progressive file passes over the whole picture once per scan, and
// a file can hold hundreds of nearly empty scans) plus one per byte of a
// plain file's data, four per byte of a progressive file's (whose
// refinement scans decode bit by bit). This many units take about 150 ms on
// one core: a 24-megapixel photo of 14 MB is 15 million.
constexpr long long kMaxJpegWork = 16'000'000;
constexpr long long kProgressiveByteWork = 4;

struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    ImageProblem *problem;  // set before jumping when the cause is known
};

[[noreturn]] void jpegFail(j_common_ptr info)
{
    auto *failure = reinterpret_cast<JpegFailure *>(info->err);
    // The memory limit shows as a request for the backing store (temporary
    // files) that this build of the library does not have.
    if (failure->manager.msg_code == JERR_NO_BACKING_STORE || failure->manager.msg_code == JERR_OUT_OF_MEMORY)
        *failure->problem = ImageProblem::TooLarge;
    std::longjmp(failure->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// The file, read in large pieces. The library's own stdio source reads 4 KB
// at a time, and its Huffman decoder takes its fast path only while the
// worst case of a whole MCU (512 bytes a block, 3 KB for a camera's 4:2:0)
// is buffered: with 4 KB most of a photo decoded on the slow path.
struct JpegInput {
    jpeg_source_mgr manager;
    FILE *file;
    JOCTET *buffer;
    size_t size;
};

constexpr size_t kJpegInputBytes = 256 * 1024;

void inputStart(j_decompress_ptr) {}
void inputEnd(j_decompress_ptr) {}

boolean inputFill(j_decompress_ptr info)
{
    auto *input = reinterpret_cast<JpegInput *>(info->src);
    size_t got = std::fread(input->buffer, 1, input->size, input->file);
    if (got == 0) {
        // A file cut short ends as if its end marker came: what was read
        // shows, the rest stays gray (the library's own source does the same).
        input->buffer[0] = 0xFF;
        input->buffer[1] = JPEG_EOI;
        got = 2;
    }
    input->manager.next_input_byte = input->buffer;
    input->manager.bytes_in_buffer = got;
    return TRUE;
}

void inputSkip(j_decompress_ptr info, long count)
{
    jpeg_source_mgr &manager = *info->src;
    if (count <= 0)
        return;
    while (count > static_cast<long>(manager.bytes_in_buffer)) {
        count -= static_cast<long>(manager.bytes_in_buffer);
        inputFill(info);
    }
    manager.next_input_byte += count;
    manager.bytes_in_buffer -= static_cast<size_t>(count);
}

// The blocks the scan just started passes over.
long long scanBlocks(const jpeg_decompress_struct &info)
{
    return static_cast<long long>(info.MCUs_per_row) * info.MCU_rows_in_scan * info.blocks_in_MCU;
}

long long pictureBlocks(const jpeg_decompress_struct &info)
{
    long long blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks += static_cast<long long>(info.comp_info[c].width_in_blocks) * info.comp_info[c].height_in_blocks;
    return blocks;
}

// The library's own scaling (1/1, 1/2, 1/4 or 1/8) takes as much of the
// reduction to the kept size as it can: at 1/8 each block gives its mean,
// which is exactly the average of its 8 x 8 pixels, and the box averaging
// does the rest.
unsigned jpegScale(unsigned width, unsigned height)
{
    const unsigned factor = (std::max(width, height) + kMaxKeptSide - 1) / kMaxKeptSide;
    unsigned denominator = 1;
    while (denominator < 8 && denominator * 2 <= factor)
        denominator *= 2;
    // What the box averaging would still do after that, if it fits in 1/8.
    const unsigned scaled = (std::max(width, height) + denominator - 1) / denominator;
    const unsigned box = (scaled + kMaxKeptSide - 1) / kMaxKeptSide;
    return box > 1 && (box & (box - 1)) == 0 && denominator * box <= 8 ? denominator * box : denominator;
}

// Reads the scans of a file of several scans while the work allows, and
// leaves the library ready to put out what they hold: a file of more
// scans than a preview can afford shows as the first of them draw it, less
// sharp at worst (at 1/8 scale only the first scans matter at all).
void consumeScans(jpeg_decompress_struct &info, FILE *file)
{
    long long blocks = scanBlocks(info);  // the first scan, read with the header
    const auto work = [&] { return blocks + kProgressiveByteWork * static_cast<long long>(std::ftell(file)); };
    bool complete = false;
    while (work() <= kMaxJpegWork) {
        const int status = jpeg_consume_input(&info);
        if (status == JPEG_REACHED_EOI || status == JPEG_SUSPENDED) {
            complete = true;
            break;
        }
        if (status == JPEG_REACHED_SOS && (blocks += scanBlocks(info)) > kMaxJpegWork)
            break;
    }
    // Put out the scans read whole: a scan cut short would show as a band.
    // The output must not wait for a scan still coming, or it would read it.
    jpeg_start_output(&info, complete ? info.input_scan_number : std::max(1, info.input_scan_number - 1));
}

long long fileSize(FILE *file)
{
    struct stat info {};
    return ::fstat(fileno(file), &info) == 0 ? static_cast<long long>(info.st_size) : 0;
}

bool decodeJpeg(FILE *file, Decoding &out)
{
    jpeg_decompress_struct info{};
    JpegFailure failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegFail;
    failure.manager.emit_message = jpegQuiet;
    failure.problem = &out.problem;
    out.input.resize(kJpegInputBytes);
    JpegInput input{{}, file, out.input.data(), out.input.size()};
    input.manager.init_source = inputStart;
    input.manager.fill_input_buffer = inputFill;
    input.manager.skip_input_data = inputSkip;
    input.manager.resync_to_restart = jpeg_resync_to_restart;
    input.manager.term_source = inputEnd;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // Files of several scans keep every coefficient of the picture while
    // they load, 128 bytes a block: this refuses the largest of them.
    info.mem->max_memory_to_use = kMaxDecodeMemory;
    info.src = &input.manager;
    jpeg_read_header(&info, TRUE);
    const bool scans = jpeg_has_multiple_scans(&info);
    if (!withinBudget(info.image_width, info.image_height) ||
        (!scans && pictureBlocks(info) + fileSize(file) > kMaxJpegWork)) {
        out.problem = ImageProblem::TooLarge;
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    const bool inverted = cmyk && info.saw_Adobe_marker;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    info.scale_num = 1;
    info.scale_denom = jpegScale(info.image_width, info.image_height);
    info.buffered_image = scans;
    // Guessing the missing detail of early scans costs time, and shows
    // only at sizes larger than what is kept.
    info.do_block_smoothing = FALSE;
    jpeg_start_decompress(&info);
    if (scans)
        consumeScans(info, file);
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

ImageLoad readJpeg(FILE *file) { return readWith(decodeJpeg, file); }

} // namespace vantorel::engine
