// Colors as hosts and stored settings give them: red + 256 * green +
// 65536 * blue, or, with the high bit set, a system color named by the index
// in the low byte (15 button face, 16 button shadow, 18 button text, ...).
#pragma once

#include <QColor>

#include <cstdint>

class QPalette;

namespace vantorel {

using OleColor = uint32_t;

constexpr OleColor SystemColorFlag = 0x80000000u;
constexpr OleColor SystemButtonFace = SystemColorFlag | 15;
constexpr OleColor SystemButtonShadow = SystemColorFlag | 16;
constexpr OleColor SystemButtonText = SystemColorFlag | 18;
constexpr OleColor SystemButtonHighlight = SystemColorFlag | 20;

constexpr OleColor oleColor(int red, int green, int blue)
{
    return static_cast<OleColor>(red) | static_cast<OleColor>(green) << 8 | static_cast<OleColor>(blue) << 16;
}

constexpr bool isSystemColor(OleColor color) { return (color & SystemColorFlag) != 0; }

// The color to paint with; system colors come from the palette's roles.
QColor toQColor(OleColor color, const QPalette &palette);
// The plain red + 256 * green + 65536 * blue value of an opaque color.
OleColor toOleColor(const QColor &color);

} // namespace vantorel
