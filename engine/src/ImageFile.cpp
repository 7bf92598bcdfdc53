// Reading an image file: the decoder chosen by the file's first bytes, and
// the cache of kept pictures.
#include "ImageFile.h"

#include "ImageDecoders.h"

#include <png.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <list>
#include <mutex>
#include <optional>
#include <utility>

namespace vantorel::engine {

namespace {

struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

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

// The files read last, with their pictures or why they have none: a
// refused file is not tried again while it stays as it is. Bounded by the
// memory the pictures take (the largest kept picture takes about 10 MB), so
// a library of many textures cannot grow it.
class ImageCache {
public:
    std::optional<ImageLoad> find(const CacheKey &key)
    {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->key == key) {
                entries_.splice(entries_.begin(), entries_, it);
                return entries_.front().load;
            }
        return std::nullopt;
    }
    void store(const CacheKey &key, ImageLoad load)
    {
        std::lock_guard lock(mutex_);
        const size_t bytes = key.path.size() + (load.image ? load.image->bytes() : 0);
        entries_.push_front({key, std::move(load), bytes});
        bytes_ += bytes;
        while (entries_.size() > 1 && (bytes_ > kBytes || entries_.size() > kEntries)) {
            bytes_ -= entries_.back().bytes;
            entries_.pop_back();
        }
    }

private:
    static constexpr size_t kBytes = 48u << 20;
    static constexpr size_t kEntries = 64;  // files refused or tiny: a short search
    struct Entry {
        CacheKey key;
        ImageLoad load;
        size_t bytes;
    };
    std::mutex mutex_;
    std::list<Entry> entries_;
    size_t bytes_ = 0;
};

ImageCache &cache()
{
    static ImageCache instance;
    return instance;
}

} // namespace

namespace {

// A color over the neutral gray by its alpha, rounded: c * a + 127.5 * (255 - a), over 255.
uint32_t shownTexel(const uint8_t *px)
{
    const unsigned alpha = px[3];
    if (alpha == 255)  // nearly every pixel of a photo
        return px[0] | px[1] << 8 | px[2] << 16;
    const auto channel = [&](int c) { return (2u * px[c] * alpha + 255u * (255u - alpha) + 255u) / 510u; };
    return channel(0) | channel(1) << 8 | channel(2) << 16;
}

// The next smaller level: each texel the average of 2 x 2 of the larger
// one's; an odd last row or column averages with itself.
ImageLevel halved(const ImageLevel &large)
{
    ImageLevel small;
    small.width = (large.width + 1) / 2;
    small.height = (large.height + 1) / 2;
    small.texels.resize(static_cast<size_t>(small.width) * small.height);
    for (int y = 0; y < small.height; ++y) {
        const uint32_t *top = &large.texels[static_cast<size_t>(2 * y) * large.width];
        const uint32_t *bottom = &large.texels[static_cast<size_t>(std::min(2 * y + 1, large.height - 1)) * large.width];
        uint32_t *out = &small.texels[static_cast<size_t>(y) * small.width];
        for (int x = 0; x < small.width; ++x) {
            const int left = 2 * x, right = std::min(2 * x + 1, large.width - 1);
            const uint32_t a = top[left], b = top[right], c = bottom[left], d = bottom[right];
            // Red and blue side by side, then green, each with room to add four.
            const uint32_t redBlue = (a & 0xFF00FFu) + (b & 0xFF00FFu) + (c & 0xFF00FFu) + (d & 0xFF00FFu) + 0x020002u;
            const uint32_t green = (a & 0xFF00u) + (b & 0xFF00u) + (c & 0xFF00u) + (d & 0xFF00u) + 0x0200u;
            out[x] = (redBlue >> 2 & 0xFF00FFu) | (green >> 2 & 0xFF00u);
        }
    }
    return small;
}

} // namespace

