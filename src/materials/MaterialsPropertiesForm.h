// The form of the material assignment dialog: the tab strip with its two
// pages, the material library (filled by the assignment dialog itself) and
// the material mapping page.
#pragma once

#include "frame/dialogs/DialogForm.h"

class QTabBar;

namespace vantorel {

class KavoFrame;
class MaterialMappingPage;
class MaterialsPropertiesDialog;

class MaterialsPropertiesForm : public DialogForm {
    Q_OBJECT
public:
    explicit MaterialsPropertiesForm(MaterialsPropertiesDialog &dialog);

    void onLoad() override;

    MaterialMappingPage &mappingPage() const { return *m_mapping; }
    QTabBar &tabs() const { return *m_tabs; }

private:
    // Shows the page whose caption is the selected tab's, hides the other.
    void showSelectedPage();

    MaterialsPropertiesDialog &m_dialog;
    QTabBar *m_tabs;
    KavoFrame *m_library;
    MaterialMappingPage *m_mapping;
};

} // namespace vantorel
