// The layer picker: the host fills it with its layers (a name and a
// description each), shows it, and reads back which layer the user chose.
// All LayerSelection objects of a thread share one dialog.
#pragma once

#include <vantorel/Object.h>

namespace vantorel {

class VANTOREL_EXPORT LayerSelection : public Object {
public:
    // Runs the one-time component initialisation and loads the dialog (an
    // already loaded dialog keeps its rows).
    LayerSelection();
    ~LayerSelection() override;

    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    // Removes every row.
    void clear();
    // Appends a row: the layer's name and its description (its material).
    void addLayer(const QString &name, const QString &desc);
    // Runs the picker over the desktop; true when the user clicked a row,
    // false for "Done" (a title-bar close returns the previous run's result).
    // help_file_name: "vantorel.qch" (see Object.h). A help window opened
    // from the picker stays open after Show returns.
    bool Show(const QString &help_file_name);
    // The name of the selected row; empty when no row is selected.
    QString getSelectedLayerHandle();
    // Unloads the dialog: its rows are discarded.
    void DoUnload();
};

} // namespace vantorel
