// The material assignment dialog object, one per thread. It holds the
// assignment fields that MaterialsProperties reads and writes; its form
// (MaterialsPropertiesForm) holds the controls, among them the mapping page.
#pragma once

#include "frame/dialogs/DialogHost.h"

#include <vantorel/Enums.h>

#include <QString>

namespace vantorel {

class MaterialsPropertiesForm;

class MaterialsPropertiesDialog : public DialogHostOf<MaterialsPropertiesDialog, MaterialsPropertiesForm> {
public:
    MaterialsPropertiesDialog();
    ~MaterialsPropertiesDialog() override;

    // The chosen material, named as its texturepreset; empty for none.
    // Emptied each time the form loads.
    QString textureName;
    // The drawing's handle of the chosen material when it was picked among
    // the drawing's materials; empty otherwise. Survives unloading.
    QString textureHandle;
    // How the last run ended (MatOkay, MatCancel, MatClear); 0 before any
    // run. Survives unloading.
    MaterialsPropertiesDialogResults DialogResult = static_cast<MaterialsPropertiesDialogResults>(0);
};

} // namespace vantorel
