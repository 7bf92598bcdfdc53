/*
 * Offers the layer picker to automation callers, forwarding each call to the shared LayerDialog. A
 * caller adds rows, runs Show and then asks for the selected name, before clear or DoUnload
 * discards the rows. Since the rows belong to the shared form, they stay from one Show to the
 * next, and a second LayerSelection on the same thread adds to the same list.
 */
#include <vantorel/LayerSelection.h>

#include "frame/automation/ClassBuilder.h"
#include "pickers/LayerDialog.h"

namespace vantorel {

using namespace automation;

const ClassInfo &LayerSelection::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<LayerSelection>("LayerSelection", identities::LayerSelection)
                                      .creatable()
                                      .method("clear", &LayerSelection::clear)
                                      .help("Removes every row of the picker.")
                                      .method("addLayer", &LayerSelection::addLayer, {"name", "desc"})
                                      .help("Appends a row: the layer's name and its description.")
                                      .method("Show", &LayerSelection::Show, {"help_file_name"})
                                      .help("Runs the layer picker; true when the user clicked a row, false for Done; NoDisplay without a display.")
                                      .method("getSelectedLayerHandle", &LayerSelection::getSelectedLayerHandle)
                                      .help("The name of the selected row; empty when no row is selected.")
                                      .method("DoUnload", &LayerSelection::DoUnload)
                                      .help("Unloads the picker: its rows are discarded; WrongThread off the UI thread.")
                                      .build();
    return info;
}

const ClassInfo &LayerSelection::classInfo() const { return staticClassInfo(); }

// Loads the dialog at once, without showing it, so rows can be added before Show.
LayerSelection::LayerSelection()
{
    LayerDialog::instance().load();
}

LayerSelection::~LayerSelection() = default;

void LayerSelection::clear() { LayerDialog::instance().form().clear(); }

void LayerSelection::addLayer(const QString &name, const QString &desc)
{
    LayerDialog::instance().form().addLayer(name, desc);
}

bool LayerSelection::Show(const QString &help_file_name)
{
    return LayerDialog::instance().ShowForm(help_file_name, nullptr);
}

// Returns the layer's name as text, despite the method's name. Let Show's answer decide whether a
// row was chosen: the arrow keys can leave a row selected in a run that ended with Done.
QString LayerSelection::getSelectedLayerHandle() { return LayerDialog::instance().form().selectedLayer(); }

void LayerSelection::DoUnload() { LayerDialog::instance().unload(); }

} // namespace vantorel
