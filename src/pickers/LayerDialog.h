// The layer picker's dialog object: one per thread, shared by every
// LayerSelection. Its form holds the rows; the result survives unloading.
#pragma once

#include "frame/dialogs/DialogHost.h"
#include "pickers/LayerDialogForm.h"

namespace vantorel {

class LayerDialog : public DialogHostOf<LayerDialog, LayerDialogForm> {
public:
    LayerDialog();

    // Places and runs the dialog; true when the run ended by a click on a
    // row, false when by "Done". A title-bar close leaves the result of the
    // previous run (false before any).
    bool ShowForm(const QString &help_file_name, QWidget *owner);

    // True when the last run ended by a click on a row.
    bool result = false;
};

} // namespace vantorel
