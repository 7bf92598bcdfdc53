// The form of the material editor: the material's name with Browse and
// Rename, the preview with its button, the three pages behind the tab strip
// (surface pattern, color map, surface finish) and Save, Cancel and Help.
//
// The preview also redraws by itself on any change on the pages: the request
// is built here, exactly as for the Preview button, and drawn on the preview
// thread, so typing and dragging never wait for the engine.
#pragma once

#include "frame/dialogs/DialogForm.h"

#include <QImage>
#include <QLatin1StringView>

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace vantorel {

class clsMaterial;
class ColorMapPage;
class MaterialEditorDialog;
class PagedFrames;
class PreviewBox;
class PreviewWorker;
class SurfaceFinishPage;
class SurfacePatternPage;
struct PreviewRequest;

class MaterialEditorForm : public DialogForm {
    Q_OBJECT
public:
    static constexpr QLatin1StringView FormName{"MaterialEditorDialog"};

    explicit MaterialEditorForm(MaterialEditorDialog &dialog);
    ~MaterialEditorForm() override;

    void onLoad() override;

    // The page properties through which the record is copied.
    // The internal name of the texture type shown ("" for none).
    QString TexType() const;
    // Shows the type called name; false (nothing changes) when the list
    // does not offer it.
    bool setTexType(const QString &name);
    // Color map entry index, taken from the pattern color buttons for the
    // entries they stand for.
    int32_t CMapColor(int index) const;
    void setCMapColor(int index, int32_t color);
    double CMapValue(int index) const;
    // Sets entry index; an entry set below an earlier one goes to 1.
    void setCMapValue(int index, double value);

    // Fills the type list for light and background, then every control from
    // material (nothing more when it is null). A value that a control cannot
    // show leaves that control as it was.
    void fillFrom(const clsMaterial *material, bool light, bool background);
    // Stores the controls into material, with the fallbacks for boxes that
    // hold no number.
    void storeInto(clsMaterial &material) const;

    // The name box is editable for a new material (with Browse), otherwise
    // locked until Rename.
    void setNameEditable(bool editable);
    QString materialName() const;

    // Empties the preview box and forgets previews not yet shown.
    void clearPreview();
    // The picture the preview box shows; null when empty.
    QImage previewPicture() const { return m_picture; }
    // Asks for a picture of the controls as they are now; it comes a moment
    // later and replaces a picture asked for before and not yet drawn.
    void requestPreview();
    // Whether a picture asked for has not arrived yet.
    bool previewPending() const;
    // The request the Preview button and the live preview draw.
    PreviewRequest previewRequest() const;

    PagedFrames &pages() const { return *m_pages; }

Q_SIGNALS:
    // The preview box received a picture (or was emptied) from a preview.
    void previewShown();

protected:
    bool event(QEvent *event) override;

private:
    void build();
    void save();
    void cancel();
    void browseForName();
    void showPicture(const QImage &picture);

    MaterialEditorDialog &m_dialog;
    QLineEdit *m_name = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_rename = nullptr;
    PreviewBox *m_preview = nullptr;
    PagedFrames *m_pages = nullptr;
    SurfacePatternPage *m_pattern = nullptr;
    ColorMapPage *m_colorMap = nullptr;
    SurfaceFinishPage *m_finish = nullptr;
    QImage m_picture;
    PreviewWorker *m_worker = nullptr;
    bool m_filling = false;
};

} // namespace vantorel
