#include "pickers/ColorDialog.h"

namespace vantorel {

ColorDialog::ColorDialog() = default;

int32_t ColorDialog::ShowForm(const QString &help_file_name, QWidget *owner)
{
    runModal(help_file_name, owner);
    return chosenIndex;
}

} // namespace vantorel
