// The controls of the layer picker: the list of layers with their current
// materials, Help and Done.
#pragma once

#include "frame/dialogs/DialogForm.h"

#include <QLatin1StringView>

class QTreeWidget;

namespace vantorel {

class LayerDialog;

class LayerDialogForm : public DialogForm {
    Q_OBJECT
public:
    static constexpr QLatin1StringView FormName{"LayerDialog"};

    explicit LayerDialogForm(LayerDialog &dialog);

    void onLoad() override;

    // Appends a row: name in the first column, desc in the second.
    void addLayer(const QString &name, const QString &desc);
    // Removes every row.
    void clear();
    // The first-column text of the selected row; empty when none is.
    QString selectedLayer() const;

private:
    LayerDialog &m_dialog;
    QTreeWidget *m_list;
};

} // namespace vantorel
