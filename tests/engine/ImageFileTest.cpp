// The image decoders behind the "Image" textures: each format reads to the
// right pixels, large pictures arrive at preview size, and hostile files
// give no picture (the sanitizer build runs these).
#include "HostileImages.h"
#include "ImageFile.h"
#include "ImageWriters.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace vantorel::engine {
namespace {

class ImageFiles : public ::testing::Test {
protected:
    ImageFiles() : dir_(std::filesystem::temp_directory_path() / ("vantorel-images-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(dir_);
    }
    ~ImageFiles() override { std::filesystem::remove_all(dir_); }
    std::string path(const char *name) const { return (dir_ / name).string(); }
    std::string bytes(const char *name, std::initializer_list<uint8_t> content) const
    {
        std::ofstream(dir_ / name, std::ios::binary)
            .write(reinterpret_cast<const char *>(std::data(content)), static_cast<std::streamsize>(content.size()));
        return path(name);
    }

    static void expectPixel(const ImageData &image, int x, int y, int r, int g, int b, int a, int tolerance)
    {
        const uint8_t *px = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        EXPECT_NEAR(px[0], r, tolerance) << x << "," << y;
        EXPECT_NEAR(px[1], g, tolerance) << x << "," << y;
        EXPECT_NEAR(px[2], b, tolerance) << x << "," << y;
        EXPECT_EQ(px[3], a) << x << "," << y;
    }

private:
    std::filesystem::path dir_;
};

TEST_F(ImageFiles, EachFormatReadsItsPixels)
{
    ASSERT_TRUE(writers::writeJpeg(path("a.jpg"), 40, 30, [](int, int) { return 0x3080C0u; }));
    ASSERT_TRUE(writers::writeGrayAlphaPng(path("a.png"), 5, 7, 200, 100));
    ASSERT_TRUE(writers::writeBmp(path("a.bmp"), 3, 2, [](int x, int y) { return y == 0 ? 0xFF0000u >> (8 * x) : 0x101010u; }));

    const auto jpeg = readImageFile(path("a.jpg")).image;
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width, 40);
    EXPECT_EQ(jpeg->height, 30);
    expectPixel(*jpeg, 20, 15, 0x30, 0x80, 0xC0, 255, 3);

    const auto png = readImageFile(path("a.png")).image;
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 5);
    EXPECT_EQ(png->height, 7);
    expectPixel(*png, 4, 6, 200, 200, 200, 100, 0);

    const auto bmp = readImageFile(path("a.bmp")).image;
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width, 3);
    expectPixel(*bmp, 0, 0, 255, 0, 0, 255, 0);
    expectPixel(*bmp, 2, 0, 0, 0, 255, 255, 0);
    expectPixel(*bmp, 1, 1, 16, 16, 16, 255, 0);
}

// A strip whose short side is below the shrink factor keeps one row, the
// average of the rows there are, and reads nothing beyond them.
TEST_F(ImageFiles, WideShortPicturesShrinkWithinTheirPixels)
{
    const struct {
        int width, height, keptWidth, keptHeight;
    } cases[] = {{2000, 1, 1000, 1}, {1, 3000, 1, 1000}, {5000, 3, 1000, 1}, {4097, 4097, 819, 819}};
    for (const auto &c : cases) {
        ASSERT_TRUE(writers::writeBmp(path("strip.bmp"), c.width, c.height,
                                      [](int x, int y) { return static_cast<uint32_t>((x + y) % 2 ? 0xFFFFFF : 0); }));
        const auto image = readImageFile(path("strip.bmp")).image;
        ASSERT_TRUE(image) << c.width << "x" << c.height;
        EXPECT_EQ(image->width, c.keptWidth);
        EXPECT_EQ(image->height, c.keptHeight);
        EXPECT_EQ(image->rgba.size(), static_cast<size_t>(c.keptWidth) * c.keptHeight * 4);
    }
    // 2000 x 1 alternating black and white averages to mid gray.
    ASSERT_TRUE(writers::writeBmp(path("strip.bmp"), 2000, 1, [](int x, int) { return x % 2 ? 0xFFFFFFu : 0u; }));
    expectPixel(*readImageFile(path("strip.bmp")).image, 500, 0, 127, 127, 127, 255, 0);
}

// A large photo is decoded at a fraction of its size by the JPEG library
// itself, then averaged down to at most 1024 on the long side.
TEST_F(ImageFiles, LargeJpegArrivesAtPreviewSize)
{
    ASSERT_TRUE(writers::writeJpeg(path("photo.jpg"), 3000, 2000, [](int x, int) { return x < 1500 ? 0xFF0000u : 0x0000FFu; }));
    const auto image = readImageFile(path("photo.jpg")).image;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 750);
    EXPECT_EQ(image->height, 500);
    expectPixel(*image, 100, 250, 255, 0, 0, 255, 8);
    expectPixel(*image, 700, 250, 0, 0, 255, 255, 8);
}

