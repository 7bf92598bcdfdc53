#include "frame/ColorValue.h"

namespace vantorel::ColorValue {

namespace {

// The system color indexes of the classic window system and the palette
// roles that play their part in Qt.
QPalette::ColorRole roleOf(int index)
{
    switch (index) {
    case 1: return QPalette::Window;       // desktop
    case 2: return QPalette::Highlight;    // active caption
    case 4: return QPalette::Window;       // menu
    case 5: return QPalette::Base;         // window
    case 7: return QPalette::WindowText;   // menu text
    case 8: return QPalette::Text;         // window text
    case 9: return QPalette::HighlightedText; // caption text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case ButtonFace: return QPalette::Button;
    case ButtonShadow: return QPalette::Dark;
    case 17: return QPalette::PlaceholderText; // gray text
    case ButtonText: return QPalette::ButtonText;
    case ButtonHighlight: return QPalette::Light;
    case 21: return QPalette::Shadow;      // dark 3-D shadow
    case 22: return QPalette::Midlight;    // light 3-D
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::WindowText;
    }
}

} // namespace

QColor toColor(int32_t value, const QPalette &palette)
{
    const auto bits = static_cast<uint32_t>(value);
    if (bits & SystemFlag)
        return palette.color(roleOf(static_cast<int>(bits & 0xFFu)));
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

int32_t fromColor(const QColor &color) { return rgb(color.red(), color.green(), color.blue()); }

} // namespace vantorel::ColorValue
