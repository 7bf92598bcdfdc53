#include <vantorel/MaterialsProperties.h>

#include "frame/ComponentFolder.h"
#include "frame/NumberText.h"
#include "frame/automation/ClassBuilder.h"
#include "frame/automation/ErrorSources.h"
#include "frame/dialogs/DialogBacked.h"
#include "materials/ApplicationGlobal.h"
#include "materials/MaterialLibrary.h"
#include "assignment/MaterialMappingPage.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "assignment/MaterialsPropertiesForm.h"

#include <QCheckBox>
#include <QLineEdit>

namespace vantorel {

using namespace automation;

const ClassInfo &MaterialsProperties::staticClassInfo()
{
    using P = MaterialsProperties;
    static const ClassInfo info =
        ClassBuilder<P>("MaterialsProperties", identities::MaterialsProperties)
            .creatable()
            .get("LibraryPath", &P::LibraryPath)
            .get("MaterialList", &P::MaterialList)
            .property("textureName", &P::textureName, &P::settextureName)
            .property("textureHandle", &P::textureHandle, &P::settextureHandle)
            .property("projectionType", &P::projectionType, &P::setprojectionType)
            .property("normalType", &P::normalType, &P::setnormalType)
            .property("normal", &P::normal, &P::setnormal, {"idx"})
            .property("Center", &P::Center, &P::setCenter, {"idx"})
            .property("AutoCenter", &P::AutoCenter, &P::setAutoCenter)
            .property("TexScale", &P::TexScale, &P::setTexScale, {"idx"})
            .property("Rotation", &P::Rotation, &P::setRotation)
            .property("Skew", &P::Skew, &P::setSkew)
            .property("fit", &P::fit, &P::setfit)
            .property("maintainAR", &P::maintainAR, &P::setmaintainAR)
            .property("tile", &P::tile, &P::settile)
            .property("shadowOnly", &P::shadowOnly, &P::setshadowOnly)
            .get("DialogResult", &P::DialogResult)
            .method("getLibraryMaterials", &P::getLibraryMaterials)
            .method("ShowBG", &P::ShowBG, {"help_file_name"})
            .method("Show", &P::Show, {"ent_name", "help_file_name"})
            .method("ShowLibrary", &P::ShowLibrary, {"help_file_name"})
            .method("ShowBGLight", &P::ShowBGLight, {"help_file_name"})
            .method("ShowLight", &P::ShowLight, {"ent_name", "help_file_name"})
            .method("ShowLibraryLight", &P::ShowLibraryLight, {"help_file_name"})
            .method("DoUnload", &P::DoUnload)
            .build();
    return info;
}

const ClassInfo &MaterialsProperties::classInfo() const { return staticClassInfo(); }

namespace {

using Dialog = DialogBacked<MaterialsPropertiesDialog>;
using P = MaterialsProperties;
using Page = MaterialMappingPage;

// The dialog's fields live in a form module: reaching them loads the form,
// which empties textureName after an unload.
MaterialsPropertiesDialog &loadedDialog() { return Dialog::loaded(); }

MaterialMappingPage &page() { return Dialog::dialog().form().mappingPage(); }

// What the page's accessor read gives for element idx of one of its
// arrays; an index it has no element for fails under the source of member.
// Loading the page fails under the form's own name, as it does elsewhere.
template <class F, class Read>
decltype(auto) onPage(F member, Read read, int32_t idx)
{
    const MaterialMappingPage &mapping = page();
    return asMember(member, [&]() -> decltype(auto) { return (mapping.*read)(idx); });
}

// Number boxes are written with two decimals. Formatting comes first, so a
// value too large to format leaves the box as it was.
void writeNumber(QLineEdit &box, double value) { box.setText(formatRounded(value, 2)); }

bool isChecked(const QCheckBox &box) { return MaterialMappingPage::isChecked(box); }

} // namespace

MaterialsProperties::MaterialsProperties()
{
    Dialog::created();
}

MaterialsProperties::~MaterialsProperties() = default;

QString MaterialsProperties::LibraryPath() { return libraryFolder(); }
std::shared_ptr<clsMaterialList> MaterialsProperties::MaterialList() { return ApplicationGlobal::materialList(); }

QString MaterialsProperties::textureName() { return loadedDialog().textureName; }
void MaterialsProperties::settextureName(const QString &value) { loadedDialog().textureName = value; }
QString MaterialsProperties::textureHandle() { return loadedDialog().textureHandle; }
void MaterialsProperties::settextureHandle(const QString &value) { loadedDialog().textureHandle = value; }
MaterialsPropertiesDialogResults MaterialsProperties::DialogResult() { return loadedDialog().DialogResult; }

MaterialsPropertiesProjectionType MaterialsProperties::projectionType() { return page().projectionType(); }
void MaterialsProperties::setprojectionType(MaterialsPropertiesProjectionType value) { page().setProjectionType(value); }
MaterialsPropertiesNormalType MaterialsProperties::normalType() { return page().normalType(); }
void MaterialsProperties::setnormalType(MaterialsPropertiesNormalType value) { page().setNormalType(value); }

double MaterialsProperties::normal(int32_t idx) { return onPage(&P::normal, &Page::normal, idx); }
void MaterialsProperties::setnormal(int32_t idx, double value)
{
    writeNumber(onPage(&P::setnormal, &Page::normalBox, idx), value);
}
double MaterialsProperties::Center(int32_t idx) { return onPage(&P::Center, &Page::center, idx); }
void MaterialsProperties::setCenter(int32_t idx, double value)
{
    writeNumber(onPage(&P::setCenter, &Page::centerBox, idx), value);
}

double MaterialsProperties::TexScale(int32_t idx) { return onPage(&P::TexScale, &Page::texScale, idx); }
void MaterialsProperties::setTexScale(int32_t idx, double value)
{
    writeNumber(onPage(&P::setTexScale, &Page::scaleBox, idx), value);
}

double MaterialsProperties::Rotation() { return page().rotation(); }
void MaterialsProperties::setRotation(double value) { writeNumber(page().rotationBox(), value); }
double MaterialsProperties::Skew() { return page().skew(); }
void MaterialsProperties::setSkew(double value) { writeNumber(page().skewBox(), value); }

bool MaterialsProperties::AutoCenter() { return isChecked(page().autoCenterBox()); }
void MaterialsProperties::setAutoCenter(bool value) { page().autoCenterBox().setChecked(value); }
bool MaterialsProperties::fit() { return isChecked(page().fitBox()); }
void MaterialsProperties::setfit(bool value) { page().fitBox().setChecked(value); }
bool MaterialsProperties::maintainAR() { return isChecked(page().maintainARBox()); }
void MaterialsProperties::setmaintainAR(bool value) { page().maintainARBox().setChecked(value); }
bool MaterialsProperties::tile() { return isChecked(page().tileBox()); }
void MaterialsProperties::settile(bool value) { page().tileBox().setChecked(value); }
bool MaterialsProperties::shadowOnly() { return isChecked(page().shadowOnlyBox()); }
void MaterialsProperties::setshadowOnly(bool value) { page().shadowOnlyBox().setChecked(value); }

std::shared_ptr<SortedStringList> MaterialsProperties::getLibraryMaterials()
{
    auto list = std::make_shared<SortedStringList>();
    scanLibrary(QString(), *list);
    return list;
}

MaterialsPropertiesDialogResults MaterialsProperties::ShowBG(const QString &help_file_name)
{
    return closingHelp(Dialog::dialog().ShowBG(help_file_name, false, nullptr));
}

MaterialsPropertiesDialogResults MaterialsProperties::Show(const QString &ent_name, const QString &help_file_name)
{
    return closingHelp(Dialog::dialog().ShowNormal(ent_name, help_file_name, false, nullptr));
}

MaterialsPropertiesDialogResults MaterialsProperties::ShowLibrary(const QString &help_file_name)
{
    return closingHelp(Dialog::dialog().ShowLibrary(help_file_name, false, nullptr));
}

MaterialsPropertiesDialogResults MaterialsProperties::ShowBGLight(const QString &help_file_name)
{
    return closingHelp(Dialog::dialog().ShowBG(help_file_name, true, nullptr));
}

MaterialsPropertiesDialogResults MaterialsProperties::ShowLight(const QString &ent_name, const QString &help_file_name)
{
    return closingHelp(Dialog::dialog().ShowNormal(ent_name, help_file_name, true, nullptr));
}

MaterialsPropertiesDialogResults MaterialsProperties::ShowLibraryLight(const QString &help_file_name)
{
    return closingHelp(Dialog::dialog().ShowLibrary(help_file_name, true, nullptr));
}

void MaterialsProperties::DoUnload() { Dialog::unload(); }

} // namespace vantorel
