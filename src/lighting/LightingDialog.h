// The lighting dialog object, one per thread. Lighting hands it the list to
// edit before each run; the form (LightingDialogForm) edits the listed Light
// records in place, so there is nothing to copy back and Cancel undoes
// nothing.
#pragma once

#include "frame/dialogs/DialogHost.h"
#include "lighting/LightingDialogForm.h"

namespace vantorel {

class Lighting;

class LightingDialog : public DialogHostOf<LightingDialog, LightingDialogForm> {
public:
    LightingDialog();

    // Runs the dialog over lights; true when the user left it with OK.
    bool ShowForm(const QString &help_file_name, QWidget *owner);
    // The same in the reduced layout, for one run: Distant cannot be chosen,
    // no diameter for point lights, no sun calculator for distant ones.
    bool ShowLight(const QString &help_file_name, QWidget *owner);

    // The list the next run edits. Set by Lighting before each run and
    // forgotten when the run ends, so a list destroyed afterwards is never
    // reached.
    Lighting *lights = nullptr;
    // True when the last run ended with OK.
    bool result = false;
    // True during a run of ShowLight.
    bool showLightMode = false;

private:
    bool run(const QString &help_file_name, QWidget *owner, bool lightMode);
};

} // namespace vantorel
