// The material editor's dialog object, one per thread: the assignment
// dialog's New and Edit open it with ShowDialog. It works on one clsMaterial
// record and, when the user saves, writes the record's file into the library
// and hands the record back. Its form (MaterialEditorForm) holds the name
// box, the preview and the three pages.
#pragma once

#include "frame/dialogs/DialogHost.h"

#include <QString>

#include <memory>

class QWidget;

namespace vantorel {

class clsMaterial;
class MaterialEditorForm;

class MaterialEditorDialog : public DialogHostOf<MaterialEditorDialog, MaterialEditorForm> {
public:
    MaterialEditorDialog();
    ~MaterialEditorDialog() override;

    // Edits the material called name (its texturepreset; empty for a new
    // one) whose drawing handle is handle (or empty). The record is the one
    // of the global material list with that handle, else with that name,
    // else a new record loaded from the library file name. light and
    // background choose the texture types offered. Returns the saved
    // record (for a renamed drawing material, a new one); null when the
    // user did not save. A save that fails, and a rename whose overwrite
    // question is declined, keep the editor open with the user's edits.
    std::shared_ptr<clsMaterial> ShowDialog(const QString &name, const QString &handle, const QString &help_file_name,
                                            bool light, bool background, QWidget *owner);

    // What ShowDialog does before the run: finds or makes the record and
    // fills the form from it.
    void prepareRun(const QString &name, const QString &handle, bool light, bool background);

    // What Save does while the editor is still open: applies the name
    // change and writes the file. False when the user's work is not saved
    // yet (the write failed, or a rename's overwrite question was declined);
    // the editor then stays open with every edit.
    bool saveEdits();

    // How the last run ended: Saved after Save, NotSaved otherwise, and
    // NotSaved again whenever the dialog becomes active.
    enum class Result { Saved = 1, NotSaved = 2 };
    Result result = Result::NotSaved;
    // The record being edited, and whether ShowDialog made it.
    std::shared_ptr<clsMaterial> material;
    bool materialIsNew = false;

private:
    bool saveUnderName(clsMaterial &edited);
    bool saveRenamed(clsMaterial &edited, const QString &oldName);
    void storeEdits(const clsMaterial &edited);

    // The name ShowDialog was given ("DEFAULT" writes no file).
    QString m_name;
    // The record Save stored the edits into.
    std::shared_ptr<clsMaterial> m_saved;
};

} // namespace vantorel
