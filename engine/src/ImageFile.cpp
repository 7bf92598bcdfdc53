#include "ImageFile.h"

#include <stb/stb_image.h>
#include <tiffio.h>

// libjpeg's header needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <list>
#include <mutex>
#include <sys/stat.h>

namespace vantorel::engine {

namespace {

bool withinBudget(long long width, long long height)
{
    return width > 0 && height > 0 && width <= kMaxImagePixels / height;
}

// Takes the rows of a picture from the top, one at a time, and keeps the
// average of each box of factor x factor source pixels, so that the longer
// side fits kMaxKeptSide. Only one row of sums is held, never the whole
// source picture. A side shorter than the factor still gives one pixel,
// the average of what there is.
class BoxShrinker {
public:
    BoxShrinker(int width, int height)
        : m_width(width), m_height(height),
          m_factor((std::max(width, height) + kMaxKeptSide - 1) / kMaxKeptSide),
          m_image(std::make_shared<ImageData>())
    {
        m_image->width = std::max(1, width / m_factor);
        m_image->height = std::max(1, height / m_factor);
        m_image->rgba.resize(static_cast<size_t>(m_image->width) * m_image->height * 4);
        m_sums.assign(static_cast<size_t>(m_image->width) * 4, 0);
    }

    void addRow(const uint8_t *rgba)
    {
        const int y = m_row / m_factor;
        ++m_row;
        if (y >= m_image->height)
            return;  // the rest below the last whole box
        const int boxWidth = std::min(m_factor, m_width);
        for (int x = 0; x < m_image->width; ++x) {
            const uint8_t *px = rgba + static_cast<size_t>(x) * m_factor * 4;
            uint64_t *sum = &m_sums[static_cast<size_t>(x) * 4];
            for (int dx = 0; dx < boxWidth; ++dx)
                for (int c = 0; c < 4; ++c)
                    sum[c] += px[dx * 4 + c];
        }
        const int bandEnd = std::min((y + 1) * m_factor, m_height);
        if (m_row < bandEnd)
            return;
        const uint64_t count = static_cast<uint64_t>(boxWidth) * (bandEnd - y * m_factor);
        uint8_t *out = &m_image->rgba[static_cast<size_t>(y) * m_image->width * 4];
        for (size_t i = 0; i < m_sums.size(); ++i)
            out[i] = static_cast<uint8_t>(m_sums[i] / count);
        std::fill(m_sums.begin(), m_sums.end(), 0);
    }