// A picture is read once while its file stays as it is: asked again, the
// kept picture comes back; a file written anew is read anew.
TEST_F(ImageFiles, KeptPictureServesUntilTheFileChanges)
{
    const std::string file = path("kept.bmp");
    ASSERT_TRUE(writers::writeBmp(file, 4, 4, [](int, int) { return 0xFF0000u; }));
    const auto first = loadImageFile(file).image;
    ASSERT_TRUE(first);
    EXPECT_EQ(loadImageFile(file).image, first);
    ASSERT_TRUE(writers::writeBmp(file, 4, 4, [](int, int) { return 0x0000FFu; }));
    const timespec later[2] = {{1, 0}, {1, 0}};  // the same size: only the time tells
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
    const auto second = loadImageFile(file).image;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    expectPixel(*second, 0, 0, 0, 0, 255, 255, 0);
}

// The levels a lookup blends from: each half the size of the one before,
// the average of its 2 x 2 texels, down to one texel; transparent parts
// show the neutral gray.
TEST(ImageLevels, HalveToOneTexelAveragingWhatTheyCover)
{
    ImageData image;
    image.width = 5;
    image.height = 3;
    // Columns black, white, black, white, white; the last row's first
    // pixel transparent.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const uint8_t v = x % 2 || x == 4 ? 255 : 0;
            image.rgba.insert(image.rgba.end(), {v, v, v, static_cast<uint8_t>(x == 0 && y == 2 ? 0 : 255)});
        }
    image.prepare();
    const std::pair<int, int> sizes[] = {{5, 3}, {3, 2}, {2, 1}, {1, 1}};
    ASSERT_EQ(image.levels.size(), std::size(sizes));
    for (size_t i = 0; i < image.levels.size(); ++i) {
        EXPECT_EQ(image.levels[i].width, sizes[i].first) << i;
        EXPECT_EQ(image.levels[i].height, sizes[i].second) << i;
        EXPECT_EQ(image.levels[i].texels.size(), static_cast<size_t>(sizes[i].first) * sizes[i].second) << i;
    }
    EXPECT_EQ(image.levels[0].texels[10], 0x808080u) << "transparent shows the gray";
    EXPECT_EQ(image.levels[1].texels[0], 0x808080u) << "black and white average to gray";
    EXPECT_EQ(image.levels[1].texels[2], 0xFFFFFFu) << "an odd last column averages with itself";

    // At a texel's center a lookup gives that texel; halfway between two
    // it gives their mean, across the edge too when the picture repeats.
    const auto red = [&](double u, double v, bool repeat, int level) { return image.sample(u, v, repeat, level).r; };
    EXPECT_DOUBLE_EQ(red(0.5 / 5, 0.5, false, 0), 0.0);
    EXPECT_DOUBLE_EQ(red(1.5 / 5, 0.5, false, 0), 1.0);
    EXPECT_NEAR(red(1.0 / 5, 0.5, false, 0), 0.5, 1e-9);
    EXPECT_NEAR(red(0.0, 5.0 / 6, true, 0), 0.5, 1e-9) << "the first column blends with the last";
    EXPECT_DOUBLE_EQ(red(0.0, 5.0 / 6, false, 0), 0.0) << "a single copy keeps its edge";
    EXPECT_NEAR(red(-1.7, 4.5, true, 0), 1.0, 1e-2) << "a copy further on";
    EXPECT_EQ(red(0.3, 0.4, true, 9), red(0.9, 0.1, false, 3)) << "beyond the last level, the last";
}

// Samples that each cover many texels read the level whose texels are
// about their size.
TEST(ImageLevels, LevelMatchesTheSampleSize)
{
    ImageData image;
    image.width = image.height = 1024;
    image.rgba.assign(1024 * 1024 * 4, 255);
    image.prepare();
    ASSERT_EQ(image.levels.size(), 11u);
    const std::pair<double, int> cases[] = {{0, 0}, {1, 0}, {1.4, 0}, {1.5, 1}, {2, 1}, {2.9, 2}, {4, 2},
                                            {100, 7}, {1e9, 10}};
    for (const auto &[texels, level] : cases)
        EXPECT_EQ(image.levelFor(texels), level) << texels;
}

