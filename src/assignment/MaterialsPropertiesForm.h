// The form of the material assignment dialog: the tab strip with its two
// pages (the material library and the material mapping), the preview beside
// them with its shape list and brightness slider, the entity and the chosen
// material, and the buttons that end a run. The handlers here carry what the
// controls do; the dialog object (MaterialsPropertiesDialog) holds the
// fields and arranges the form for each show procedure.
#pragma once

#include "frame/dialogs/DialogForm.h"
#include "preview/PreviewRequest.h"

#include <QLatin1StringView>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace vantorel {

class KavoFrame;
class MaterialLibraryPage;
class MaterialMappingPage;
class MaterialsPropertiesDialog;
class PagedFrames;
class PreviewBox;
class PreviewWorker;

class MaterialsPropertiesForm : public DialogForm {
    Q_OBJECT
public:
    static constexpr QLatin1StringView FormName{"MaterialsPropertiesDialog"};
    // The page numbers of the tab strip and of TextureFrames_1 and _2.
    enum PageNumber { LibraryPage = 1, MappingPage };

    explicit MaterialsPropertiesForm(MaterialsPropertiesDialog &dialog);

    void onLoad() override;

    MaterialMappingPage &mappingPage() const { return *m_mapping; }
    MaterialLibraryPage &libraryPage() const { return *m_library; }
    PagedFrames &pages() const { return *m_pages; }
    QPushButton &clearButton() const { return *m_clear; }

    // What the dialog does each time it becomes active: the result goes back
    // to MatCancel, the tree is filled again and the mapping rules are
    // applied to the current state.
    void activate();

    // Selects a preview shape (0 sphere, 1 cube, 2 plane) and enables or
    // disables the shape list; a disabled list previews the background.
    void selectShape(int index, bool enabled);
    // The description of the entity being assigned.
    void setEntity(const QString &description);
    // Shows text as the chosen material.
    void showSelection(const QString &text);

    // Asks for a picture of the chosen material with the current mapping,
    // shape and brightness, which comes a moment later; clears the preview
    // when nothing is chosen. The picture on screen (or on its way) is kept
    // when it is of the same request, unless the redraw is asked for always
    // (the Preview button: an image may have changed on disk).
    enum class Redraw { WhenChanged, Always };
    void refreshPreview(Redraw redraw = Redraw::WhenChanged);
    // Empties the preview and forgets the picture on its way.
    void clearPreview();
    // Whether a picture asked for has not arrived yet.
    bool previewPending() const;

Q_SIGNALS:
    // The preview box received the picture of the newest request.
    void previewShown();

private:
    void buildSidePanel();
    void buildButtonRow();
    void connectCommands();

    void clearAssignment();
    void onOK();

    MaterialsPropertiesDialog &m_dialog;
    PagedFrames *m_pages = nullptr;
    MaterialLibraryPage *m_library = nullptr;
    MaterialMappingPage *m_mapping = nullptr;
    QLabel *m_entity = nullptr;
    QLabel *m_selection = nullptr;
    PreviewBox *m_preview = nullptr;
    PreviewWorker *m_worker = nullptr;
    // The request last asked for, and the one whose picture is on screen.
    std::optional<PreviewRequest> m_asked, m_onScreen;
    QComboBox *m_shape = nullptr;
    QSlider *m_brightness = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace vantorel
