// The material assignment dialog object, one per thread. It holds the
// dialog's fields, which survive unloading, and its three show procedures;
// its form (MaterialsPropertiesForm) holds the controls and their handlers.
#pragma once

#include "frame/dialogs/DialogHost.h"

#include <vantorel/Enums.h>

#include <QString>

#include <memory>

namespace vantorel {

class clsMaterial;
class MaterialsPropertiesForm;

class MaterialsPropertiesDialog : public DialogHostOf<MaterialsPropertiesDialog, MaterialsPropertiesForm> {
public:
    MaterialsPropertiesDialog();
    ~MaterialsPropertiesDialog() override;

    // The show procedures. Each places the dialog (a null owner is the
    // desktop), arranges it for its variant, runs it and returns DialogResult.
    // The background's material, with the projection fixed to planar along
    // the entity normal.
    MaterialsPropertiesDialogResults ShowBG(const QString &help_file_name, bool light, QWidget *owner);
    // The material of the entity described by ent_name.
    MaterialsPropertiesDialogResults ShowNormal(const QString &ent_name, const QString &help_file_name, bool light,
                                                QWidget *owner);
    // The floor's material, for the render settings dialog: ShowNormal for
    // the entity "Floor" without "Clear Assignment", as the floor always has
    // a material.
    MaterialsPropertiesDialogResults ShowFloor(const QString &help_file_name, QWidget *owner);
    // Browsing and editing the library: no mapping page, no "Clear Assignment".
    MaterialsPropertiesDialogResults ShowLibrary(const QString &help_file_name, bool light, QWidget *owner);

    // The show procedures up to the run: the form arranged for its variant,
    // its preview drawn, the dialog active. (Library browsing hides the tab
    // strip and "Clear Assignment" for the run itself.) For tools that show
    // the form unrun.
    void prepareBG(bool light);
    void prepareNormal(const QString &ent_name, bool light);
    void prepareLibrary(bool light);

    // The material of the drawing the choice names: by textureHandle, else
    // by textureName (exact match); null when neither finds one.
    std::shared_ptr<clsMaterial> selectedMaterial() const;

    // The chosen material, named as its texturepreset; empty for none.
    // Emptied each time the form loads.
    QString textureName;
    // The drawing's handle of the chosen material when it was picked among
    // the drawing's materials; empty otherwise. Survives unloading.
    QString textureHandle;
    // How the last run ended (MatOkay, MatCancel, MatClear); 0 before any
    // run. Survives unloading.
    MaterialsPropertiesDialogResults DialogResult = static_cast<MaterialsPropertiesDialogResults>(0);
    // The variant of the last show: library browsing, light mode (handed to
    // the material editor), background.
    bool libraryMode = false;
    bool lightMode = false;
    bool backgroundMode = false;
    // The brightness slider's last position and 1 + the last preview shape;
    // 0 until they first change. Restored when the form loads.
    int rememberedBrightness = 0;
    int rememberedShape = 0;
    // The library page's view the user last chose (MaterialLibraryPage::View:
    // 0 the tree, 1 the grid); restored when the form loads.
    int rememberedView = 0;
    // The preview shape the last run left, 0 (the sphere) before any.
    int rememberedShapeIndex() const;

private:
    // What differs at the end of the three show procedures; the rest of the
    // ending (caption, the library page's help, shape, preview, activation)
    // is one.
    struct RunVariant {
        QString caption;
        // The help topic of the library page (tab 1): the background has a
        // topic of its own.
        QString libraryTopic;
        int shape;
        bool shapeEnabled;
        bool library;
    };
    void finishPreparing(const RunVariant &variant);

    MaterialsPropertiesDialogResults run(const QString &help_file_name, QWidget *owner);
};

} // namespace vantorel