TEST_F(ImageFiles, HostileFilesGiveNoPictureOrASaneOne)
{
    const std::string files[] = {
        // A header declaring 16391 x 5 and no data: once read past its rows.
        bytes("wide.jpg", {0xff, 0xd8, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x00, 0x05, 0x40, 0x07, 0x03, 0x01, 0x22, 0x00,
                           0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xff, 0xd9}),
        // Huffman table counts that overflowed another decoder's tables.
        bytes("huffman.jpg", {0xff, 0xd8, 0xff, 0xc4, 0x01, 0x13, 0x13, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                              0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}),
        // 8192 x 8192 declared in 23 bytes.
        bytes("square.jpg", {0xff, 0xd8, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x20, 0x00, 0x20, 0x00, 0x03, 0x01, 0x22, 0x00,
                             0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xff, 0xd9}),
        bytes("empty.png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}),
        bytes("short.bmp", {'B', 'M', 1, 2, 3}),
    };
    for (const std::string &file : files) {
        const auto image = readImageFile(file).image;
        if (!image)
            continue;
        EXPECT_GE(image->width, 1) << file;
        EXPECT_LE(image->width, kMaxKeptSide) << file;
        EXPECT_LE(image->height, kMaxKeptSide) << file;
        EXPECT_EQ(image->rgba.size(), static_cast<size_t>(image->width) * image->height * 4) << file;
    }
}

// The most memory reading the file takes, in whole megabytes (255 at most):
// read in a child process, whose peak is counted from the start of the read.
int peakMegabytesReading(const std::string &file)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const auto kilobytes = [](const char *field) {
            std::ifstream status("/proc/self/status");
            for (std::string line; std::getline(status, line);)
                if (line.rfind(field, 0) == 0)
                    return std::stol(line.substr(std::strlen(field)));
            return 0L;
        };
        std::ofstream("/proc/self/clear_refs") << "5";  // restart the peak from here
        const long before = kilobytes("VmRSS:");
        const bool read = readImageFile(file).image != nullptr;
        ::_exit(read ? static_cast<int>(std::min(255L, (kilobytes("VmHWM:") - before) / 1024)) : 255);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// Files built to cost seconds and hundreds of megabytes: each is refused
// before the work starts, and says why.
TEST_F(ImageFiles, CostlyFilesAreRefusedAsTooLarge)
{
    const struct {
        const char *name;
        hostile::Bytes bytes;
    } cases[] = {
        // 400 and 500 MB of coefficients, and 190 and 253 passes over them.
        {"scans.jpg", hostile::manyScanJpeg(8192, 8000, 3, 190)},
        {"cmyk.jpg", hostile::manyScanJpeg(8192, 8000, 4, 253)},
        // 512 and 128 MB of pixel data to inflate, row after row.
        {"deep.png", hostile::flatPng(8192, 8192, 16, 6, false)},
        {"gray.png", hostile::flatPng(8192, 8192, 8, 0, false)},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(hostile::writeFile(path(c.name), c.bytes));
        const ImageLoad load = readImageFile(path(c.name));
        EXPECT_EQ(load.image, nullptr) << c.name;
        EXPECT_EQ(load.problem, ImageProblem::TooLarge) << c.name;
    }
}

// A file of several scans shows what the scans it can afford to read draw:
// here the first of hundreds, each a pass over millions of pixels. It takes
// no more memory than its coefficients.
TEST_F(ImageFiles, JpegOfManyScansShowsTheScansThePreviewCanAfford)
{
    const struct {
        unsigned side;
        int scans;
        int kept;
        int megabytes;
    } cases[] = {{4096, 379, 1024, 128}, {3000, 199, 750, 80}};
    for (const auto &c : cases) {
        ASSERT_TRUE(hostile::writeFile(path("scans.jpg"), hostile::manyScanJpeg(c.side, c.side, 3, c.scans)));
        EXPECT_LT(peakMegabytesReading(path("scans.jpg")), c.megabytes) << c.side;
        const auto image = readImageFile(path("scans.jpg")).image;
        ASSERT_TRUE(image) << c.side;
        EXPECT_EQ(image->width, c.kept);
        EXPECT_EQ(image->height, c.kept);
    }
}

// An interlaced file carries a coarse picture first: when the kept picture
// is small, that is all that is read, in a few megabytes.
TEST_F(ImageFiles, LargeInterlacedPngIsReadFromItsFirstPasses)
{
    ASSERT_TRUE(hostile::writeFile(path("deep.png"), hostile::flatPng(8192, 8192, 16, 6, true)));
    EXPECT_LT(peakMegabytesReading(path("deep.png")), 32);
    const auto flat = readImageFile(path("deep.png")).image;
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->width, 1024);
    EXPECT_EQ(flat->height, 1024);
    expectPixel(*flat, 700, 300, 0x80, 0x80, 0x80, 0x80, 0);

    // Quarters of four colors, four times as wide as kept: every fourth
    // pixel each way lands where the plain file's average does.
    const auto quarters = [](int x, int y) {
        return (x < 2048 ? 0xC02000u : 0x2040E0u) ^ (y < 512 ? 0u : 0x00A000u);
    };
    for (const bool interlaced : {false, true}) {
        ASSERT_TRUE(writers::writePng(path("quarters.png"), 4096, 1024, quarters, interlaced));
        const auto image = readImageFile(path("quarters.png")).image;
        ASSERT_TRUE(image) << interlaced;
        EXPECT_EQ(image->width, 1024);
        EXPECT_EQ(image->height, 256);
        for (const int x : {10, 500, 530, 1000})
            for (const int y : {5, 120, 140, 250}) {
                const uint32_t c = quarters(x * 4, y * 4);
                expectPixel(*image, x, y, c >> 16, (c >> 8) & 0xFF, c & 0xFF, 255, 0);
            }
    }
}

} // namespace
} // namespace vantorel::engine
