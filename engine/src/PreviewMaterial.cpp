// The library's exported functions.
#include <vantorel/engine.h>

#include "Renderer.h"

#include <new>
#include <type_traits>

namespace {

using namespace vantorel::engine;

// The picture handed to the caller and the pixels it points at, freed
// together by the picture's own release function.
struct OwnedPicture {
    vtl_picture picture{};
    std::vector<uint32_t> pixels;
};

void releasePicture(vtl_picture *picture)
{
    // picture is the first member of OwnedPicture, so this is the block we
    // allocated.
    delete reinterpret_cast<OwnedPicture *>(picture);
}

vtl_picture *handOver(Picture &&drawn)
{
    auto *owned = new OwnedPicture;
    owned->pixels = std::move(drawn.argb);
    owned->picture.width = drawn.width;
    owned->picture.height = drawn.height;
    owned->picture.argb = owned->pixels.data();
    owned->picture.release = releasePicture;
    return &owned->picture;
}

static_assert(std::is_standard_layout_v<OwnedPicture>);

// What previewImageProblem reports: the calls of one thread never see
// another's.
thread_local ImageProblem lastImageProblem = ImageProblem::None;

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
    const RawRequest raw{target_window, target_size, scene, projection_type, normal_type, normal, map_center,
                         map_scale, rotation, skew, fit, maintain_aspect, tile, auto_center, material_file,
                         texture_type, image_file, ambient, diffuse, reflected, phong_coeff, phong_exp,
                         transparency, metallic, center_x, center_y, center_z, scale_x, scale_y, scale_z,
                         lacunarity, fractal_dimension, octaves, turbulence, cmap_values, cmap_colors,
                         light_intensity};
    // Nothing may escape into a caller that knows only C: any failure, an
    // exhausted memory included, gives no picture.
    lastImageProblem = ImageProblem::None;
    try {
        const PreviewRequest request = prepareRequest(raw);
        lastImageProblem = request.texture.imageProblem;
        return handOver(renderPreview(request, defaultThreadCount()));
    } catch (...) {
        return nullptr;
    }
}

extern "C" __attribute__((visibility("default"))) int32_t previewImageProblem(void)
{
    return static_cast<int32_t>(lastImageProblem);
}

static_assert(std::is_same_v<decltype(&previewMaterial), vtl_preview_material_fn>,
              "previewMaterial must keep the type the component loads it as");
static_assert(std::is_same_v<decltype(&previewImageProblem), vtl_preview_image_problem_fn>);
static_assert(static_cast<int>(ImageProblem::Missing) == VTL_IMAGE_MISSING &&
              static_cast<int>(ImageProblem::Unreadable) == VTL_IMAGE_UNREADABLE &&
              static_cast<int>(ImageProblem::TooLarge) == VTL_IMAGE_TOO_LARGE);
