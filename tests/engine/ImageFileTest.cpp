// The image decoders behind the "Image" textures: each format reads to the
// right pixels, large pictures arrive at preview size, and hostile files
// give no picture (the sanitizer build runs these).
#include "ImageFile.h"
#include "ImageWriters.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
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

    const auto jpeg = readImageFile(path("a.jpg"));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width, 40);
    EXPECT_EQ(jpeg->height, 30);
    expectPixel(*jpeg, 20, 15, 0x30, 0x80, 0xC0, 255, 3);

    const auto png = readImageFile(path("a.png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 5);
    EXPECT_EQ(png->height, 7);
    expectPixel(*png, 4, 6, 200, 200, 200, 100, 0);

    const auto bmp = readImageFile(path("a.bmp"));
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
        const auto image = readImageFile(path("strip.bmp"));
        ASSERT_TRUE(image) << c.width << "x" << c.height;
        EXPECT_EQ(image->width, c.keptWidth);
        EXPECT_EQ(image->height, c.keptHeight);
        EXPECT_EQ(image->rgba.size(), static_cast<size_t>(c.keptWidth) * c.keptHeight * 4);
    }
    // 2000 x 1 alternating black and white averages to mid gray.
    ASSERT_TRUE(writers::writeBmp(path("strip.bmp"), 2000, 1, [](int x, int) { return x % 2 ? 0xFFFFFFu : 0u; }));
    expectPixel(*readImageFile(path("strip.bmp")), 500, 0, 127, 127, 127, 255, 0);
}

// A large photo is decoded at a fraction of its size by the JPEG library
// itself, then averaged down to at most 1024 on the long side.
TEST_F(ImageFiles, LargeJpegArrivesAtPreviewSize)
{
    ASSERT_TRUE(writers::writeJpeg(path("photo.jpg"), 3000, 2000, [](int x, int) { return x < 1500 ? 0xFF0000u : 0x0000FFu; }));
    const auto image = readImageFile(path("photo.jpg"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 750);
    EXPECT_EQ(image->height, 500);
    expectPixel(*image, 100, 250, 255, 0, 0, 255, 8);
    expectPixel(*image, 700, 250, 0, 0, 255, 255, 8);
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
        const auto image = readImageFile(file);
        if (!image)
            continue;
        EXPECT_GE(image->width, 1) << file;
        EXPECT_LE(image->width, kMaxKeptSide) << file;
        EXPECT_LE(image->height, kMaxKeptSide) << file;
        EXPECT_EQ(image->rgba.size(), static_cast<size_t>(image->width) * image->height * 4) << file;
    }
}

} // namespace
} // namespace vantorel::engine
