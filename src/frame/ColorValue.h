// The component's color values: red + 256 * green + 65536 * blue, or, with the
// high bit set, a system color by the index in the low byte (15 button face,
// 16 button shadow, 18 button text, 20 button highlight). System colors come
// from the widget palette, so the controls follow the style in use.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace vantorel::ColorValue {

constexpr uint32_t SystemFlag = 0x80000000u;
constexpr int ButtonFace = 15;
constexpr int ButtonShadow = 16;
constexpr int ButtonText = 18;
constexpr int ButtonHighlight = 20;

// The value that names system color index.
constexpr int32_t system(int index) { return static_cast<int32_t>(SystemFlag | static_cast<uint32_t>(index)); }
// The value of red, green and blue (each 0 to 255).
constexpr int32_t rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// The color a value names; system colors are read from palette. An index
// without a palette counterpart gives the window text color.
QColor toColor(int32_t value, const QPalette &palette = QPalette());
// The value of an opaque color.
int32_t fromColor(const QColor &color);

} // namespace vantorel::ColorValue
