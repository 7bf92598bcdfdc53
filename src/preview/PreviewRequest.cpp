/*
 * Flattens a material and its staging into one plain value that can be compared and handed to
 * another thread without the material object.
 */
#include "preview/PreviewRequest.h"

#include <vantorel/clsMaterial.h>

namespace vantorel {

void PreviewRequest::setMaterial(const clsMaterial &m)
{
    materialFile = m.texturepreset();
    textureType = m.TextureType();
    // Still as the material names it; forEngine later turns a library-relative name into a native
    // path.
    imageFile = m.imagefilename();
    ambient = m.Ambient();
    diffuse = m.Diffuse();
    reflected = m.Reflected();
    phongCoeff = m.PhongCoeff();
    phongExp = m.PhongExp();
    transparency = m.Transparency();
    metallic = m.Metallic();
    for (int32_t i = 0; i < 3; ++i) {
        patternCenter[i] = m.Center(i);
        patternScale[i] = m.TexScale(i);
    }
    // The material's Lambda and Omega are the request's lacunarity and fractal dimension; swapping
    // them would still compile.
    lacunarity = m.Lambda();
    fractalDimension = m.Omega();
    octaves = m.Octaves();
    turbulence = m.Turb();
    for (int32_t i = 0; i < 5; ++i) {
        cmapValues[i] = m.CMapValue(i);
        cmapColors[i] = m.CMapColor(i);
    }
}

PreviewRequest makePreviewRequest(const clsMaterial &material, const PreviewStaging &staging, intptr_t window,
                                  QSize size)
{
    PreviewRequest request;
    // Assigns only the inherited staging part; the request's own fields keep their defaults until
    // set below.
    static_cast<PreviewStaging &>(request) = staging;
    request.targetWindow = window;
    request.targetSize = size;
    request.setMaterial(material);
    return request;
}

} // namespace vantorel
