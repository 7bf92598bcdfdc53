// A stand-in for the rendering engine: records the request and returns a
// small known picture.
#include "TestEngine.h"

#include <vantorel/engine.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace {

RecordedPreviewRequest last;
// The last request drawn for a window or a named material: a preview, not
// a library thumbnail, which has neither.
RecordedPreviewRequest lastPreview;
std::atomic<int> calls = 0;
std::atomic<int> previewCalls = 0;
std::atomic<int> releases = 0;
uint32_t pixels[6];

// While held, every call waits until the test lets it go, so a test can
// keep the engine busy for exactly as long as it needs.
std::mutex gate;
std::condition_variable gateChanged;
bool held = false;
int waiting = 0;

void passGate()
{
    std::unique_lock lock(gate);
    ++waiting;
    gateChanged.notify_all();
    gateChanged.wait(lock, [] { return !held; });
    --waiting;
}

std::mutex recording;

// How many calls are inside the engine now, and the most there ever were at
// once: the component promises its engine one call at a time.
std::atomic<int> inside = 0;
std::atomic<int> mostAtOnce = 0;

struct Inside {
    Inside()
    {
        const int now = ++inside;
        for (int most = mostAtOnce; now > most && !mostAtOnce.compare_exchange_weak(most, now);) {
        }
    }
    ~Inside() { --inside; }
};

std::string text(const char *s) { return s ? s : "(null)"; }

void copy3(double *to, const double *from)
{
    for (int i = 0; i < 3; ++i)
        to[i] = from ? from[i] : -999;
}

void release(vtl_picture *picture)
{
    ++releases;
    delete picture;
}

} // namespace

extern "C" __attribute__((visibility("default"))) vtl_picture *previewMaterial(
    intptr_t target_window, intptr_t target_size, const char *scene, int32_t projection_type, int32_t normal_type,
    const double *normal, const double *map_center, const double *map_scale, double rotation, double skew,
    int32_t fit, int32_t maintain_aspect, int32_t tile, int32_t auto_center, const char *material_file,
    const char *texture_type, const char *image_file, double ambient, double diffuse, double reflected,
    double phong_coeff, double phong_exp, double transparency, int32_t metallic, double center_x, double center_y,
    double center_z, double scale_x, double scale_y, double scale_z, double lacunarity, double fractal_dimension,
    int32_t octaves, double turbulence, const double *cmap_values, const int32_t *cmap_colors,
    double light_intensity)
{
    // Fails to compile when the signature drifts from the published one.
    [[maybe_unused]] vtl_preview_material_fn checked = &previewMaterial;
    const Inside counted;
    passGate();
    std::lock_guard lock(recording);
    ++calls;
    last = RecordedPreviewRequest{};
    last.targetWindow = target_window;
    last.targetSize = target_size;
    last.scene = text(scene);
    last.projectionType = projection_type;
    last.normalType = normal_type;
    copy3(last.normal, normal);
    copy3(last.mapCenter, map_center);
    copy3(last.mapScale, map_scale);
    last.rotation = rotation;
    last.skew = skew;
    last.fit = fit;
    last.maintainAspect = maintain_aspect;
    last.tile = tile;
    last.autoCenter = auto_center;
    last.materialFile = text(material_file);
    last.textureType = text(texture_type);
    last.imageFile = text(image_file);
    last.ambient = ambient;
    last.diffuse = diffuse;
    last.reflected = reflected;
    last.phongCoeff = phong_coeff;
    last.phongExp = phong_exp;
    last.transparency = transparency;
    last.metallic = metallic;
    last.patternCenter[0] = center_x;
    last.patternCenter[1] = center_y;
    last.patternCenter[2] = center_z;
    last.patternScale[0] = scale_x;
    last.patternScale[1] = scale_y;
    last.patternScale[2] = scale_z;
    last.lacunarity = lacunarity;
    last.fractalDimension = fractal_dimension;
    last.octaves = octaves;
    last.turbulence = turbulence;
    for (int i = 0; i < 5; ++i) {
        last.cmapValues[i] = cmap_values ? cmap_values[i] : -999;
        last.cmapColors[i] = cmap_colors ? cmap_colors[i] : -999;
    }
    last.lightIntensity = light_intensity;
    if (target_window != 0 || !last.materialFile.empty()) {
        lastPreview = last;
        ++previewCalls;
    }

    if (last.scene == "nothing")
        return nullptr;
    for (uint32_t i = 0; i < 6; ++i)
        pixels[i] = TestPixel + i;
    auto *picture = new vtl_picture{3, 2, pixels, &release};
    if (last.scene == "empty")
        picture->width = 0;
    return picture;
}

extern "C" __attribute__((visibility("default"))) const RecordedPreviewRequest *testEngineLastRequest() { return &last; }
extern "C" __attribute__((visibility("default"))) const RecordedPreviewRequest *testEngineLastPreviewRequest()
{
    return &lastPreview;
}
extern "C" __attribute__((visibility("default"))) int testEngineCalls() { return calls; }
extern "C" __attribute__((visibility("default"))) int testEnginePreviewCalls() { return previewCalls; }
extern "C" __attribute__((visibility("default"))) int testEngineReleases() { return releases; }
extern "C" __attribute__((visibility("default"))) void testEngineHold(int hold)
{
    std::lock_guard lock(gate);
    held = hold != 0;
    gateChanged.notify_all();
}
extern "C" __attribute__((visibility("default"))) int testEngineWaiting()
{
    std::lock_guard lock(gate);
    return waiting;
}
extern "C" __attribute__((visibility("default"))) int testEngineMostAtOnce() { return mostAtOnce; }
