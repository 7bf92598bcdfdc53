/*
 * Offers the color picker to automation callers by describing its methods and forwarding each call
 * to the shared ColorDialog. The functions here keep nothing in their own object, so colors set
 * through one ColorSelection show in the picker of another on the same thread, and DoUnload
 * through either discards them for both.
 */
#include <vantorel/ColorSelection.h>

#include "frame/automation/ClassBuilder.h"
#include "frame/automation/ErrorSources.h"
#include "pickers/ColorDialog.h"
#include "pickers/ColorDialogForm.h"

namespace vantorel {

using namespace automation;

const ClassInfo &ColorSelection::staticClassInfo()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static const ClassInfo info = ClassBuilder<ColorSelection>("ColorSelection", identities::ColorSelection)
                                      .creatable()
                                      .method("setColor", &ColorSelection::setColor, {"idx", "col", "desc"})
                                      .help("Swatch idx (1 to 255) shows col (red + 256 green + 65536 blue) with the tool tip desc; ControlArrayElementMissing for another idx.")
                                      .method("Show", &ColorSelection::Show, {"help_file_name"})
                                      .help("Runs the color picker; the chosen index, or -1 for none; NoDisplay without a display.")
                                      .method("DoUnload", &ColorSelection::DoUnload)
                                      .help("Unloads the picker: the colors set are discarded; WrongThread off the UI thread.")
                                      .build();
    return info;
}

const ClassInfo &ColorSelection::classInfo() const { return staticClassInfo(); }

ColorSelection::ColorSelection()
{
    ColorDialog::instance().load();
}

ColorSelection::~ColorSelection() = default;

void ColorSelection::setColor(int32_t idx, int32_t col, const QString &desc)
{
    // idx is not checked here: the form's swatch lookup raises the error for 0 or 256, for
    // example.
    ColorDialogForm &form = ColorDialog::instance().form();
    asMember(&ColorSelection::setColor, [&] { form.setColor(idx, col, desc); });
}

int32_t ColorSelection::Show(const QString &help_file_name)
{
    return ColorDialog::instance().ShowForm(help_file_name, nullptr);
}

void ColorSelection::DoUnload() { ColorDialog::instance().unload(); }

} // namespace vantorel
