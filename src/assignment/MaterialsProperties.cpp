/*
 * Gives scripts and host code an automation object in front of the material assignment dialog. The
 * accessors keep no mapping values themselves: texture name, handle and result are read from the
 * dialog's fields, the other mapping properties from the boxes of its mapping page. A write
 * therefore acts like a user's edit and can set off the page's handlers, which empty, lock or
 * refill other boxes, so the order in which properties are set matters. The Show methods run the
 * dialog and return how it ended, and DoUnload discards the state the accessors share.
 */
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

// Describes the class to automation callers by name. The table is a function-local static, built
// on the first call and shared afterwards. In the chain a help text belongs to the member added
// just before it, so the two must move together. Members added with get have no setter, and the
// names in braces are those of the arguments, such as idx for an indexed property.
const ClassInfo &MaterialsProperties::staticClassInfo()
{
    using P = MaterialsProperties;
    static const ClassInfo info =
        ClassBuilder<P>("MaterialsProperties", identities::MaterialsProperties)
            .creatable()
            .get("LibraryPath", &P::LibraryPath)
            .help("The material library folder (Textures in the component folder). Read only.")
            .get("MaterialList", &P::MaterialList)
            .help("The thread's list of the materials loaded for the drawing (clsMaterialList). Read only.")
            .property("textureName", &P::textureName, &P::settextureName)
            .help("The chosen material, named as its texturepreset (Woods\\Oak.tex); empty for none.")
            .property("textureHandle", &P::textureHandle, &P::settextureHandle)
            .help("The drawing's handle of the chosen material; empty for a library file.")
            .property("projectionType", &P::projectionType, &P::setprojectionType)
            .help("Texture projection (MaterialsPropertiesProjectionType): planar, cylindrical or spherical; other values are ignored.")
            .property("normalType", &P::normalType, &P::setnormalType)
            .help("Projection normal (MaterialsPropertiesNormalType): an axis, the entity normal or the user's vector in normal.")
            .property("normal", &P::normal, &P::setnormal, {"idx"})
            .help("x, y, z (idx 0 to 2) of the normal or major axis, to two decimals.")
            .property("Center", &P::Center, &P::setCenter, {"idx"})
            .help("x, y, z (idx 0 to 2) of the mapping center, to two decimals; 0 for an empty box.")
            .property("AutoCenter", &P::AutoCenter, &P::setAutoCenter)
            .help("Whether the center is found automatically (empties the center boxes).")
            .property("TexScale", &P::TexScale, &P::setTexScale, {"idx"})
            .help("Scale factors (idx 0 to 2); a locked box reads as the first one, an empty one as 1.")
            .property("Rotation", &P::Rotation, &P::setRotation)
            .help("Rotation of the texture in degrees, to two decimals.")
            .property("Skew", &P::Skew, &P::setSkew)
            .help("Skew of the texture, to two decimals.")
            .property("fit", &P::fit, &P::setfit)
            .help("Fit the texture to the entity (empties the center and scale boxes).")
            .property("maintainAR", &P::maintainAR, &P::setmaintainAR)
            .help("Keep the aspect ratio: scale boxes 2 and 3 follow the first.")
            .property("tile", &P::tile, &P::settile)
            .help("Repeat the texture.")
            .property("shadowOnly", &P::shadowOnly, &P::setshadowOnly)
            .help("Render only the entity's shadow (Hide Surface).")
            .get("DialogResult", &P::DialogResult)
            .help("How the last run of the dialog ended (MaterialsPropertiesDialogResults). Read only.")
            .method("getLibraryMaterials", &P::getLibraryMaterials)
            .help("A new SortedStringList of every .tex file of the library, relative to the library folder.")
            .method("ShowBG", &P::ShowBG, {"help_file_name"})
            .help("Runs the material assignment dialog for the background; NoDisplay without a display.")
            .method("Show", &P::Show, {"ent_name", "help_file_name"})
            .help("Runs the material assignment dialog for the entity described by ent_name; NoDisplay without a display.")
            .method("ShowLibrary", &P::ShowLibrary, {"help_file_name"})
            .help("Runs the dialog for browsing and editing the library; NoDisplay without a display.")
            .method("ShowBGLight", &P::ShowBGLight, {"help_file_name"})
            .help("ShowBG for a light's material.")
            .method("ShowLight", &P::ShowLight, {"ent_name", "help_file_name"})
            .help("Show for a light's material, without Hide Surface.")
            .method("ShowLibraryLight", &P::ShowLibraryLight, {"help_file_name"})
            .help("ShowLibrary for lights' materials.")
            .method("DoUnload", &P::DoUnload)
            .help("Unloads the dialog: the mapping returns to its defaults and textureName to empty; WrongThread off the UI thread.")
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

// Callers fetch the page anew for each access and keep no reference to it, because DoUnload may
// come between two accesses.
MaterialMappingPage &page() { return Dialog::dialog().form().mappingPage(); }

// What the page's accessor read gives for element idx of one of its
// arrays; an index it has no element for fails under the source of member.
// Loading the page fails under the form's own name, as it does elsewhere.
template <class F, class Read>
decltype(auto) onPage(F member, Read read, int32_t idx)
{
    const MaterialMappingPage &mapping = page();
    // Both decltype(auto) are needed: the box lookups return a QLineEdit reference, which plain
    // auto would turn into a copy, and widgets cannot be copied. The number reads come back by
    // value through the same path. With idx 3, for example, normalBox raises its error inside the
    // lambda, so the caller sees it under setnormal and not under the page.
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
// Changes the name alone. textureHandle keeps its value, so a caller going from a drawing's
// material to a library file has to empty the handle as well.
void MaterialsProperties::settextureName(const QString &value) { loadedDialog().textureName = value; }
QString MaterialsProperties::textureHandle() { return loadedDialog().textureHandle; }
void MaterialsProperties::settextureHandle(const QString &value) { loadedDialog().textureHandle = value; }
MaterialsPropertiesDialogResults MaterialsProperties::DialogResult() { return loadedDialog().DialogResult; }

MaterialsPropertiesProjectionType MaterialsProperties::projectionType() { return page().projectionType(); }
// A value outside the enumeration, such as 7, raises nothing and leaves the selection as it was;
// only reading the property back shows that.
void MaterialsProperties::setprojectionType(MaterialsPropertiesProjectionType value) { page().setProjectionType(value); }
MaterialsPropertiesNormalType MaterialsProperties::normalType() { return page().normalType(); }
// Choose the normal type before writing normal: while the normal boxes are not editable, the
// page's rule fills them with its own x, y, z, replacing what was written earlier.
void MaterialsProperties::setnormalType(MaterialsPropertiesNormalType value) { page().setNormalType(value); }

double MaterialsProperties::normal(int32_t idx) { return onPage(&P::normal, &Page::normal, idx); }
void MaterialsProperties::setnormal(int32_t idx, double value)
{
    // The box is looked up before the value is formatted, so a bad index is reported even when the
    // value could not be formatted either. A component of 0.7071 is stored as 0.71 and reads back
    // as that.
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
    // The text goes into the box even while it is locked, but reading follows the lock: under
    // "Maintain AR", with 2 in box 0, writing 3 to element 1 still reads back as 2.
    writeNumber(onPage(&P::setTexScale, &Page::scaleBox, idx), value);
}

double MaterialsProperties::Rotation() { return page().rotation(); }
// There is no index to check here, so onPage is not used and an error keeps the source it was
// raised with.
void MaterialsProperties::setRotation(double value) { writeNumber(page().rotationBox(), value); }
double MaterialsProperties::Skew() { return page().skew(); }
void MaterialsProperties::setSkew(double value) { writeNumber(page().skewBox(), value); }

bool MaterialsProperties::AutoCenter() { return isChecked(page().autoCenterBox()); }
// setChecked runs the page's handler only when the state changes. Center values do not survive the
// switch: with 12.5 in box 0, True empties it, and False afterwards puts "0" there, provided "Fit"
// is off too. Set this flag first, then Center.
void MaterialsProperties::setAutoCenter(bool value) { page().autoCenterBox().setChecked(value); }
bool MaterialsProperties::fit() { return isChecked(page().fitBox()); }
// Turning this on discards the center and scale texts together, so values to be kept must be read
// beforehand.
void MaterialsProperties::setfit(bool value) { page().fitBox().setChecked(value); }
bool MaterialsProperties::maintainAR() { return isChecked(page().maintainARBox()); }
// Factors 2, 3, 4 read as 2, 2, 2 once this is on. Turning it off fills boxes 1 and 2 from box 0,
// so 3 and 4 do not come back.
void MaterialsProperties::setmaintainAR(bool value) { page().maintainARBox().setChecked(value); }
bool MaterialsProperties::tile() { return isChecked(page().tileBox()); }
void MaterialsProperties::settile(bool value) { page().tileBox().setChecked(value); }
bool MaterialsProperties::shadowOnly() { return isChecked(page().shadowOnlyBox()); }
void MaterialsProperties::setshadowOnly(bool value) { page().shadowOnlyBox().setChecked(value); }

std::shared_ptr<SortedStringList> MaterialsProperties::getLibraryMaterials()
{
    // Each call fills a list of its own, so a caller may change the result without affecting
    // another caller's.
    auto list = std::make_shared<SortedStringList>();
    scanLibrary(QString(), *list);
    return list;
}

MaterialsPropertiesDialogResults MaterialsProperties::ShowBG(const QString &help_file_name)
{
    // The dialog runs while the argument is evaluated, so closingHelp gets its result only after
    // the dialog has returned, and is not reached if the run throws. The same holds for the other
    // Show methods. The false selects the ordinary variant, true the one for lights.
    return closingHelp(Dialog::toShow().ShowBG(help_file_name, false, nullptr));
}

MaterialsPropertiesDialogResults MaterialsProperties::Show(const QString &ent_name, const QString &help_file_name)
{
    return closingHelp(Dialog::toShow().ShowNormal(ent_name, help_file_name, false, nullptr));
}

MaterialsPropertiesDialogResults MaterialsProperties::ShowLibrary(const QString &help_file_name)
{
    return closingHelp(Dialog::toShow().ShowLibrary(help_file_name, false, nullptr));
}

MaterialsPropertiesDialogResults MaterialsProperties::ShowBGLight(const QString &help_file_name)
{
    return closingHelp(Dialog::toShow().ShowBG(help_file_name, true, nullptr));
}

MaterialsPropertiesDialogResults MaterialsProperties::ShowLight(const QString &ent_name, const QString &help_file_name)
{
    // Takes the same path as Show; only the light flag differs, so a change to ShowNormal affects
    // both.
    return closingHelp(Dialog::toShow().ShowNormal(ent_name, help_file_name, true, nullptr));
}

MaterialsPropertiesDialogResults MaterialsProperties::ShowLibraryLight(const QString &help_file_name)
{
    return closingHelp(Dialog::toShow().ShowLibrary(help_file_name, true, nullptr));
}

// The object stays usable afterwards: the next property access loads the form again, with default
// values. Read the chosen material and mapping before calling this.
void MaterialsProperties::DoUnload() { Dialog::unload(); }

} // namespace vantorel
