// How long a preview takes to draw: each texture type on a sphere at
// 256 x 256, and the reference scene (a marble sphere over the checkered
// floor) with all cores and with two threads.
#include "Renderer.h"
#include "SampleMaterials.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantorel::engine;

constexpr intptr_t kSize256 = 256 + 65536 * 256;

void drawRequest(benchmark::State &state, const samples::SampleMaterial &material, int threads)
{
    const RawRequest raw = material.request("sphere", kSize256);
    for (auto _ : state) {
        Picture picture = renderPreview(prepareRequest(raw), threads);
        benchmark::DoNotOptimize(picture.argb.data());
    }
    state.counters["threads"] = threads;
}

void registerAll()
{
    const int cores = defaultThreadCount();
    const auto reference = samples::referenceMarble();
    benchmark::RegisterBenchmark("ReferenceMarble/1thread",
                                 [=](benchmark::State &s) { drawRequest(s, reference, 1); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReferenceMarble/2threads",
                                 [=](benchmark::State &s) { drawRequest(s, reference, 2); })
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
