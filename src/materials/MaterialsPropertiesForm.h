// The form of the material assignment dialog: the tab strip with its two
// pages, the material library (filled by the assignment dialog itself) and
// the material mapping page.
#pragma once

#include "frame/dialogs/DialogForm.h"

#include <QLatin1StringView>

namespace vantorel {

class KavoFrame;
class MaterialMappingPage;
class MaterialsPropertiesDialog;
class PagedFrames;

class MaterialsPropertiesForm : public DialogForm {
    Q_OBJECT
public:
    static constexpr QLatin1StringView FormName{"MaterialsPropertiesDialog"};

    explicit MaterialsPropertiesForm(MaterialsPropertiesDialog &dialog);

    void onLoad() override;

    MaterialMappingPage &mappingPage() const { return *m_mapping; }
    PagedFrames &pages() const { return *m_pages; }

private:
    MaterialsPropertiesDialog &m_dialog;
    PagedFrames *m_pages;
    KavoFrame *m_library;
    MaterialMappingPage *m_mapping;
};

} // namespace vantorel
