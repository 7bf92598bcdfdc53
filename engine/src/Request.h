// A preview request: the 37 fields as the component passes them, and the
// same request made safe to draw (every number finite and in range, every
// text and array present).
#pragma once

#include "Texture.h"

#include <cstdint>
#include <string>

namespace vantorel::engine {

// A surface finish; its defaults are a material library's default finish,
// which a request that leaves the finish fields alone also draws.
struct Finish {
    double ambient = 0.25;
    double diffuse = 0.7;
    double reflected = 0;
    double phongCoeff = 0.25;
    double phongExp = 75;
    double transparency = 0;
    bool metallic = false;
};

// The key light's strength when a request leaves it alone.
constexpr double kDefaultLightIntensity = 1.5;

// The fields exactly as they arrive at previewMaterial; pointers may be NULL.
struct RawRequest {
    intptr_t targetWindow = 0;
    intptr_t targetSize = 0;
    const char *scene = "sphere";
    int32_t projectionType = 1;
    int32_t normalType = 4;
    const double *normal = nullptr;
    const double *mapCenter = nullptr;
    const double *mapScale = nullptr;
    double rotation = 0;
    double skew = 0;
    int32_t fit = 0;
    int32_t maintainAspect = 0;
    int32_t tile = -1;
    int32_t autoCenter = 0;
    const char *materialFile = "";
    const char *textureType = "Solid Color";
    const char *imageFile = "";
    double ambient = Finish{}.ambient;
    double diffuse = Finish{}.diffuse;
    double reflected = Finish{}.reflected;
    double phongCoeff = Finish{}.phongCoeff;
    double phongExp = Finish{}.phongExp;
    double transparency = Finish{}.transparency;
    int32_t metallic = Finish{}.metallic ? -1 : 0;
    double centerX = 0, centerY = 0, centerZ = 0;
    double scaleX = 1, scaleY = 1, scaleZ = 1;
    double lacunarity = 2.2;
    double fractalDimension = 0.6;
    int32_t octaves = 6;
    double turbulence = 1;
    const double *cmapValues = nullptr;
    const int32_t *cmapColors = nullptr;
    double lightIntensity = kDefaultLightIntensity;
};

enum class SceneKind { Sphere, Cube, Plane, Background };

enum class NormalType { XAxis = 1, YAxis = 2, ZAxis = 3, Entity = 4, User = 5 };

struct PictureSize {
    int width = 128;
    int height = 128;
    bool operator==(const PictureSize &) const = default;
};

// width + 65536 * height; 0 (or anything negative) gives 128 x 128, a zero
// side takes the other side's length, and pictures larger than 1024 on a
// side shrink to fit, keeping their shape.
PictureSize pictureSize(intptr_t targetSize);
constexpr int kMaxPictureSide = 1024;

struct PreviewRequest {
    PictureSize size;
    SceneKind scene = SceneKind::Sphere;
    NormalType normalType = NormalType::Entity;
    Vec3 userNormal{0, 0, 1};
    Mapping mapping;  // axis still to be resolved against the object
    bool tile = true;
    Texture texture;
    Finish finish;
    double lightIntensity = kDefaultLightIntensity;
};

// Makes a request safe; reads the image file when the type needs one.
PreviewRequest prepareRequest(const RawRequest &raw);

} // namespace vantorel::engine
