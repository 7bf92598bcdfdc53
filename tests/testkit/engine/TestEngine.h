// What the test engine remembers of the last request it was given.
#pragma once

#include <cstdint>
#include <string>

struct RecordedPreviewRequest {
    intptr_t targetWindow, targetSize;
    std::string scene;
    int32_t projectionType, normalType;
    double normal[3], mapCenter[3], mapScale[3];
    double rotation, skew;
    int32_t fit, maintainAspect, tile, autoCenter;
    std::string materialFile, textureType, imageFile;
    double ambient, diffuse, reflected, phongCoeff, phongExp, transparency;
    int32_t metallic;
    double patternCenter[3], patternScale[3];
    double lacunarity, fractalDimension;
    int32_t octaves;
    double turbulence;
    double cmapValues[5];
    int32_t cmapColors[5];
    double lightIntensity;
};

// Exported by the test engine, which tests load at run time as the
// component does: testEngineLastRequest gives the last request,
// testEngineLastPreviewRequest the last for a window or a named material (a
// preview; a library thumbnail has neither), testEngineCalls,
// testEnginePreviewCalls and testEngineReleases how many calls, calls for
// previews and picture releases it has seen. Calls may come from several
// threads.
using TestEngineLastRequestFn = const RecordedPreviewRequest *(*)();
using TestEngineCountFn = int (*)();
// testEngineHold(1) makes every call wait until testEngineHold(0);
// testEngineWaiting tells how many calls wait, testEngineMostAtOnce the
// most calls that were ever inside the engine at the same time.
using TestEngineHoldFn = void (*)(int);

// The test engine's picture: 3 x 2 pixels, pixel i is TestPixel + i. The
// scene "nothing" makes it return NULL; "empty" a picture without pixels.
constexpr uint32_t TestPixel = 0xFF102030u;
