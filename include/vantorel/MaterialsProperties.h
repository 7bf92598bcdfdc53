// How the host assigns a material to an entity of its drawing (or to the
// background) and how the material's texture is mapped onto it. The object
// keeps no values of its own: every property reads or writes the one shared
// material assignment dialog of the thread, its fields and the controls of
// its mapping page, so two objects see the same values.
#pragma once

#include <vantorel/SortedStringList.h>
#include <vantorel/clsMaterialList.h>

namespace vantorel {

class VANTOREL_EXPORT MaterialsProperties : public Object {
public:
    // Runs the one-time component initialisation and loads the dialog
    // without showing it (nothing is reloaded when it is loaded already).
    MaterialsProperties();
    ~MaterialsProperties() override;

    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    // The material library folder (the component folder's Textures).
    QString LibraryPath();
    // The thread's list of the materials loaded for the drawing.
    std::shared_ptr<clsMaterialList> MaterialList();
    // The chosen material, named as its texturepreset; empty for none.
    QString textureName();
    void settextureName(const QString &value);
    // The drawing's handle of the chosen material; empty for a library file.
    QString textureHandle();
    void settextureHandle(const QString &value);
    // Planar, cylindrical or spherical; other values are ignored.
    MaterialsPropertiesProjectionType projectionType();
    void setprojectionType(MaterialsPropertiesProjectionType value);
    // X, Y, Z axis, the entity normal or a vector the user specifies; an
    // axis or the entity normal writes its vector into the normal boxes.
    MaterialsPropertiesNormalType normalType();
    void setnormalType(MaterialsPropertiesNormalType value);
    // x, y, z (idx 0 to 2) of the normal or major axis, to two decimals.
    double normal(int32_t idx);
    void setnormal(int32_t idx, double value);
    // x, y, z of the mapping center, to two decimals; 0 for an empty box.
    double Center(int32_t idx);
    void setCenter(int32_t idx, double value);
    // Whether the center is found automatically (empties the center boxes).
    bool AutoCenter();
    void setAutoCenter(bool value);
    // Scale factors; a locked box reads as the first one, an empty one as 1.
    double TexScale(int32_t idx);
    void setTexScale(int32_t idx, double value);
    // Rotation of the texture, to two decimals.
    double Rotation();
    void setRotation(double value);
    // Skew of the texture, to two decimals.
    double Skew();
    void setSkew(double value);
    // Fit the texture to the entity (empties the center and scale boxes).
    bool fit();
    void setfit(bool value);
    // Keep the aspect ratio (scale boxes 2 and 3 follow the first).
    bool maintainAR();
    void setmaintainAR(bool value);
    // Repeat the texture.
    bool tile();
    void settile(bool value);
    // Render only the entity's shadow ("Hide Surface").
    bool shadowOnly();
    void setshadowOnly(bool value);
    // How the last run of the dialog ended.
    MaterialsPropertiesDialogResults DialogResult();

    // A new list of every .tex file of the library, relative to the library
    // folder, sorted without regard to case.
    std::shared_ptr<SortedStringList> getLibraryMaterials();
    // The material assignment dialog for the background.
    MaterialsPropertiesDialogResults ShowBG(const QString &help_file_name);
    // The material assignment dialog for the entity described by ent_name.
    MaterialsPropertiesDialogResults Show(const QString &ent_name, const QString &help_file_name);
    // The dialog for browsing and editing the library.
    MaterialsPropertiesDialogResults ShowLibrary(const QString &help_file_name);
    // ShowBG for a light's material.
    MaterialsPropertiesDialogResults ShowBGLight(const QString &help_file_name);
    // Show for a light's material, without "Hide Surface".
    MaterialsPropertiesDialogResults ShowLight(const QString &ent_name, const QString &help_file_name);
    // ShowLibrary for lights' materials.
    MaterialsPropertiesDialogResults ShowLibraryLight(const QString &help_file_name);
    // Unloads the dialog: the mapping returns to its load-time defaults and
    // textureName to empty at the next access.
    void DoUnload();
};

} // namespace vantorel
