// The About box: the component's title and version with its description
// and legal notice. Opened by the render settings dialog; it keeps no
// position and always opens centred on the dialog that opened it.
#pragma once

#include "frame/dialogs/DialogHost.h"
#include "pickers/AboutForm.h"

namespace vantorel {

class About : public DialogHostOf<About, AboutForm> {
public:
    About();

    // Shows the box centred over owner and runs it until OK.
    void ShowNormal(QWidget *owner);
    // The same for the reduced product: " Light" after the caption, the title
    // and the version.
    void ShowLight(QWidget *owner);

private:
    void show(QWidget *owner, bool light);
};

} // namespace vantorel
