// The lighting dialog's form: the list of lights with its Add and Delete
// buttons, the presets and the dialog's buttons. The light selected in the
// list is shown and edited by the form's LightPage; the list, the presets
// and Delete change which lights there are.
#pragma once

#include "frame/dialogs/DialogForm.h"

#include <QLatin1StringView>

#include <array>

class QListWidget;
class QPushButton;

namespace vantorel {

class KavoFrame;
class LightPage;
class LightingDialog;

class LightingDialogForm : public DialogForm {
    Q_OBJECT
public:
    static constexpr QLatin1StringView FormName{"LightingDialog"};

    explicit LightingDialogForm(LightingDialog &dialog);

    void onLoad() override;
    void onTitleBarClose() override;

    // Gets the form ready for a run over the dialog's lights: no current
    // light, Distant disabled in the reduced layout, the list filled and its
    // first light shown.
    void startRun();

private:
    void buildControls();
    void connectHandlers();

    // Fills the list again and selects the current light, else the first.
    // With keepShown (a rename) the current light stays shown as it is, its
    // controls enabled, so the focus the user is moving finds them.
    void refillList(bool keepShown = false);
    void showSelectedLight();

    void addLight();
    void deleteLight();
    void applyPreset(std::size_t preset);

    LightingDialog &m_dialog;

    KavoFrame *m_lightsFrame;
    QListWidget *m_list;
    QPushButton *m_add;
    QPushButton *m_delete;
    KavoFrame *m_presetFrame;
    // Eye, side, sun and back light.
    std::array<QPushButton *, 4> m_presets;
    LightPage *m_page;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_help;
};

} // namespace vantorel
