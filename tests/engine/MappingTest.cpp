// Mapping transforms, and how an image copy lands on the object.
#include "Mapping.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantorel::engine {
namespace {

const ObjectFrame kUnitBox{{0, 0, 0}, {2, 1, 0.5}, 2};

void expectNear(Vec3 a, Vec3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

TEST(Mapping, PlanarAboutEachAxis)
{
    struct Case {
        Vec3 axis, point, mapped;
    };
    const Case cases[] = {
        {{0, 0, 1}, {1, 2, 3}, {1, 2, 3}},
        {{1, 0, 0}, {1, 2, 3}, {2, 3, 1}},    // the world's up stays up
        {{0, -1, 0}, {1, 2, 3}, {1, 3, -2}},  // a face looking at the camera
    };
    for (const auto &c : cases) {
        Mapping m;
        m.axis = c.axis;
        expectNear(mapPoint(m, kUnitBox, c.point), c.mapped);
    }
}

TEST(Mapping, QuarterTurnSwapsTheTextureAxes)
{
    Mapping turned;
    turned.rotation = 90;
    expectNear(mapPoint(turned, kUnitBox, {1, 0, 0}), {0, -1, 0});
    expectNear(mapPoint(turned, kUnitBox, {0, 1, 0}), {1, 0, 0});
}

TEST(Mapping, CenterScaleAndSkew)
{
    Mapping m;
    m.center = {1, 1, 0};
    m.scale = {2, 4, 1};
    m.skew = 0.5;
    expectNear(mapPoint(m, kUnitBox, {3, 5, 0}), {(2 + 0.5 * 4) / 2, 1, 0});
    m.autoCenter = true;
    expectNear(mapPoint(m, kUnitBox, {0, 0, 0}), {0, 0, 0});
    m.maintainAspect = true;  // only the first scale counts
    m.skew = 0;
    expectNear(mapPoint(m, kUnitBox, {2, 2, 2}), {1, 1, 1});
}

TEST(Mapping, FitStretchesTheObjectOverOneCopy)
{
    Mapping m;
    m.fit = true;
    m.scale = {10, 10, 10};  // ignored: fit decides the size
    m.center = {5, 5, 5};    // ignored: fit centers on the object
    // The box is 4 wide and 2 deep; a copy spans 2 units.
    expectNear(mapPoint(m, kUnitBox, {2, 1, 0}), {1, 1, 0});
    m.maintainAspect = true;
    expectNear(mapPoint(m, kUnitBox, {2, 1, 0}), {1, 0.5, 0});
}

TEST(Mapping, CylindricalGoesOnceAroundPerCopy)
{
    Mapping m;
    m.projection = Projection::Cylindrical;
    const Vec3 left = mapPoint(m, kUnitBox, {-1, 1e-12, 0.25});
    EXPECT_NEAR(left.x, 1.0, 1e-9) << "half a turn is half the span";
    EXPECT_NEAR(left.y, 0.25, 1e-9);
    EXPECT_NEAR(left.z, 1.0, 1e-9) << "distance from the axis";
}

// An image texture without a file shows the "missing" checker inside one
// copy; the tile flag decides what lies beyond it.
TEST(Mapping, TileRepeatsTheCopySingleLeavesTheEntityColor)
{
    Texture t;
    t.type = &textureTypeNamed("Image");
    const double span = 2;
    const Vec3 inside{0.1, 0.1, 0}, beyond{2.1, 0.1, 0};
    EXPECT_EQ(t.colorAt(inside, span, true), t.colorAt(beyond, span, true));
    EXPECT_EQ(t.colorAt(inside, span, false), t.colorAt(inside, span, true));
    EXPECT_EQ(t.colorAt(beyond, span, false), kEntityColor);
    // The older name says "no repeat" itself, whatever the tile flag.
    t.type = &textureTypeNamed("Image No Repeat");
    EXPECT_EQ(t.colorAt(beyond, span, true), kEntityColor);
}

// A picture reads the image level whose texels are about as large as its
// samples where the object shows the finest detail: the more copies the
// view shows, the coarser the level.
TEST(Mapping, ImageLevelFollowsTheSamplesOnTheImage)
{
    auto image = std::make_shared<ImageData>();
    image->width = image->height = 1024;
    image->rgba.assign(1024 * 1024 * 4, 200);
    image->prepare();
    Texture t;
    t.type = &textureTypeNamed("Image");
    t.image = image;
    const double span = 2;
    // The view across k copies; a sample step across 1024 * k * step / 2 texels.
    const auto across = [](double k) {
        return [k](double x, double y) { return std::optional<Vec3>(Vec3{x * k, y * k, 0}); };
    };
    const struct {
        const char *what;
        Texture::MappedAt mappedAt;
        double step;
        double scale;
        int level;
    } cases[] = {
        {"two copies, 2 texels a sample", across(2), 1.0 / 512, 1, 1},
        {"two copies, half a texel a sample", across(2), 1.0 / 2048, 1, 0},
        {"thirty-two copies", across(32), 1.0 / 256, 1, 6},
        {"texture scaled to half", across(2), 1.0 / 512, 0.5, 2},
        {"the finest part counts",
         [](double x, double y) { return std::optional<Vec3>(Vec3{x, y, 0} * (x < 0 ? 32 : 2)); }, 1.0 / 512, 1, 1},
        {"no object shown", [](double, double) { return std::optional<Vec3>(); }, 1.0 / 512, 1, 0},
    };
    for (const auto &c : cases) {
        t.setPlacement({}, {c.scale, c.scale, 1});
        EXPECT_EQ(t.imageLevelFor(c.mappedAt, c.step, c.step, span), c.level) << c.what;
    }
    t.type = &textureTypeNamed("Marble");
    EXPECT_EQ(t.imageLevelFor(across(32), 1.0 / 256, 1.0 / 256, span), 0) << "no image";
}

} // namespace
} // namespace vantorel::engine
