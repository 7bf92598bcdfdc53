// Whole pictures: their size, their independence from the thread count,
// and one look per texture type.
#include "ImageWriters.h"
#include "Renderer.h"
#include "SampleMaterials.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace vantorel::engine {
namespace {

constexpr intptr_t size(long long w, long long h) { return static_cast<intptr_t>(w + 65536 * h); }

TEST(Picture, SizeRule)
{
    struct Case {
        intptr_t target;
        PictureSize expected;
    };
    const Case cases[] = {
        {0, {128, 128}},
        {size(200, 100), {200, 100}},
        {size(1024, 1024), {1024, 1024}},
        {size(2048, 1024), {1024, 512}},      // shrunk to fit, shape kept
        {size(300, 0), {300, 300}},           // a missing side takes the other
        {size(0, 90), {90, 90}},
        {-1, {128, 128}},
        {size(1, 1), {1, 1}},
        {static_cast<intptr_t>(1) << 62, {1024, 1024}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pictureSize(c.target), c.expected) << "target " << c.target;
}

TEST(Picture, SamePixelsWhateverTheThreadCount)
{
    auto marble = samples::referenceMarble();
    marble.transparency = 0.3;
    const RawRequest raw = marble.request("cube", size(97, 61));
    const PreviewRequest request = prepareRequest(raw);
    const Picture one = renderPreview(request, 1);
    ASSERT_EQ(one.argb.size(), 97u * 61u);
    for (int threads : {2, 3, 8, 64})
        EXPECT_EQ(renderPreview(request, threads).argb, one.argb) << threads << " threads";
}

// previewMaterial draws with as many threads as the process has cores to
// run on, however many that is.
TEST(Picture, DrawsWithEveryCoreItIsGiven)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(defaultThreadCount(), CPU_COUNT(&all));
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all))
            cpus.push_back(cpu);
    // The first one, two and three of them, as taskset would give.
    for (size_t count = 1; count <= std::min<size_t>(3, cpus.size()); ++count) {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (size_t i = 0; i < count; ++i)
            CPU_SET(cpus[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        EXPECT_EQ(defaultThreadCount(), static_cast<int>(count));
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

TEST(Picture, OpaqueAndShowsTheBackdropAboveTheObject)
{
    const Picture p = renderPreview(prepareRequest(samples::referenceMarble().request("sphere", 0)), 2);
    for (uint32_t px : p.argb)
        ASSERT_EQ(px >> 24, 0xFFu);
    // The top rows are the soft gradient: light, grayish blue, no texture.
    const uint32_t corner = p.argb[0];
    EXPECT_GT((corner >> 16) & 0xFF, 150u);
    EXPECT_LE((corner >> 16) & 0xFF, corner & 0xFF) << "the gradient leans to blue";
}

// Each texture type must draw its own picture: a type that fell through to
// another's branch, or to the fallback, shows up here. (On the flat square
// a checker and a solid checker are rightly the same picture.)
TEST(Picture, EveryTextureTypeLooksDifferent)
{
    for (const char *scene : {"sphere", "cube"}) {
        std::set<std::vector<uint32_t>> seen;
        for (const auto &material : samples::sampleMaterials()) {
            // The same colors and placement for every type, so that only the
            // type can make a difference.
            samples::SampleMaterial m;
            m.type = material.type;
            m.colors = {samples::rgb(200, 40, 40), samples::rgb(40, 200, 40), samples::rgb(40, 40, 200),
                        samples::rgb(230, 230, 40), samples::rgb(240, 240, 240)};
            const Picture p = renderPreview(prepareRequest(m.request(scene, size(48, 48))), 2);
            EXPECT_TRUE(seen.insert(p.argb).second) << material.type << " on " << scene;
        }
    }
}

// Adaptive sampling shades one sample a pixel where nothing changes...
TEST(Sampling, AFlatPictureTakesOneSampleAPixel)
{
    samples::SampleMaterial flat;
    flat.type = "Solid Color";
    const Picture p = renderPreview(prepareRequest(flat.request("background", size(40, 30))), 2);
    EXPECT_EQ(p.samples, 41 * 31) << "the first sample of each pixel and of one more column and row";
    EXPECT_EQ(p.argb, renderPreview(prepareRequest(flat.request("background", size(40, 30))), 2, Sampling::Full).argb);
}

// ...and where edges, shadows, highlights and veins are, it looks as full
// sampling does: on average under half a step of 255, nowhere more than
// eight. Types whose details can be thinner than a pixel are drawn fully.
TEST(Sampling, AdaptiveLooksLikeFullSampling)
{
    const struct {
        const char *type, *scene;
        bool fully;
    } cases[] = {{"Marble", "sphere", false}, {"Wood", "cube", false}, {"Onion", "plane", false},
                 {"Brick", "sphere", true}, {"Checker", "cube", true}};
    for (const auto &c : cases) {
        samples::SampleMaterial m;
        for (const auto &sample : samples::sampleMaterials())
            if (sample.type == c.type)
                m = sample;
        const PreviewRequest request = prepareRequest(m.request(c.scene, size(96, 96)));
        const Picture adaptive = renderPreview(request, 2);
        const Picture full = renderPreview(request, 2, Sampling::Full);
        long long total = 0;
        int largest = 0;
        for (size_t i = 0; i < full.argb.size(); ++i)
            for (int shift : {0, 8, 16}) {
                const int step = std::abs(int((adaptive.argb[i] >> shift) & 0xFF) - int((full.argb[i] >> shift) & 0xFF));
                total += step;
                largest = std::max(largest, step);
            }
        EXPECT_LT(static_cast<double>(total) / (3.0 * full.argb.size()), 0.5) << c.type << " on " << c.scene;
        EXPECT_LE(largest, 8) << c.type << " on " << c.scene;
        if (c.fully)
            EXPECT_EQ(adaptive.samples, full.samples) << c.type << " on " << c.scene;
        else
            EXPECT_LT(adaptive.samples, full.samples * 3 / 4) << c.type << " on " << c.scene;
    }
}

TEST(Picture, FinishAndLightChangeThePicture)
{
    const auto base = samples::referenceMarble();
    const auto draw = [](const samples::SampleMaterial &m, double light = 1.5) {
        RawRequest raw = m.request("sphere", size(48, 48));
        raw.lightIntensity = light;
        return renderPreview(prepareRequest(raw), 1).argb;
    };
    const auto reference = draw(base);
    auto mirror = base;
    mirror.reflected = 0.8;
    auto glass = base;
    glass.transparency = 0.7;
    auto metal = base;
    metal.metallic = -1;
    metal.colors[4] = samples::rgb(255, 200, 0);
    EXPECT_NE(draw(mirror), reference);
    EXPECT_NE(draw(glass), reference);
    EXPECT_NE(draw(metal), reference);
    EXPECT_NE(draw(base, 3.0), reference);
}

// A photo of finer detail than the preview can show draws as its colors
// average out, not as the stray pattern of whichever pixels the samples
// happen to hit: a checker of single black and white pixels on a small
// sphere looks as the plain gray between them does.
TEST(Picture, FineImageDetailAveragesOut)
{
    const auto draw = [](uint32_t odd, uint32_t even) {
        const auto file = std::filesystem::temp_directory_path() / ("vantorel-fine-" + std::to_string(::getpid()) + ".bmp");
        EXPECT_TRUE(writers::writeBmp(file.string(), 1024, 1024, [&](int x, int y) { return (x + y) % 2 ? odd : even; }));
        samples::SampleMaterial m;
        m.type = "Image";
        Picture p = renderPreview(prepareRequest(m.request("sphere", size(64, 64), file.c_str())), 2);
        std::filesystem::remove(file);
        return p;
    };
    const Picture checker = draw(0xFFFFFF, 0), gray = draw(0x808080, 0x808080);
    int worst = 0;
    for (size_t i = 0; i < checker.argb.size(); ++i)
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>(checker.argb[i] >> shift & 0xFF) -
                                             static_cast<int>(gray.argb[i] >> shift & 0xFF)));
    EXPECT_LE(worst, 4);
}

} // namespace
} // namespace vantorel::engine
