#include "editor/MaterialEditorDialog.h"

#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include "frame/dialogs/MessageBoxes.h"
#include "frame/strings/Strings.h"
#include "materials/ApplicationGlobal.h"
#include "materials/LibraryEntryPath.h"
#include "editor/MaterialEditorForm.h"
#include "materials/MaterialLibrary.h"
#include "materials/MaterialSave.h"


namespace vantorel {

namespace {

// The name "DEFAULT" stands for the drawing's default material, which has
// no file of its own.
const QString DefaultMaterial = QStringLiteral("DEFAULT");

} // namespace

MaterialEditorDialog::MaterialEditorDialog() = default;
MaterialEditorDialog::~MaterialEditorDialog() = default;

std::shared_ptr<clsMaterial> MaterialEditorDialog::ShowDialog(const QString &name, const QString &handle,
                                                              const QString &help_file_name, bool light,
                                                              bool background, QWidget *owner)
{
    prepareRun(name, handle, light, background);
    runModal(help_file_name, owner);
    if (!isLoaded())
        return nullptr;
    form().clearPreview();
    return result == Result::Saved ? m_saved : nullptr;
}

void MaterialEditorDialog::prepareRun(const QString &name, const QString &handle, bool light, bool background)
{
    MaterialEditorForm &f = form();
    f.clearPreview();
    m_name = name;
    m_saved = nullptr;
    material = nullptr;
    materialIsNew = false;
    const std::shared_ptr<clsMaterialList> list = ApplicationGlobal::materialList();
    if (!handle.isEmpty())
        material = list->findByHandle(handle);
    if (!material && !name.isEmpty())
        material = list->find(name);
    if (!material) {
        material = std::make_shared<clsMaterial>();
        materialIsNew = true;
        if (!name.isEmpty())
            material->load(name);
    }
    f.fillFrom(material.get(), light, background);
    f.setNameEditable(name.isEmpty());
    f.setWindowTitle(strings().materialEditor);
    // The dialog opens with its preview drawn.
    f.requestPreview();
    result = Result::NotSaved;
}

bool MaterialEditorDialog::saveEdits()
{
    if (!material)
        return false;
    MaterialEditorForm &f = form();
    // The edits go into the record only once they are saved: a save that
    // fails leaves the record as it was, and Cancel then changes nothing.
    clsMaterial edited;
    f.storeInto(edited);
    const QString oldName = material->texturepreset();
    if (!oldName.isEmpty() && oldName != f.materialName()) {
        // A name that reaches the material's own file ("Oak" for Oak.tex,
        // "./Oak.tex", a link to it) is no rename but a save, under the
        // name the library knows the file by.
        if (sameFile(libraryEntryPath(oldName), libraryEntryPath(edited.texturepreset())))
            edited.settexturepreset(oldName);
        else if (userAgreesToRemove(oldName, &f))
            return saveRenamed(edited, oldName);
    }
    return saveUnderName(edited);
}

bool MaterialEditorDialog::saveUnderName(clsMaterial &edited)
{
    if (m_name != DefaultMaterial) {
        // A No to the overwrite question keeps the old file, and the record
        // still takes the new values; a failed write saves nothing.
        if (saveMaterialReporting(edited, &form()) == SaveResult::Failed)
            return false;
    }
    storeEdits(edited);
    return true;
}

bool MaterialEditorDialog::saveRenamed(clsMaterial &edited, const QString &oldName)
{
    // The old file goes only once the new one is written: declining the
    // overwrite question or a failed write keeps the material as it was.
    if (m_name != DefaultMaterial) {
        if (saveMaterialReporting(edited, &form()) != SaveResult::Written)
            return false;
        if (!sameFile(libraryEntryPath(oldName), libraryEntryPath(edited.texturepreset())))
            recycleLibraryEntry(oldName);
    }
    // A drawing material leaves its record in the list marked for removal;
    // the new name lives in a record of its own, which becomes the one edited.
    if (!material->handle().isEmpty()) {
        material->setremove_flag(1);
        material = materialIsNew ? std::make_shared<clsMaterial>() : ApplicationGlobal::materialList()->create();
    }
    storeEdits(edited);
    return true;
}

void MaterialEditorDialog::storeEdits(const clsMaterial &edited)
{
    // The record keeps what the editor does not show: its handle, its
    // location, its removal mark.
    form().storeInto(*material);
    material->settexturepreset(edited.texturepreset());
    if (materialIsNew)
        ApplicationGlobal::materialList()->add(material);
    m_saved = material;
}

} // namespace vantorel
