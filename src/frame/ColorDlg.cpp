#include "frame/ColorDlg.h"

#include "frame/ColorValue.h"

#include <QApplication>
#include <QColorDialog>

namespace vantorel {

std::array<int32_t, 16> &ColorDlg::customColors()
{
    static thread_local std::array<int32_t, 16> colors{};
    return colors;
}

bool ColorDlg::Show(int32_t &color)
{
    // Qt keeps its custom colors in one process-wide table (and would fill
    // it from its own settings file); ours are the ones that count.
    std::array<int32_t, 16> &custom = customColors();
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, ColorValue::toColor(custom[static_cast<std::size_t>(i)]));

    QColorDialog dialog(ColorValue::toColor(color), QApplication::activeWindow());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;

    // Colors the user added count even when the choice was cancelled.
    for (int i = 0; i < 16; ++i)
        custom[static_cast<std::size_t>(i)] = ColorValue::fromColor(QColorDialog::customColor(i));
    if (!accepted)
        return false;
    color = ColorValue::fromColor(dialog.selectedColor());
    return true;
}

} // namespace vantorel