void ImageData::prepare()
{
    levels.clear();
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return;
    ImageLevel full{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    for (size_t i = 0; i < full.texels.size(); ++i)
        full.texels[i] = shownTexel(&rgba[i * 4]);
    levels.push_back(std::move(full));
    while (levels.back().width > 1 || levels.back().height > 1)
        levels.push_back(halved(levels.back()));
}

int ImageData::levelFor(double texelsPerSample) const
{
    // The nearest level, as a graphics card picks it: texels up to about
    // 1.4 times as large as a sample, which the four samples of a pixel
    // still resolve.
    int level = 0;
    for (double texel = 2; level + 1 < static_cast<int>(levels.size()) && texel <= texelsPerSample * std::sqrt(2.0);
         texel *= 2)
        ++level;
    return level;
}

Color ImageData::sample(double u, double v, bool repeat, int level) const
{
    if (levels.empty() || !std::isfinite(u) || !std::isfinite(v))
        return {};
    const ImageLevel &l = levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(levels.size()) - 1))];
    const int w = l.width, h = l.height;
    // From the top, and within one copy or just around it.
    const double down = repeat ? 1 - frac(v) : 1 - std::clamp(v, -1.0, 2.0);
    u = repeat ? frac(u) : std::clamp(u, -1.0, 2.0);
    // Positions in 256ths of a texel from the first texel's center, which
    // lies half a texel in from the edge; the offset keeps them positive
    // while they are converted, so that the conversion floors.
    constexpr int kOffset = 8 << 16;
    const int x = static_cast<int>(u * (w * 256.0) + (kOffset - 128)) - kOffset;
    const int y = static_cast<int>(down * (h * 256.0) + (kOffset - 128)) - kOffset;
    const int x0 = x >> 8, y0 = y >> 8;
    const uint32_t tx = static_cast<uint32_t>(x) & 255u, ty = static_cast<uint32_t>(y) & 255u;
    // Between the last center and the edge a repeating picture blends with
    // its other side; a single copy keeps its edge texels.
    const auto pair = [repeat](int i, int size) {
        if (repeat)
            return std::pair{i < 0 ? size - 1 : i, i + 1 >= size ? 0 : i + 1};
        return std::pair{std::clamp(i, 0, size - 1), std::clamp(i + 1, 0, size - 1)};
    };
    const auto [left, right] = pair(x0, w);
    const auto [upper, lower] = pair(y0, h);
    const uint32_t *top = &l.texels[static_cast<size_t>(upper) * w];
    const uint32_t *bottom = &l.texels[static_cast<size_t>(lower) * w];
    const uint32_t a = top[left], b = top[right], c = bottom[left], d = bottom[right];
    const uint32_t wa = (256 - tx) * (256 - ty), wb = tx * (256 - ty), wc = (256 - tx) * ty, wd = tx * ty;
    const auto channel = [&](int shift) {
        const uint32_t sum = (a >> shift & 0xFFu) * wa + (b >> shift & 0xFFu) * wb + (c >> shift & 0xFFu) * wc +
                             (d >> shift & 0xFFu) * wd;
        return static_cast<int>(sum) * (1.0 / (255.0 * 65536));
    };
    return {channel(0), channel(8), channel(16)};
}

size_t ImageData::bytes() const
{
    size_t total = sizeof(ImageData) + rgba.size();
    for (const ImageLevel &l : levels)
        total += sizeof(ImageLevel) + l.texels.size() * sizeof(uint32_t);
    return total;
}

ImageLoad loadImageFile(const std::string &path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return refused(ImageProblem::Missing);
    const CacheKey key{path, static_cast<long long>(info.st_size),
                       static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
    if (auto cached = cache().find(key))
        return *cached;
    ImageLoad load = readImageFile(path);
    if (load.problem != ImageProblem::Missing)
        cache().store(key, load);
    return load;
}

ImageLoad readImageFile(const std::string &path)
{
    // Only a regular file is read: opening a pipe or a device of that name
    // must not wait for a writer.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return refused(errno == ENOENT || errno == ENOTDIR ? ImageProblem::Missing : ImageProblem::Unreadable);
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return refused(ImageProblem::Missing);
    }
    const File file(::fdopen(descriptor, "rb"));
    if (!file) {
        ::close(descriptor);
        return refused(ImageProblem::Unreadable);
    }
    switch (formatOf(file.get())) {
    case Format::Jpeg:
        return readJpeg(file.get());
    case Format::Png:
        return readPng(file.get());
    case Format::Tiff:
        return readTiff(path);
    case Format::Other:
        break;
    }
    return readBmpOrTga(file.get());
}

} // namespace vantorel::engine
