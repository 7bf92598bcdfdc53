// The public enumerations. Their values are part of the contract with hosts.
#pragma once

#include <cstdint>

namespace vantorel {

// Apart from the error code, the enums here number from 1, so 0 matches no enumerator; the fixed
// int32_t base still lets a variable hold it.
enum RenderingOptionsCommands : int32_t {
    CommandOK = 1,
    CommandCancel = 2,
    CommandRedisplay = 3,
    CommandSaveImage = 4,
    CommandRenderToFile = 5,
};

enum MaterialsPropertiesDialogResults : int32_t {
    MatOkay = 1,
    MatCancel = 2,
    MatClear = 3,
};

enum MaterialsPropertiesProjectionType : int32_t {
    MatPlanar = 1,
    MatCylindrical = 2,
    MatSpherical = 3,
};

enum MaterialsPropertiesNormalType : int32_t {
    MatXAxis = 1,
    MatYaxis = 2,
    MatZAxis = 3,
    MatEntNorm = 4,
    MatUser = 5,
};

// A new Light holds 0, neither of these, until setlight_type is called.
enum LightType : int32_t {
    Ambient = 1,
    PointLight = 2,
};

enum LightCoordinateSystem : int32_t {
    ViewCoord = 1,
    WorldCoord = 2,
    XYZCoord = 3,
};

enum LightingErrors : int32_t {
    // The literal exceeds the int32_t range, so without the cast this would not compile; the bits
    // stay and the value is -2147219455.
    InvalidLightIndex = static_cast<int32_t>(0x80040801u),
};

enum MaterialLocationType : int32_t {
    MatLocLibrary = 1,
    MatLocDrawing = 2,
    MatLocBoth = 3,
};

} // namespace vantorel
