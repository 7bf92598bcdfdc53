/*
 * Implements the material record that hosts reach through automation: scalar fields, four indexed
 * arrays, and loading and saving by library path. The class description maps the public names to
 * accessors, and the array accessors share one bounds check. Loading stores the given path as the
 * record's name before the file is read, and that name is what reload uses later. File reading and
 * writing are left to the material file and save helpers, which work on this same record.
 */
#include <vantorel/clsMaterial.h>

#include "frame/Application.h"
#include "frame/automation/ClassBuilder.h"
#include "frame/automation/ErrorSources.h"
#include "materials/LibraryEntryPath.h"
#include "materials/MaterialFile.h"
#include "materials/MaterialSave.h"

namespace vantorel {

using namespace automation;

// The description is a function-local static, built on the first call and shared by all records
// afterwards; classInfo hands out the same object for an instance.
const ClassInfo &clsMaterial::staticClassInfo()
{
    using M = clsMaterial;
    // Each help text follows the member it describes, so a new member has to be inserted together
    // with its help. Scalars register getter and setter in one field call under an explicit
    // number, while the arrays register get and put separately because their accessors take an
    // index.
    static const ClassInfo info =
        ClassBuilder<M>("clsMaterial", identities::clsMaterial)
            .field(0, "material_location", &M::material_location, &M::setmaterial_location)
            .help("Where the material exists (MaterialLocationType); kept for the host, 0 until it sets it.")
            .field(1, "Ambient", &M::Ambient, &M::setAmbient)
            .help("Ambient share of the surface finish, a fraction (0.25 = 25 %).")
            .field(2, "Diffuse", &M::Diffuse, &M::setDiffuse)
            .help("Diffuse share of the surface finish, a fraction.")
            .field(3, "Reflected", &M::Reflected, &M::setReflected)
            .help("Reflected (mirror) share of the surface finish, a fraction.")
            .field(4, "PhongCoeff", &M::PhongCoeff, &M::setPhongCoeff)
            .help("Strength of the specular highlight, a fraction.")
            .field(5, "PhongExp", &M::PhongExp, &M::setPhongExp)
            .help("Sharpness (exponent) of the specular highlight.")
            .field(6, "Transparency", &M::Transparency, &M::setTransparency)
            .help("Transparency, a fraction.")
            .field(7, "Metallic", &M::Metallic, &M::setMetallic)
            .help("Metallic highlight: 0 off, anything else on.")
            .field(8, "texturepreset", &M::texturepreset, &M::settexturepreset)
            .help("The material's name: its file relative to the library folder (Woods\\Oak.tex).")
            .field(9, "TextureType", &M::TextureType, &M::setTextureType)
            .help("Texture type name in English (\"Solid Color\", \"Marble\", \"Image\"...).")
            .field(10, "imagefilename", &M::imagefilename, &M::setimagefilename)
            .help("Image file of the texture type Image.")
            // 11 to 14 belong to the four arrays, which the interface reaches
            // only through the indexed properties below.
            .field(15, "Octaves", &M::Octaves, &M::setOctaves)
            .help("Number of noise octaves of the procedural textures.")
            .field(16, "Omega", &M::Omega, &M::setOmega)
            .help("Fractal dimension of the noise.")
            .field(17, "Lambda", &M::Lambda, &M::setLambda)
            .help("Lacunarity of the noise.")
            .field(18, "Turb", &M::Turb, &M::setTurb)
            .help("Turbulence of the noise.")
            .field(19, "handle", &M::handle, &M::sethandle)
            .help("The host's identifier of the material in its drawing.")
            .field(20, "edited", &M::edited, &M::setedited)
            .help("Change mark: 1 after load, an edit or a rename; never reset by the component.")
            .field(21, "remove_flag", &M::remove_flag, &M::setremove_flag)
            .help("1 once the user removed the material from the drawing.")
            .get("Center", &M::Center, {"idx"})
            .help("x, y, z offset (idx 0 to 2) of the texture pattern; SubscriptOutOfRange for another index.")
            .get("TexScale", &M::TexScale, {"idx"})
            .help("x, y, z scale (idx 0 to 2) of the texture pattern; SubscriptOutOfRange for another index.")
            .get("CMapValue", &M::CMapValue, {"idx"})
            .help("Position (0 to 1) of color map entry idx (0 to 4); SubscriptOutOfRange for another index.")
            .get("CMapColor", &M::CMapColor, {"idx"})
            .help("Color (red + 256 green + 65536 blue) of color map entry idx (0 to 4); SubscriptOutOfRange for another index.")
            .put("Center", &M::setCenter, {"idx"})
            .help("x, y, z offset (idx 0 to 2) of the texture pattern; SubscriptOutOfRange for another index.")
            .put("TexScale", &M::setTexScale, {"idx"})
            .help("x, y, z scale (idx 0 to 2) of the texture pattern; SubscriptOutOfRange for another index.")
            .put("CMapValue", &M::setCMapValue, {"idx"})
            .help("Position (0 to 1) of color map entry idx (0 to 4); SubscriptOutOfRange for another index.")
            .put("CMapColor", &M::setCMapColor, {"idx"})
            .help("Color (red + 256 green + 65536 blue) of color map entry idx (0 to 4); SubscriptOutOfRange for another index.")
            .method("reload", &M::reload)
            .help("Reads the record again from the file named by texturepreset.")
            .method("showPreview", &M::showPreview, {"hdc", "hwnd"})
            .help("Accepted for hosts that call it; draws nothing (previews come from the preview engine).")
            .method("load", &M::load, {"path"})
            .help("Reads the library file path (relative, Woods\\Oak.tex) into the record; never fails, a missing file gives empty values.")
            .method("save", &M::save, {"prompt_for_overwrite"})
            .help("Writes the record to its library file (adds .tex); with prompt_for_overwrite asks first (WrongThread off the UI thread, NoDisplay without a display).")
            .build();
    return info;
}

const ClassInfo &clsMaterial::classInfo() const { return staticClassInfo(); }

namespace {

// Array is deduced from the member passed in: a const accessor gives a const array and so a
// read-only reference, a setter gives a writable one. This lets one template serve the double and
// the int32_t arrays.
template <class Array>
auto &element(Array &values, int32_t idx)
{
    // The negative test has to come before the cast below, since -1 as std::size_t would become a
    // huge position. With three elements, idx 0 to 2 pass, while -1 and 3 throw.
    if (idx < 0 || idx >= static_cast<int32_t>(values.size()))
        throw AutomationError::runtime(RuntimeError::SubscriptOutOfRange);
    // A reference into the record itself, not a copy, which is what lets the setters assign
    // through it.
    return values[static_cast<std::size_t>(idx)];
}

} // namespace

double clsMaterial::Center(int32_t idx) const { return element(m_Center, idx); }
// The index is checked before the assignment is made, so a rejected idx leaves the array as it
// was. The setters here store value as given, without a range check, and don't touch m_edited.
void clsMaterial::setCenter(int32_t idx, double value) { element(m_Center, idx) = value; }
double clsMaterial::TexScale(int32_t idx) const { return element(m_TexScale, idx); }
void clsMaterial::setTexScale(int32_t idx, double value) { element(m_TexScale, idx) = value; }
double clsMaterial::CMapValue(int32_t idx) const { return element(m_CMapValue, idx); }
void clsMaterial::setCMapValue(int32_t idx, double value) { element(m_CMapValue, idx) = value; }
int32_t clsMaterial::CMapColor(int32_t idx) const { return element(m_CMapColor, idx); }
void clsMaterial::setCMapColor(int32_t idx, int32_t value) { element(m_CMapColor, idx) = value; }

// Passes the record's own name back to load, so path refers to m_texturepreset itself there and
// the assignment in load is a harmless self-assignment. Like any load it also sets m_edited to 1.
// If the host has changed texturepreset since the last load, the file of the new name is read.
void clsMaterial::reload() { load(m_texturepreset); }

// Both arguments are ignored; the method stays registered so that a host calling it by name gets
// no error.
void clsMaterial::showPreview(int32_t, int32_t) {}

void clsMaterial::load(const QString &path)
{
    // The name is kept exactly as passed in, relative to the library; only the reader gets the
    // path resolved by libraryEntryPath. It is set before reading, so the record carries the new
    // name even when the file is missing.
    m_texturepreset = path;
    m_edited = 1;
    MaterialFile::readFile(*this, libraryEntryPath(path));
}

// Without the prompt the display check is skipped, so a host can save with prompt_for_overwrite
// false where no dialog could be shown. With it, ensureCanShow runs first and gets this method as
// the error source, so a refusal is reported as coming from save.
void clsMaterial::save(bool prompt_for_overwrite)
{
    // The overwrite question is a message box: like the dialogs it needs the
    // UI thread and someone to answer it, and is refused before anything
    // changes otherwise.
    if (prompt_for_overwrite)
        Application::ensureCanShow(automation::errorSource(&clsMaterial::save));
    // Hosts get no report; the material editor tells its user itself.
    saveMaterial(*this, prompt_for_overwrite);
}

} // namespace vantorel
