// Requests no caller should send: every one must give a picture (or NULL)
// in bounded time and memory, never a crash. The sanitizer build runs these.
#include "Renderer.h"
#include "SampleMaterials.h"

#include <vantorel/engine.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace vantorel::engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Tiny files whose headers declare 30,000 x 30,000 pixels.
class HugeImages {
public:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files. Within one process the name repeats, so two of these objects must not
    // overlap: the first to go would remove the folder under the other.
    HugeImages() : dir_(std::filesystem::temp_directory_path() / ("vantorel-engine-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(dir_);
        write("huge.png", pngHeader());
        write("huge.bmp", bmpHeader());
        write("huge.tif", tiffHeader());
        write("garbage.jpg", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    }
    ~HugeImages() { std::filesystem::remove_all(dir_); }
    std::string path(const char *name) const { return (dir_ / name).string(); }

private:
    using Bytes = std::vector<unsigned char>;
    // Highest byte first, as PNG wants its numbers: 30000 is 0x7530 and goes out as 00 00 75 30.
    // The counter must be signed, or s >= 0 would hold forever.
    static void be32(Bytes &b, uint32_t v) { for (int s = 24; s >= 0; s -= 8) b.push_back((v >> s) & 0xFF); }
    // Lowest byte first, for the BMP and the TIFF: 30000 goes out as 30 75 00 00.
    static void le32(Bytes &b, uint32_t v) { for (int s = 0; s <= 24; s += 8) b.push_back((v >> s) & 0xFF); }
    static void le16(Bytes &b, uint16_t v) { b.push_back(v & 0xFF); b.push_back(v >> 8); }

    static Bytes pngHeader()
    {
        Bytes b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        // Length of the chunk's fields alone: two sizes of 4 bytes and five single bytes make 13.
        // The type and the checksum do not count.
        be32(b, 13);
        for (char c : std::string("IHDR")) b.push_back(c);
        be32(b, 30000);
        be32(b, 30000);
        for (unsigned char c : {8, 2, 0, 0, 0}) b.push_back(c);
        // Byte 12 is past the 8 signature bytes and the 4 length bytes; 17 is 4 for the type plus
        // 13 for the fields. With a wrong checksum a decoder could turn the file away before it
        // weighs the size.
        be32(b, static_cast<uint32_t>(crc32(0, b.data() + 12, 17)));  // over the type and the fields
        // An empty data chunk: the header is all there is to read.
        be32(b, 0);
        for (char c : std::string("IDAT")) b.push_back(c);
        // The chunk has no data, so the checksum covers just the 4 type bytes, the last ones
        // written so far.
        be32(b, static_cast<uint32_t>(crc32(0, b.data() + b.size() - 4, 4)));
        return b;
    }
    static Bytes bmpHeader()
    {
        Bytes b{'B', 'M'};
        // File size, a reserved field and the offset of the pixels. Both 54s are the 14-byte file
        // header plus the 40-byte info header, so the file ends where its pixels would begin.
        le32(b, 54); le32(b, 0); le32(b, 54);
        le32(b, 40); le32(b, 30000); le32(b, 30000);
        le16(b, 1); le16(b, 24);
        // Compression 0 means plain pixels; the other five fields may be zero, and the six
        // together fill the info header to 40 bytes.
        for (int i = 0; i < 6; ++i) le32(b, 0);
        return b;
    }
    static Bytes tiffHeader()
    {
        Bytes b{'I', 'I', 42, 0};
        le32(b, 8);
        // Width, height, 8 bits a sample, no compression, black as zero, then one strip of all
        // 30000 rows at offset 0. Its byte count agrees with the size, 30000 * 30000 * 1 =
        // 900000000. The format wants the tags in ascending order.
        const std::pair<uint16_t, uint32_t> tags[] = {{256, 30000}, {257, 30000}, {258, 8},  {259, 1},
                                                      {262, 1},     {273, 0},     {278, 30000}, {279, 900000000}};
        le16(b, static_cast<uint16_t>(std::size(tags)));
        for (const auto &[tag, value] : tags) {
            le16(b, tag);
            le16(b, 4);  // LONG
            le32(b, 1);
            le32(b, value);
        }
        le32(b, 0);
        return b;
    }
    void write(const char *name, const Bytes &bytes)
    {
        std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    }

    std::filesystem::path dir_;
};

struct BadRequest {
    const char *what;
    // Changes a request that already holds the test's usual values, so a case sets just what it is
    // about. Pointers it stores must outlive the call, as the request is read after it returns.
    std::function<void(RawRequest &, const HugeImages &)> spoil;
};

// Five values match the five colors the test supplies, for the cases that use an array as
// cmapValues too. At namespace scope the arrays outlive the requests that point at them.
const double kNaNs[5] = {kNaN, kNaN, kNaN, kNaN, kNaN};
const double kInfs[5] = {kInf, -kInf, kInf, -kInf, kInf};
const double kZeros[5] = {0, 0, 0, 0, 0};
const double kHuge[5] = {1e300, -1e300, 1e300, 1e300, 1e300};

const BadRequest kBadRequests[] = {
    {"NaN everywhere", [](RawRequest &r, const HugeImages &) {
         r.rotation = r.skew = r.ambient = r.diffuse = r.reflected = r.phongCoeff = r.phongExp = kNaN;
         r.transparency = r.centerX = r.scaleX = r.lacunarity = r.fractalDimension = r.turbulence = kNaN;
         r.lightIntensity = kNaN;
         r.normal = r.mapCenter = r.mapScale = r.cmapValues = kNaNs;
         r.normalType = 5;
     }},
    {"infinities", [](RawRequest &r, const HugeImages &) {
         r.rotation = r.skew = r.phongExp = r.turbulence = r.lightIntensity = kInf;
         r.scaleY = -kInf;
         r.normal = r.mapCenter = r.mapScale = r.cmapValues = kInfs;
         r.normalType = 5;
     }},
    {"zero scales and normal", [](RawRequest &r, const HugeImages &) {
         r.scaleX = r.scaleY = r.scaleZ = 0;
         r.normal = r.mapScale = kZeros;
         r.normalType = 5;
         r.textureType = "Brick";
     }},
    {"huge scales and offsets", [](RawRequest &r, const HugeImages &) {
         r.scaleX = 1e300;
         r.scaleY = 1e-300;
         r.centerZ = -1e300;
         r.normal = r.mapCenter = r.mapScale = kHuge;
         r.normalType = 5;
         r.projectionType = 3;
         r.textureType = "Wood";
     }},
    {"no octaves", [](RawRequest &r, const HugeImages &) { r.octaves = 0; }},
    {"a thousand octaves", [](RawRequest &r, const HugeImages &) { r.octaves = 1000; r.lacunarity = 1e9; }},
    {"negative octaves", [](RawRequest &r, const HugeImages &) { r.octaves = std::numeric_limits<int32_t>::min(); }},
    {"negative size", [](RawRequest &r, const HugeImages &) { r.targetSize = -65536 * 40 - 40; }},
    {"huge size", [](RawRequest &r, const HugeImages &) { r.targetSize = std::numeric_limits<intptr_t>::max(); }},
    {"NULL texts and arrays", [](RawRequest &r, const HugeImages &) {
         r.scene = r.materialFile = r.textureType = r.imageFile = nullptr;
         r.normal = r.mapCenter = r.mapScale = r.cmapValues = nullptr;
         r.cmapColors = nullptr;
     }},
    {"NULL image file", [](RawRequest &r, const HugeImages &) { r.textureType = "Image"; r.imageFile = nullptr; }},
    {"unknown names and enumerations", [](RawRequest &r, const HugeImages &) {
         r.scene = "teapot";
         r.textureType = "Plaid";
         r.projectionType = 99;
         r.normalType = -3;
     }},
    {"everything transparent and mirrored", [](RawRequest &r, const HugeImages &) {
         r.transparency = 1;
         r.reflected = 1;
         r.scene = "cube";
     }},
    {"huge PNG declared", [](RawRequest &r, const HugeImages &f) {
         // The request keeps a bare pointer, and a local string would be gone before the picture
         // is drawn. Assigning apart from the declaration lets a second run take the path of its
         // own files.
         static std::string p;
         p = f.path("huge.png");
         r.textureType = "Image";
         r.imageFile = p.c_str();
     }},
    {"huge BMP declared", [](RawRequest &r, const HugeImages &f) {
         static std::string p;
         p = f.path("huge.bmp");
         r.textureType = "Spherical Image";
         r.imageFile = p.c_str();
     }},
    {"huge TIFF declared", [](RawRequest &r, const HugeImages &f) {
         static std::string p;
         p = f.path("huge.tif");
         r.textureType = "Image";
         r.imageFile = p.c_str();
     }},
    {"not an image", [](RawRequest &r, const HugeImages &f) {
         static std::string p;
         p = f.path("garbage.jpg");
         r.textureType = "Image";
         r.imageFile = p.c_str();
     }},
    {"a folder as image", [](RawRequest &r, const HugeImages &) {
         r.textureType = "Image";
         r.imageFile = "/";
     }},
};

TEST(BadRequests, EachGivesAPictureOfASaneSize)
{
    const HugeImages files;
    // 0x80000012 is beyond the largest int32_t, hence the cast; like -1 it has bits set above the
    // three color bytes.
    const std::array<int32_t, 5> colors{0x123456, -1, static_cast<int32_t>(0x80000012), 0, 0x7FFFFFFF};
    for (const auto &bad : kBadRequests) {
        RawRequest raw;
        // Two numbers in one: 48 in the low 16 bits and 40 above them, 65536 * 40 + 48 = 2621488.
        // The usual values come before spoil() so that a case can replace them.
        raw.targetSize = 48 + 65536 * 40;
        raw.textureType = "Marble";
        raw.cmapColors = colors.data();
        bad.spoil(raw, files);
        const Picture p = renderPreview(prepareRequest(raw), 2);
        EXPECT_GE(p.width, 1) << bad.what;
        EXPECT_LE(p.width, kMaxPictureSide) << bad.what;
        EXPECT_LE(p.height, kMaxPictureSide) << bad.what;
        EXPECT_EQ(p.argb.size(), static_cast<size_t>(p.width) * p.height) << bad.what;
    }
}

TEST(BadRequests, HugeImageShowsTheMissingCheckerNotTheImage)
{
    const HugeImages files;
    const struct {
        std::string file;
        ImageProblem problem;
    } cases[] = {
        {files.path("huge.png"), ImageProblem::TooLarge},
        {files.path("huge.bmp"), ImageProblem::TooLarge},
        {files.path("huge.tif"), ImageProblem::TooLarge},
        {files.path("garbage.jpg"), ImageProblem::Unreadable},
        {files.path("absent.png"), ImageProblem::Missing},
        {"/", ImageProblem::Missing},
        {"", ImageProblem::Missing},
    };
    // The image is null in every case, so the reason is what tells them apart. A folder counts as
    // missing, not as unreadable.
    for (const auto &c : cases) {
        const ImageLoad load = loadImageFile(c.file);
        EXPECT_EQ(load.image, nullptr) << c.file;
        EXPECT_EQ(load.problem, c.problem) << c.file;
    }
}

// The shipped library: one exported entry point of the agreed type, whose
// picture frees itself.
TEST(BadRequests, ExportedEntryPointSurvivesAnEmptyRequest)
{
    // RTLD_NOW binds the functions at once, so an unresolved one fails here and not in the middle
    // of a call.
    void *library = dlopen(VANTOREL_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto preview = reinterpret_cast<vtl_preview_material_fn>(dlsym(library, VTL_PREVIEW_MATERIAL_SYMBOL));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(dlsym(library, "_ZN3vtl6engine13renderPreviewERKNS0_14PreviewRequestEi"), nullptr)
        << "internal functions stay hidden";
    // The arguments go by position, in the order the next test spells out with names: rotation is
    // NaN, skew infinite, the scales zero and octaves 1000.
    vtl_picture *p = preview(0, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, kNaN, kInf, 0, 0, 0, 0, nullptr,
                             nullptr, nullptr, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, 0, kNaN, kNaN, kNaN, 0, 0, 0,
                             kNaN, kNaN, 1000, kNaN, nullptr, nullptr, kNaN);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 128);
    EXPECT_EQ(p->height, 128);
    ASSERT_NE(p->argb, nullptr);
    EXPECT_EQ(p->argb[0] >> 24, 0xFFu);
    // Goes through the picture's own pointer, so that the library frees what it allocated. It has
    // to happen before dlclose(), which may unload that code.
    p->release(p);
    dlclose(library);
}

// The optional second export says why the last picture on this thread shows
// the missing-image squares instead of its image.
TEST(BadRequests, ExportedImageProblemSaysWhyTheImageIsMissing)
{
    const HugeImages files;
    void *library = dlopen(VANTOREL_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto preview = reinterpret_cast<vtl_preview_material_fn>(dlsym(library, VTL_PREVIEW_MATERIAL_SYMBOL));
    auto problem = reinterpret_cast<vtl_preview_image_problem_fn>(dlsym(library, VTL_PREVIEW_IMAGE_PROBLEM_SYMBOL));
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem(), VTL_IMAGE_OK) << "before any call";
    const std::string huge = files.path("huge.png"), garbage = files.path("garbage.jpg");
    const struct {
        const char *type;
        const char *image;
        int32_t expected;
    } cases[] = {
        {"Image", huge.c_str(), VTL_IMAGE_TOO_LARGE},
        {"Spherical Image", garbage.c_str(), VTL_IMAGE_UNREADABLE},
        {"Image", "/no/such/picture.png", VTL_IMAGE_MISSING},
        {"Marble", huge.c_str(), VTL_IMAGE_OK},  // a type without an image reads none
    };
    for (const auto &c : cases) {
        RawRequest r;
        r.textureType = c.type;
        r.imageFile = c.image;
        r.targetSize = 16 + 65536 * 16;
        // Neighbouring arguments often share a type, so two swapped ones would still compile; keep
        // the order of the function type.
        vtl_picture *p = preview(r.targetWindow, r.targetSize, r.scene, r.projectionType, r.normalType, r.normal,
                                 r.mapCenter, r.mapScale, r.rotation, r.skew, r.fit, r.maintainAspect, r.tile,
                                 r.autoCenter, r.materialFile, r.textureType, r.imageFile, r.ambient, r.diffuse,
                                 r.reflected, r.phongCoeff, r.phongExp, r.transparency, r.metallic, r.centerX,
                                 r.centerY, r.centerZ, r.scaleX, r.scaleY, r.scaleZ, r.lacunarity,
                                 r.fractalDimension, r.octaves, r.turbulence, r.cmapValues, r.cmapColors,
                                 r.lightIntensity);
        ASSERT_NE(p, nullptr) << c.type << " " << c.image;
        p->release(p);
        // Asked after the release, so the reason must not depend on the picture still being there.
        // The last case follows three failures and expects OK: a good picture has to clear the
        // reason.
        EXPECT_EQ(problem(), c.expected) << c.type << " " << c.image;
    }
    dlclose(library);
}

} // namespace
} // namespace vantorel::engine