    // The kept picture once every source row has come, else nullptr.
    std::shared_ptr<ImageData> finish() { return m_row >= m_height ? std::move(m_image) : nullptr; }

private:
    int m_width, m_height, m_factor;
    int m_row = 0;
    std::shared_ptr<ImageData> m_image;
    std::vector<uint64_t> m_sums;
};

struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// --- JPEG: libjpeg-turbo, decoded straight to about the kept size --------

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

// What a decoder fills, owned outside the function that may jump: a long
// jump back must neither skip a destructor nor leave an owner indeterminate.
struct Decoding {
    std::unique_ptr<BoxShrinker> shrinker;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t *> rows;
};

// The picture decode (decodeJpeg or decodePng, below) reads from file, else
// nullptr.
std::shared_ptr<ImageData> readWith(bool (*decode)(FILE *, Decoding &), FILE *file)
{
    Decoding decoding;
    return decode(file, decoding) ? decoding.shrinker->finish() : nullptr;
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

// --- PNG: libpng ----------------------------------------------------------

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

// --- TIFF: libtiff ----------------------------------------------------------

int quietHandler(TIFF *, void *, const char *, const char *, va_list) { return 1; }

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

// --- BMP and TGA: stb_image, built with only these two formats -----------

struct StbFree {
    void operator()(unsigned char *p) const { stbi_image_free(p); }
};

std::shared_ptr<ImageData> readWithStb(FILE *file)
{
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, StbFree> pixels;
    if (stbi_info_from_file(file, &width, &height, &channels) && withinBudget(width, height))
        pixels.reset(stbi_load_from_file(file, &width, &height, &channels, 4));
    if (!pixels)
        return nullptr;
    BoxShrinker shrinker(width, height);
    for (int y = 0; y < height; ++y)
        shrinker.addRow(pixels.get() + static_cast<size_t>(y) * width * 4);
    return shrinker.finish();
}

enum class Format { Jpeg, Png, Tiff, Other };

Format formatOf(FILE *file)
{
    unsigned char magic[8] = {};
    const size_t got = std::fread(magic, 1, sizeof magic, file);
    std::rewind(file);
    if (got >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF)
        return Format::Jpeg;
    if (got == 8 && png_sig_cmp(magic, 0, 8) == 0)
        return Format::Png;
    if (got >= 4 && ((magic[0] == 'I' && magic[1] == 'I' && magic[2] == 42 && magic[3] == 0) ||
                     (magic[0] == 'M' && magic[1] == 'M' && magic[2] == 0 && magic[3] == 42)))
        return Format::Tiff;
    return Format::Other;
}

struct CacheKey {
    std::string path;
    long long size = 0;
    long long modified = 0;
    bool operator==(const CacheKey &) const = default;
};

class ImageCache {
public:
    std::shared_ptr<const ImageData> find(const CacheKey &key)
    {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) {
                entries_.splice(entries_.begin(), entries_, it);
                return entries_.front().second;
            }
        return nullptr;
    }
    void store(const CacheKey &key, std::shared_ptr<const ImageData> image)
    {
        std::lock_guard lock(mutex_);
        entries_.emplace_front(key, std::move(image));
        if (entries_.size() > kEntries)
            entries_.pop_back();
    }

private:
    static constexpr size_t kEntries = 4;  // at most 16 MB of kept pixels
    std::mutex mutex_;
    std::list<std::pair<CacheKey, std::shared_ptr<const ImageData>>> entries_;
};

ImageCache &cache()
{
    static ImageCache instance;
    return instance;
}

} // namespace

Color ImageData::sample(double u, double v, bool repeat) const
{
    if (width <= 0 || height <= 0 || !std::isfinite(u) || !std::isfinite(v))
        return {};
    const double fx = u * width - 0.5, fy = (1 - v) * height - 0.5;
    const double x0 = std::floor(fx), y0 = std::floor(fy);
    const double tx = fx - x0, ty = fy - y0;
    const auto index = [&](double i, int size) {
        if (repeat) {
            const double w = i - size * std::floor(i / size);
            return std::clamp(static_cast<int>(w), 0, size - 1);
        }
        return static_cast<int>(std::clamp(i, 0.0, size - 1.0));
    };
    const int xs[2] = {index(x0, width), index(x0 + 1, width)};
    const int ys[2] = {index(y0, height), index(y0 + 1, height)};
    Color result;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const uint8_t *px = &rgba[(static_cast<size_t>(ys[j]) * width + xs[i]) * 4];
            const double weight = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            // Transparent parts show the neutral gray of the entity's color.
            const double alpha = px[3] / 255.0;
            const Color texel{px[0] / 255.0, px[1] / 255.0, px[2] / 255.0};
            result += mix(Color::gray(0.5), texel, alpha) * weight;
        }
    return result;
}

std::shared_ptr<const ImageData> loadImageFile(const std::string &path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    const CacheKey key{path, static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
    if (auto cached = cache().find(key))
        return cached;
    std::shared_ptr<const ImageData> kept = readImageFile(path);
    if (kept)
        cache().store(key, kept);
    return kept;
}

std::shared_ptr<const ImageData> readImageFile(const std::string &path)
{
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return nullptr;
    switch (formatOf(file.get())) {
    case Format::Jpeg:
        return readWith(decodeJpeg, file.get());
    case Format::Png:
        return readWith(decodePng, file.get());
    case Format::Tiff:
        return readTiff(path);
    case Format::Other:
        break;
    }
    return readWithStb(file.get());
}

} // namespace vantorel::engine
