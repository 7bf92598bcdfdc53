// Checks that adaptive sampling looks like full sampling: every texture type
// of the contact sheet on every shape, drawn both ways, and the reference
// marble at the benchmark's size. For each it prints the mean and the
// largest difference of a color channel (in steps of 255) and how many
// samples a pixel took, and it fails when a mean reaches 0.5 or a pixel
// differs by more than 8.
//     vantorel_engine_sampling_check [--size N] [--save DIR | --against DIR [--full]] [--diffs DIR]
// --save writes the fully sampled pictures to DIR; --against compares with
// pictures saved so by another build (an older engine, say) instead of
// drawing them fully here, and with --full draws full sampling instead of
// adaptive (to see what a change to shading alone does); --diffs writes, for each case that fails, a PNG
// of the adaptive picture beside its differences (eight times as strong).
#include "Renderer.h"
#include "SampleMaterials.h"
#include "TestCard.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace vantorel::engine;

constexpr double kMeanLimit = 0.5;
constexpr int kPixelLimit = 8;

struct Case {
    std::string name;
    samples::SampleMaterial material;
    const char *scene;
    int size;
};

struct Difference {
    double mean = 0;  // over every channel of every pixel
    int largest = 0;
};

Difference compare(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b)
{
    Difference d;
    long long total = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {16, 8, 0}) {
            const int step = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
            total += step;
            d.largest = std::max(d.largest, step);
        }
    d.mean = a.empty() ? 0 : static_cast<double>(total) / (3.0 * static_cast<double>(a.size()));
    return d;
}

std::string fileName(const Case &c)
{
    std::string name = c.name;
    for (char &ch : name)
        if (ch == ' ' || ch == '/')
            ch = '_';
    return name + ".argb";
}

bool save(const std::filesystem::path &file, const std::vector<uint32_t> &argb)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char *>(argb.data()), static_cast<std::streamsize>(argb.size() * 4));
    return static_cast<bool>(out);
}

std::vector<uint32_t> load(const std::filesystem::path &file, size_t pixels)
{
    std::vector<uint32_t> argb(pixels);
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char *>(argb.data()), static_cast<std::streamsize>(pixels * 4));
    if (!in)
        argb.clear();
    return argb;
}

// Three times as large, so that single pixels show.
void writeDifferences(const std::filesystem::path &file, int size, const std::vector<uint32_t> &adaptive,
                      const std::vector<uint32_t> &full)
{
    constexpr int kZoom = 3;
    const int width = 2 * size * kZoom, height = size * kZoom;
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int px = (x / kZoom) % size, py = y / kZoom;
            const size_t i = static_cast<size_t>(py) * size + px;
            uint8_t *out = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            for (int k = 0; k < 3; ++k) {
                const int shift = 16 - 8 * k;
                const int a = (adaptive[i] >> shift) & 0xFF, f = (full[i] >> shift) & 0xFF;
                out[k] = static_cast<uint8_t>(x < width / 2 ? a : std::min(255, 8 * std::abs(a - f)));
            }
        }
    stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3);
}

} // namespace

int main(int argc, char **argv)
{
    int size = 128;  // the contact sheet's
    std::string saveTo, against, diffs;
    Sampling checked = Sampling::Adaptive;
    for (int i = 1; i < argc; i += 2) {
        if (!std::strcmp(argv[i], "--full")) {
            checked = Sampling::Full;
            --i;
        } else if (i + 1 >= argc) {
            break;
        } else if (!std::strcmp(argv[i], "--size"))
            size = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--save"))
            saveTo = argv[i + 1];
        else if (!std::strcmp(argv[i], "--against"))
            against = argv[i + 1];
        else if (!std::strcmp(argv[i], "--diffs"))
            diffs = argv[i + 1];
    }
    std::vector<Case> cases;
    for (const auto &material : samples::sampleMaterials())
        for (const char *scene : {"sphere", "cube", "plane"})
            cases.push_back({material.type + " " + scene, material, scene, size});
    cases.push_back({"reference marble 256", samples::referenceMarble(), "sphere", 256});

    const std::string image = samples::writeTestCard();
    if (!saveTo.empty())
        std::filesystem::create_directories(saveTo);
    bool pass = true;
    double worstMean = 0;
    int worstPixel = 0;
    long long samplesTaken = 0, pixelsDrawn = 0;
    std::printf("%-28s %8s %8s %14s\n", "type and scene", "mean", "largest", "samples/pixel");
    for (const Case &c : cases) {
        const RawRequest raw = c.material.request(c.scene, c.size + 65536 * c.size, image.c_str());
        const PreviewRequest request = prepareRequest(raw);
        const int threads = defaultThreadCount();
        if (!saveTo.empty()) {
            if (!save(std::filesystem::path(saveTo) / fileName(c), renderPreview(request, threads, Sampling::Full).argb)) {
                std::fprintf(stderr, "cannot write into %s\n", saveTo.c_str());
                return 1;
            }
            continue;
        }
        const Picture adaptive = renderPreview(request, threads, checked);
        const std::vector<uint32_t> full = against.empty() ? renderPreview(request, threads, Sampling::Full).argb
                                                           : load(std::filesystem::path(against) / fileName(c),
                                                                  adaptive.argb.size());
        if (full.size() != adaptive.argb.size()) {
            std::fprintf(stderr, "no picture for %s in %s\n", c.name.c_str(), against.c_str());
            return 1;
        }
        const Difference d = compare(adaptive.argb, full);
        const bool ok = d.mean < kMeanLimit && d.largest <= kPixelLimit;
        pass = pass && ok;
        if (!ok && !diffs.empty()) {
            std::filesystem::create_directories(diffs);
            writeDifferences(std::filesystem::path(diffs) / (fileName(c) + ".png"), c.size, adaptive.argb, full);
        }
        worstMean = std::max(worstMean, d.mean);
        worstPixel = std::max(worstPixel, d.largest);
        samplesTaken += adaptive.samples;
        pixelsDrawn += static_cast<long long>(adaptive.argb.size());
        std::printf("%-28s %8.3f %8d %14.2f%s\n", c.name.c_str(), d.mean, d.largest,
                    static_cast<double>(adaptive.samples) / static_cast<double>(adaptive.argb.size()), ok ? "" : "  FAILS");
    }
    std::filesystem::remove(image);
    if (!saveTo.empty()) {
        std::printf("saved %zu fully sampled pictures in %s\n", cases.size(), saveTo.c_str());
        return 0;
    }
    std::printf("worst mean %.3f (limit under %.1f), worst pixel %d (limit %d), %.2f samples a pixel overall\n",
                worstMean, kMeanLimit, worstPixel, kPixelLimit,
                static_cast<double>(samplesTaken) / static_cast<double>(pixelsDrawn));
    std::printf(pass ? "adaptive sampling stays within the limits\n" : "adaptive sampling FAILS the limits\n");
    return pass ? 0 : 1;
}
