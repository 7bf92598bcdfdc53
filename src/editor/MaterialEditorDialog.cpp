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
    if (result != Result::Saved)
        return nullptr;
    return saveEdits(name);
}

void MaterialEditorDialog::prepareRun(const QString &name, const QString &handle, bool light, bool background)
{
    MaterialEditorForm &f = form();
    f.clearPreview();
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

std::shared_ptr<clsMaterial> MaterialEditorDialog::saveEdits(const QString &name)
{
    MaterialEditorForm &f = form();
    const QString oldName = material->texturepreset();
    if (!oldName.isEmpty() && oldName != f.materialName() && userAgreesToRemove(oldName, &f))
        return saveRenamed(name, oldName);
    f.storeInto(*material);
    if (name != DefaultMaterial)
        saveMaterialReporting(*material, &f);
    if (materialIsNew)
        ApplicationGlobal::materialList()->add(material);
    return material;
}

std::shared_ptr<clsMaterial> MaterialEditorDialog::saveRenamed(const QString &name, const QString &oldName)
{
    // The old file goes only once the new one is written: declining the
    // overwrite question or a failed write keeps the material as it was.
    MaterialEditorForm &f = form();
    if (name != DefaultMaterial) {
        clsMaterial renamed;
        f.storeInto(renamed);
        if (!saveMaterialReporting(renamed, &f))
            return nullptr;
        recycleFile(libraryEntryPath(oldName));
    }
    // A drawing material leaves its record in the list marked for removal;
    // the new name lives in a record of its own, which becomes the one edited.
    if (!material->handle().isEmpty()) {
        material->setremove_flag(1);
        material = materialIsNew ? std::make_shared<clsMaterial>() : ApplicationGlobal::materialList()->create();
    }
    f.storeInto(*material);
    if (materialIsNew)
        ApplicationGlobal::materialList()->add(material);
    return material;
}

} // namespace vantorel
