// The color chooser: Qt's own (non-native) color dialog, opened on a given
// color with its custom colors shown.
#pragma once

#include <array>
#include <cstdint>

namespace vantorel {

class ColorDlg {
public:
    // Runs the chooser over the active window, starting at color
    // (red + 256 * green + 65536 * blue). True and color set to the choice
    // when the user accepts; false and color unchanged otherwise.
    bool Show(int32_t &color);

    // The sixteen custom colors, shared by every chooser of the thread and
    // kept while the process runs, so colors the user adds stay available.
    // All 0 (black) at first.
    static std::array<int32_t, 16> &customColors();
};

} // namespace vantorel
