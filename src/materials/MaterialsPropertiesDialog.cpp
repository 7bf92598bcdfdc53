/*
 * Defines the dialog's constructor and destructor where its form, only forward-declared in the
 * header, is complete.
 */
#include "materials/MaterialsPropertiesDialog.h"

#include "materials/MaterialsPropertiesForm.h"

namespace vantorel {

MaterialsPropertiesDialog::MaterialsPropertiesDialog() = default;
MaterialsPropertiesDialog::~MaterialsPropertiesDialog() = default;

} // namespace vantorel
