/*
 * Runs the layer picker through runModal, with result as its outcome.
 */
#include "pickers/LayerDialog.h"

namespace vantorel {

LayerDialog::LayerDialog() = default;

bool LayerDialog::ShowForm(const QString &help_file_name, QWidget *owner)
{
    return runModal(help_file_name, owner, result);
}

} // namespace vantorel
