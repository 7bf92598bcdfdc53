/*
 * Runs the color picker through runModal, with chosenIndex as the run's result.
 */
#include "pickers/ColorDialog.h"

namespace vantorel {

ColorDialog::ColorDialog() = default;

int32_t ColorDialog::ShowForm(const QString &help_file_name, QWidget *owner)
{
    return runModal(help_file_name, owner, chosenIndex);
}

} // namespace vantorel
