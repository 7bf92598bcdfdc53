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

// The last few files read, with their pictures or why they have none: a
// refused file is not tried again while it stays as it is.
class ImageCache {
public:
    std::optional<ImageLoad> find(const CacheKey &key)
    {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) {
                entries_.splice(entries_.begin(), entries_, it);
                return entries_.front().second;
            }
        return std::nullopt;
    }
    void store(const CacheKey &key, ImageLoad load)
    {
        std::lock_guard lock(mutex_);
        entries_.emplace_front(key, std::move(load));
        if (entries_.size() > kEntries)
            entries_.pop_back();
    }

private:
    static constexpr size_t kEntries = 4;  // at most 16 MB of kept pixels
    std::mutex mutex_;
    std::list<std::pair<CacheKey, ImageLoad>> entries_;
};

ImageCache &cache()
{
    static ImageCache instance;
    return instance;
}

} // namespace

void ImageData::prepare()
{
    shown.resize(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
        const uint8_t *px = &rgba[i * 4];
        const double alpha = px[3] / 255.0;
        for (int c = 0; c < 3; ++c)
            shown[i * 3 + c] = static_cast<float>(0.5 + (px[c] / 255.0 - 0.5) * alpha);
    }
}

Color ImageData::sample(double u, double v, bool repeat) const
{
    if (width <= 0 || height <= 0 || !std::isfinite(u) || !std::isfinite(v) || shown.empty())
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
    const size_t xs[2] = {static_cast<size_t>(index(x0, width)), static_cast<size_t>(index(x0 + 1, width))};
    const size_t rows[2] = {static_cast<size_t>(index(y0, height)) * width, static_cast<size_t>(index(y0 + 1, height)) * width};
    const auto texel = [&](int j, int i) {
        const float *px = &shown[(rows[j] + xs[i]) * 3];
        return Color{px[0], px[1], px[2]};
    };
    return mix(mix(texel(0, 0), texel(0, 1), tx), mix(texel(1, 0), texel(1, 1), tx), ty);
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
