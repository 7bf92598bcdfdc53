/*
 * Both entry points go through run(), which readies the form before showing it modally and returns
 * the result its handlers set. Without a list nothing is shown and the answer is false.
 */
#include "lighting/LightingDialog.h"

namespace vantorel {

LightingDialog::LightingDialog() = default;

bool LightingDialog::ShowForm(const QString &help_file_name, QWidget *owner)
{
    return run(help_file_name, owner, false);
}

bool LightingDialog::ShowLight(const QString &help_file_name, QWidget *owner)
{
    return run(help_file_name, owner, true);
}

bool LightingDialog::run(const QString &help_file_name, QWidget *owner, bool lightMode)
{
    result = false;
    showLightMode = lightMode;
    if (lights) {
        form().startRun();
        runModal(help_file_name, owner);
    }
    lights = nullptr;
    return result;
}

} // namespace vantorel
