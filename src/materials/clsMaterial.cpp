#include <vantorel/clsMaterial.h>

#include "frame/automation/ClassBuilder.h"
#include "materials/LibraryEntryPath.h"
#include "materials/MaterialFile.h"
#include "materials/MaterialSave.h"

namespace vantorel {

using namespace automation;

const ClassInfo &clsMaterial::staticClassInfo()
{
    using M = clsMaterial;
    static const ClassInfo info =
        ClassBuilder<M>("clsMaterial", identities::clsMaterial)
            .field(0, "material_location", &M::material_location, &M::setmaterial_location)
            .field(1, "Ambient", &M::Ambient, &M::setAmbient)
            .field(2, "Diffuse", &M::Diffuse, &M::setDiffuse)
            .field(3, "Reflected", &M::Reflected, &M::setReflected)
            .field(4, "PhongCoeff", &M::PhongCoeff, &M::setPhongCoeff)
            .field(5, "PhongExp", &M::PhongExp, &M::setPhongExp)
            .field(6, "Transparency", &M::Transparency, &M::setTransparency)
            .field(7, "Metallic", &M::Metallic, &M::setMetallic)
            .field(8, "texturepreset", &M::texturepreset, &M::settexturepreset)
            .field(9, "TextureType", &M::TextureType, &M::setTextureType)
            .field(10, "imagefilename", &M::imagefilename, &M::setimagefilename)
            // 11 to 14 belong to the four arrays, which the interface reaches
            // only through the indexed properties below.
            .field(15, "Octaves", &M::Octaves, &M::setOctaves)
            .field(16, "Omega", &M::Omega, &M::setOmega)
            .field(17, "Lambda", &M::Lambda, &M::setLambda)
            .field(18, "Turb", &M::Turb, &M::setTurb)
            .field(19, "handle", &M::handle, &M::sethandle)
            .field(20, "edited", &M::edited, &M::setedited)
            .field(21, "remove_flag", &M::remove_flag, &M::setremove_flag)
            .get("Center", &M::Center, {"idx"})
            .get("TexScale", &M::TexScale, {"idx"})
            .get("CMapValue", &M::CMapValue, {"idx"})
            .get("CMapColor", &M::CMapColor, {"idx"})
            .put("Center", &M::setCenter, {"idx"})
            .put("TexScale", &M::setTexScale, {"idx"})
            .put("CMapValue", &M::setCMapValue, {"idx"})
            .put("CMapColor", &M::setCMapColor, {"idx"})
            .method("reload", &M::reload)
            .method("showPreview", &M::showPreview, {"hdc", "hwnd"})
            .method("load", &M::load, {"path"})
            .method("save", &M::save, {"prompt_for_overwrite"})
            .build();
    return info;
}

const ClassInfo &clsMaterial::classInfo() const { return staticClassInfo(); }

namespace {

template <class Array>
auto &element(Array &values, int32_t idx)
{
    if (idx < 0 || idx >= static_cast<int32_t>(values.size()))
        throw AutomationError::runtime(RuntimeError::SubscriptOutOfRange);
    return values[static_cast<std::size_t>(idx)];
}

} // namespace

double clsMaterial::Center(int32_t idx) const { return element(m_Center, idx); }
void clsMaterial::setCenter(int32_t idx, double value) { element(m_Center, idx) = value; }
double clsMaterial::TexScale(int32_t idx) const { return element(m_TexScale, idx); }
void clsMaterial::setTexScale(int32_t idx, double value) { element(m_TexScale, idx) = value; }
double clsMaterial::CMapValue(int32_t idx) const { return element(m_CMapValue, idx); }
void clsMaterial::setCMapValue(int32_t idx, double value) { element(m_CMapValue, idx) = value; }
int32_t clsMaterial::CMapColor(int32_t idx) const { return element(m_CMapColor, idx); }
void clsMaterial::setCMapColor(int32_t idx, int32_t value) { element(m_CMapColor, idx) = value; }

void clsMaterial::reload() { load(m_texturepreset); }

void clsMaterial::showPreview(int32_t, int32_t) {}

void clsMaterial::load(const QString &path)
{
    m_texturepreset = path;
    m_edited = 1;
    MaterialFile::readFile(*this, libraryEntryPath(path));
}

void clsMaterial::save(bool prompt_for_overwrite)
{
    // Hosts get no report; the material editor tells its user itself.
    saveMaterial(*this, prompt_for_overwrite);
}

} // namespace vantorel
