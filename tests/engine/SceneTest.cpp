// The stage every preview stands on: what the floor's shadow test sees, and
// the backdrop's pictures.
#include "Renderer.h"
#include "SampleMaterials.h"
#include "Scene.h"

#include <gtest/gtest.h>

namespace vantorel::engine {
namespace {

// A floor point's shadow ray meets the sphere only where the sphere's own
// outline covers the point as seen from the light: the shadow falls away
// from the light and is no wider than the sphere.
TEST(Stage, TheSphereShadowsOnlyWhatItHidesFromTheLight)
{
    const PreviewObject sphere(SceneKind::Sphere, 1);
    const double floor = sphere.floorHeight();
    // The horizontal direction toward the light, and one across it.
    const Vec3 toward = normalize(Vec3{kTowardLight.x, kTowardLight.y, 0});
    const Vec3 across{-toward.y, toward.x, 0};
    // Where the sphere's center throws its shadow, seen from the foot.
    const Vec3 shadowCenter = toward * (floor / kTowardLight.z * std::hypot(kTowardLight.x, kTowardLight.y));
    const struct {
        const char *where;
        Vec3 offset;  // from the sphere's foot, along the floor
        bool shadowed;
    } cases[] = {
        {"beside the foot toward the light", toward * 2.0, false},
        {"beside the foot across the light", across * 2.0, false},
        {"beside the foot on the other side", across * -2.0, false},
        {"in the shadow's middle", shadowCenter, true},
        {"inside the shadow's edge", shadowCenter + across * 1.7, true},
        {"outside the shadow's edge", shadowCenter + across * 1.9, false},
        {"far behind the shadow", shadowCenter * 3.0, false},
    };
    for (const auto &c : cases) {
        const Vec3 point{c.offset.x, c.offset.y, floor + 1e-6};
        EXPECT_EQ(sphere.blocks({point, kTowardLight}), c.shadowed) << c.where;
    }
}

// The cube and the upright square reach out to their corners: the bounds
// that spare most rays the exact test enclose the whole object, not just
// the sphere inside it. Each ray passes well inside the object but beyond
// the radius of its largest inner sphere, whichever way the object is
// turned about the vertical axis.
TEST(Stage, CornersOfTheCubeAndTheSquareAreThere)
{
    const struct {
        const char *what;
        SceneKind kind;
        double innerRadius;  // of the largest sphere inside the object
        Ray ray;
    } cases[] = {
        // Inside the cylinder of radius 1.35 that the turned cube contains.
        {"cube, along its top face", SceneKind::Cube, 1.35, {{-10, 0.5, 1.3}, {1, 0, 0}}},
        {"cube, low down at one side", SceneKind::Cube, 1.35, {{0.9, -10, -1.2}, {0, 1, 0}}},
        // The square (1.75 to each side) stands upright, turned less than
        // sixty degrees away from the camera.
        {"square, near its upper edge", SceneKind::Plane, 1.75, {{0.8, -10, 1.7}, {0, 1, 0}}},
        {"square, near its lower edge", SceneKind::Plane, 1.75, {{-0.8, -10, -1.7}, {0, 1, 0}}},
    };
    for (const auto &c : cases) {
        const PreviewObject object(c.kind, 1);
        ObjectHit hit;
        ASSERT_GT(length(c.ray.origin + c.ray.direction * -dot(c.ray.origin, c.ray.direction)), c.innerRadius) << c.what;
        EXPECT_TRUE(object.intersect(c.ray, hit)) << c.what;
        EXPECT_TRUE(object.blocks(c.ray)) << c.what;
    }
}

// The sample library's sky: a gradient from deep blue to white, four units
// wide, laid on the backdrop of the assignment dialog's square preview, or
// fitted to a backdrop of any shape. Along any row the colors change
// smoothly; a hard edge would show as one large step between neighbouring
// pixels.
TEST(Stage, TheSkyBackdropHasNoSeam)
{
    samples::SampleMaterial sky;
    sky.type = "Gradient";
    sky.colors = {samples::rgb(20, 60, 150), samples::rgb(50, 110, 200), samples::rgb(120, 180, 235),
                  samples::rgb(200, 225, 245), samples::rgb(235, 240, 245)};
    sky.scale = 4;
    const struct {
        int width, height;
        int32_t fit;
    } cases[] = {{160, 160, 0}, {160, 160, -1}, {240, 120, -1}};
    for (const auto &c : cases) {
        RawRequest raw = sky.request("background", c.width + 65536 * c.height);
        raw.ambient = 1;
        raw.diffuse = 0;
        raw.phongCoeff = 0;
        raw.fit = c.fit;
        raw.tile = 0;
        const Picture p = renderPreview(prepareRequest(raw), 2);
        int largestStep = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 1; x < p.width; ++x) {
                const uint32_t a = p.argb[y * p.width + x - 1], b = p.argb[y * p.width + x];
                for (int shift : {0, 8, 16})
                    largestStep = std::max(largestStep, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
            }
        EXPECT_LE(largestStep, 6) << c.width << " x " << c.height << (c.fit ? ", fit" : "");
    }
}

} // namespace
} // namespace vantorel::engine
