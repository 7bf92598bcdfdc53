// The color picker's dialog object: one per thread, shared by every
// ColorSelection. The swatches live on the form; the chosen index survives
// unloading.
#pragma once

#include "frame/dialogs/DialogHost.h"
#include "pickers/ColorDialogForm.h"

#include <cstdint>

namespace vantorel {

class ColorDialog : public DialogHostOf<ColorDialog, ColorDialogForm> {
public:
    ColorDialog();

    // Places and runs the dialog; the chosen index (1 to 255) or -1.
    int32_t ShowForm(const QString &help_file_name, QWidget *owner);

    // The run's result, and while the pointer moves over the swatches, the
    // swatch under it.
    int32_t chosenIndex = -1;
};

} // namespace vantorel
