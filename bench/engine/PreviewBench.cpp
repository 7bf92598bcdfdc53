// How long a preview takes to draw: each texture type on a sphere at
// 256 x 256, the reference scene (a marble sphere over the checkered
// floor) with all cores and with two threads (bench/engine/povray/compare
// sets it against POV-Ray), with two threads also fully sampled, a
// 24-megapixel photo used as an image texture the first time it is shown
// and again, and the fractal noise taken each way the processor can.
#include "ImageFile.h"
#include "ImageWriters.h"
#include "Noise.h"
#include "Renderer.h"
#include "SampleMaterials.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace vantorel::engine;

constexpr intptr_t kSize256 = 256 + 65536 * 256;

void drawRequest(benchmark::State &state, const samples::SampleMaterial &material, int threads,
                 Sampling sampling = Sampling::Adaptive)
{
    const RawRequest raw = material.request("sphere", kSize256);
    long long samples = 0;
    for (auto _ : state) {
        Picture picture = renderPreview(prepareRequest(raw), threads, sampling);
        samples = picture.samples;
        benchmark::DoNotOptimize(picture.argb.data());
    }
    state.counters["threads"] = threads;
    state.counters["samples/pixel"] = static_cast<double>(samples) / (256.0 * 256.0);
}

// A 6000 x 4000 JPEG as dense as a real photo, written once per run: soft
// gradients under strong grain in every channel, so that it compresses no
// better than a camera's picture (about 14 MB at quality 90), and its
// entropy decoding costs what a real one does.
const std::string &photoFile()
{
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / ("vantorel-bench-photo-" + std::to_string(::getpid()) + ".jpg");
        writers::writeJpeg(file.string(), 6000, 4000, [](int x, int y) {
            uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 2246822519u;
            h ^= h >> 13;
            h *= 0x5BD1E995u;
            h ^= h >> 15;
            const auto channel = [&](int base, int shift) {
                return static_cast<uint32_t>(std::clamp(base + static_cast<int>((h >> shift) % 96) - 48, 0, 255));
            };
            return channel(40 + x * 170 / 6000, 0) << 16 | channel(30 + y * 180 / 4000, 7) << 8 | channel(120, 14);
        }, 90);
        std::atexit([] { std::filesystem::remove(photoFile()); });
        return file.string();
    }();
    return path;
}

void decodePhoto(benchmark::State &state)
{
    photoFile();  // written before the clock runs
    for (auto _ : state) {
        auto image = readImageFile(photoFile()).image;
        benchmark::DoNotOptimize(image.get());
    }
}

// The whole first preview: the file is touched before each one, so the
// image cache reads it again as it does for a photo the user just chose.
void previewPhoto(benchmark::State &state)
{
    samples::SampleMaterial material;
    material.type = "Image";
    const RawRequest raw = material.request("sphere", kSize256, photoFile().c_str());
    static int64_t stamp = 1;  // never the same twice, across repetitions too
    for (auto _ : state) {
        state.PauseTiming();
        const timespec times[2] = {{stamp, 0}, {stamp, 0}};
        ++stamp;
        utimensat(AT_FDCWD, photoFile().c_str(), times, 0);
        state.ResumeTiming();
        Picture picture = renderPreview(prepareRequest(raw), 2);
        benchmark::DoNotOptimize(picture.argb.data());
    }
}

// The same photo shown again, unchanged: the kept picture comes from the
// cache of decoded images.
void previewPhotoAgain(benchmark::State &state)
{
    samples::SampleMaterial material;
    material.type = "Image";
    const RawRequest raw = material.request("sphere", kSize256, photoFile().c_str());
    renderPreview(prepareRequest(raw), 2);
    for (auto _ : state) {
        Picture picture = renderPreview(prepareRequest(raw), 2);
        benchmark::DoNotOptimize(picture.argb.data());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(photoFile()));
}

// The marble's six octaves of noise at 4096 points, each way the processor
// has (a way it lacks falls back to the next narrower one).
void noiseSums(benchmark::State &state, NoiseLanes lanes)
{
    std::vector<Vec3> points;
    for (int i = 0; i < 4096; ++i)
        points.push_back({-3.1 + i * 0.0017, 2.3 - i * 0.0011, 0.7 + i * 0.0005});
    std::vector<double> sums(points.size());
    const FractalNoise noise;
    for (auto _ : state) {
        noise.sums(points.data(), static_cast<int>(points.size()), sums.data(), lanes);
        benchmark::DoNotOptimize(sums.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}

void registerAll()
{
    const std::pair<const char *, NoiseLanes> noiseWays[] = {{"one", NoiseLanes::One},
                                                             {"four", NoiseLanes::Four},
                                                             {"eight", NoiseLanes::Eight},
                                                             {"eightLookedUpInBytes", NoiseLanes::EightLookedUpInBytes}};
    for (const auto &way : noiseWays) {
        const NoiseLanes lanes = way.second;
        benchmark::RegisterBenchmark((std::string("NoiseSums/") + way.first).c_str(),
                                     [lanes](benchmark::State &s) { noiseSums(s, lanes); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("Photo24MP/decode", decodePhoto)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Photo24MP/firstPreview", previewPhoto)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Photo24MP/secondPreview", previewPhotoAgain)->Unit(benchmark::kMillisecond);
    const int cores = defaultThreadCount();
    const auto reference = samples::referenceMarble();
    benchmark::RegisterBenchmark("ReferenceMarble/1thread",
                                 [=](benchmark::State &s) { drawRequest(s, reference, 1); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReferenceMarble/2threads",
                                 [=](benchmark::State &s) { drawRequest(s, reference, 2); })
        ->Unit(benchmark::kMillisecond);
    // Every sample of every pixel, as the engine drew before it sampled
    // adaptively.
    benchmark::RegisterBenchmark("ReferenceMarble/2threads/fullSampling",
                                 [=](benchmark::State &s) { drawRequest(s, reference, 2, Sampling::Full); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReferenceMarble/allCores",
                                 [=](benchmark::State &s) { drawRequest(s, reference, cores); })
        ->Unit(benchmark::kMillisecond);
    for (const auto &material : samples::sampleMaterials()) {
        benchmark::RegisterBenchmark(("Sphere/" + material.type).c_str(),
                                     [=](benchmark::State &s) { drawRequest(s, material, 2); })
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
