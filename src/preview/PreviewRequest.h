// What the preview engine is asked to draw: a material, how its texture is
// mapped, and a small scene.
#pragma once

#include <vantorel/Enums.h>

#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

namespace vantorel {

class clsMaterial;

// How a material is shown: the scene, how its texture is mapped and the
// light. The defaults are the material editor's (the material alone, planar
// mapping along the entity normal, no scaling options, light 1.5); the
// assignment dialog stages its own.
struct PreviewStaging {
    // "material only", "sphere", "cube", "plane" or "background".
    QString scene = QStringLiteral("material only");

    // The texture mapping.
    MaterialsPropertiesProjectionType projectionType = MatPlanar;
    MaterialsPropertiesNormalType normalType = MatEntNorm;
    std::array<double, 3> normal{0, 0, 1};
    std::array<double, 3> mapCenter{0, 0, 0};
    std::array<double, 3> mapScale{1, 1, 1};
    double rotation = 0;
    double skew = 0;
    bool fit = false;
    bool maintainAspect = false;
    bool tile = false;
    bool autoCenter = false;

    double lightIntensity = 1.5;

    bool operator==(const PreviewStaging &) const = default;
};

struct PreviewRequest : PreviewStaging {
    // The preview box: its window id (informational) and its size in pixels.
    intptr_t targetWindow = 0;
    QSize targetSize;

    // The material's own values, the shares as fractions.
    QString materialFile;
    QString textureType;
    QString imageFile;
    double ambient = 0;
    double diffuse = 0;
    double reflected = 0;
    double phongCoeff = 0;
    double phongExp = 0;
    double transparency = 0;
    int32_t metallic = 0;
    std::array<double, 3> patternCenter{0, 0, 0};
    std::array<double, 3> patternScale{1, 1, 1};
    double lacunarity = 0;
    double fractalDimension = 0;
    int32_t octaves = 0;
    double turbulence = 0;
    std::array<double, 5> cmapValues{};
    std::array<int32_t, 5> cmapColors{};

    // Copies the material's values (texturepreset through the color map).
    void setMaterial(const clsMaterial &material);

    bool operator==(const PreviewRequest &) const = default;
};

// The one way the dialogs ask for a preview: material shown as staging
// says, for the box in window whose picture is size pixels.
PreviewRequest makePreviewRequest(const clsMaterial &material, const PreviewStaging &staging, intptr_t window,
                                  QSize size);

} // namespace vantorel
