#include "ImageFile.h"

#include <stb/stb_image.h>
#include <tiffio.h>

#include <cstdio>
#include <list>
#include <mutex>
#include <sys/stat.h>

namespace vantorel::engine {

namespace {

struct StbFree {
    void operator()(unsigned char *p) const { stbi_image_free(p); }
};

bool withinBudget(long long width, long long height)
{
    return width > 0 && height > 0 && width <= kMaxImagePixels / height;
}

std::shared_ptr<ImageData> readWithStb(const std::string &path)
{
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, StbFree> pixels;
    if (stbi_info_from_file(file, &width, &height, &channels) && withinBudget(width, height))
        pixels.reset(stbi_load_from_file(file, &width, &height, &channels, 4));
    std::fclose(file);
    if (!pixels)
        return nullptr;
    auto image = std::make_shared<ImageData>();
    image->width = width;
    image->height = height;
    image->rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4);
    return image;
}

int quietHandler(TIFF *, void *, const char *, const char *, va_list) { return 1; }

std::shared_ptr<ImageData> readWithTiff(const std::string &path)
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
    auto image = std::make_shared<ImageData>();
    image->width = static_cast<int>(width);
    image->height = static_cast<int>(height);
    image->rgba.resize(raster.size() * 4);
    for (size_t i = 0; i < raster.size(); ++i) {
        image->rgba[i * 4 + 0] = static_cast<uint8_t>(TIFFGetR(raster[i]));
        image->rgba[i * 4 + 1] = static_cast<uint8_t>(TIFFGetG(raster[i]));
        image->rgba[i * 4 + 2] = static_cast<uint8_t>(TIFFGetB(raster[i]));
        image->rgba[i * 4 + 3] = static_cast<uint8_t>(TIFFGetA(raster[i]));
    }
    return image;
}

bool looksLikeTiff(const std::string &path)
{
    unsigned char magic[4] = {};
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    const size_t got = std::fread(magic, 1, 4, file);
    std::fclose(file);
    return got == 4 && ((magic[0] == 'I' && magic[1] == 'I' && magic[2] == 42 && magic[3] == 0) ||
                        (magic[0] == 'M' && magic[1] == 'M' && magic[2] == 0 && magic[3] == 42));
}

// Averages boxes of source pixels so that the longer side fits kMaxKeptSide.
std::shared_ptr<ImageData> shrink(std::shared_ptr<ImageData> image)
{
    const int factor = (std::max(image->width, image->height) + kMaxKeptSide - 1) / kMaxKeptSide;
    if (factor <= 1)
        return image;
    auto small = std::make_shared<ImageData>();
    small->width = std::max(1, image->width / factor);
    small->height = std::max(1, image->height / factor);
    small->rgba.resize(static_cast<size_t>(small->width) * small->height * 4);
    for (int y = 0; y < small->height; ++y)
        for (int x = 0; x < small->width; ++x)
            for (int c = 0; c < 4; ++c) {
                unsigned sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += image->rgba[((static_cast<size_t>(y) * factor + dy) * image->width + x * factor + dx) * 4 + c];
                small->rgba[(static_cast<size_t>(y) * small->width + x) * 4 + c] =
                    static_cast<uint8_t>(sum / (factor * factor));
            }
    return small;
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
    auto image = looksLikeTiff(path) ? readWithTiff(path) : readWithStb(path);
    if (!image)
        return nullptr;
    std::shared_ptr<const ImageData> kept = shrink(std::move(image));
    cache().store(key, kept);
    return kept;
}

} // namespace vantorel::engine
