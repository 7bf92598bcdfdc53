// The drawing the demo opens with: a small house on a lawn in New York.
#pragma once

#include "Drawing.h"

namespace demo {

Drawing sampleDrawing();
// The 255-entry color table of the sample: nine named colors, a palette of
// 24 hues in ten shades each (indexes 10 to 249) and six grays.
std::array<ColorEntry, ColorTableSize> sampleColorTable();

} // namespace demo
