#include "assignment/MaterialsPropertiesDialog.h"

#include "frame/dialogs/PagedFrames.h"
#include "frame/dialogs/Visibility.h"
#include "frame/strings/Strings.h"
#include "materials/ApplicationGlobal.h"
#include "assignment/MaterialLibraryPage.h"
#include "assignment/MaterialMappingPage.h"
#include "assignment/MaterialsPropertiesForm.h"

#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include <QPushButton>

namespace vantorel {

namespace {

// The preview shapes' places in the list.
constexpr int PlaneShape = 2;

} // namespace

MaterialsPropertiesDialog::MaterialsPropertiesDialog() = default;
MaterialsPropertiesDialog::~MaterialsPropertiesDialog() = default;

MaterialsPropertiesDialogResults MaterialsPropertiesDialog::ShowBG(const QString &help_file_name, bool light,
                                                                   QWidget *owner)
{
    prepareBG(light);
    return run(help_file_name, owner);
}

MaterialsPropertiesDialogResults MaterialsPropertiesDialog::ShowNormal(const QString &ent_name,
                                                                       const QString &help_file_name, bool light,
                                                                       QWidget *owner)
{
    prepareNormal(ent_name, light);
    return run(help_file_name, owner);
}

MaterialsPropertiesDialogResults MaterialsPropertiesDialog::ShowFloor(const QString &help_file_name, QWidget *owner)
{
    const HiddenForRun noClear({&form().clearButton()});
    return ShowNormal(strings().floor, help_file_name, false, owner);
}

MaterialsPropertiesDialogResults MaterialsPropertiesDialog::ShowLibrary(const QString &help_file_name, bool light,
                                                                        QWidget *owner)
{
    // Browsing assigns nothing, so there is nothing to clear.
    const HiddenForRun noClear({&form().clearButton()});
    prepareLibrary(light);
    // Without the strip the mapping page cannot be reached.
    const HiddenForRun noStrip = form().pages().hideStripForRun();
    return run(help_file_name, owner);
}

void MaterialsPropertiesDialog::prepareBG(bool light)
{
    MaterialsPropertiesForm &f = form();
    lightMode = light;
    backgroundMode = true;
    f.setEntity(QString());
    f.showSelection(textureName);
    f.mappingPage().showBackgroundVariant();
    // A disabled shape list previews the material as the background.
    finishPreparing({.caption = strings().backgroundProperties,
                     .libraryTopic = QStringLiteral("backgrounds.htm"),
                     .shape = PlaneShape,
                     .shapeEnabled = false,
                     .library = false});
}

void MaterialsPropertiesDialog::prepareNormal(const QString &ent_name, bool light)
{
    MaterialsPropertiesForm &f = form();
    lightMode = light;
    backgroundMode = false;
    f.mappingPage().showEntityVariant(light);
    f.setEntity(ent_name);
    f.showSelection(textureName);
    finishPreparing({.caption = strings().materialAssignment,
                     .libraryTopic = QStringLiteral("materials.htm"),
                     .shape = rememberedShapeIndex(),
                     .shapeEnabled = true,
                     .library = false});
}

void MaterialsPropertiesDialog::prepareLibrary(bool light)
{
    MaterialsPropertiesForm &f = form();
    f.pages().selectPage(MaterialsPropertiesForm::LibraryPage);
    lightMode = light;
    backgroundMode = false;
    f.setEntity(QString());
    f.showSelection(QString());
    finishPreparing({.caption = strings().materialLibrary,
                     .libraryTopic = QStringLiteral("materials.htm"),
                     .shape = rememberedShapeIndex(),
                     .shapeEnabled = true,
                     .library = true});
}

int MaterialsPropertiesDialog::rememberedShapeIndex() const { return rememberedShape >= 1 ? rememberedShape - 1 : 0; }

void MaterialsPropertiesDialog::finishPreparing(const RunVariant &variant)
{
    MaterialsPropertiesForm &f = form();
    f.setWindowTitle(variant.caption);
    f.pages().setHelpTopic(MaterialsPropertiesForm::LibraryPage, variant.libraryTopic);
    f.selectShape(variant.shape, variant.shapeEnabled);
    // The preview below is of this run, whose tiling is the mapping's unless
    // the library is browsed.
    libraryMode = variant.library;
    // Each run starts with the whole tree: a search typed in the last run
    // would list only its matches.
    f.libraryPage().prepareRun();
    f.refreshPreview();
    // The run starts with the dialog becoming active.
    f.activate();
}

MaterialsPropertiesDialogResults MaterialsPropertiesDialog::run(const QString &help_file_name, QWidget *owner)
{
    runModal(help_file_name, owner);
    // A run ended by the title bar has unloaded the form, and its drawing with it.
    if (isLoaded())
        form().libraryPage().endRun();
    return DialogResult;
}

std::shared_ptr<clsMaterial> MaterialsPropertiesDialog::selectedMaterial() const
{
    const std::shared_ptr<clsMaterialList> list = ApplicationGlobal::materialList();
    if (!textureHandle.isEmpty())
        if (std::shared_ptr<clsMaterial> material = list->findByHandle(textureHandle))
            return material;
    return textureName.isEmpty() ? nullptr : list->find(textureName);
}

} // namespace vantorel
