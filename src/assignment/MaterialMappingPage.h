// The "Material Mapping" page of the material assignment dialog: how a
// material's texture is laid onto the entity (projection, normal or major
// axis, center, scale, rotation, skew, the scaling options and "Hide
// Surface"). Its handlers run on every change of an option or check box, by
// the user or by code, and keep the dependent boxes consistent: which are
// editable, what the locked ones show, and the title of the normal group.
//
// The typed accessors are what MaterialsProperties reads and writes; the
// numbers live only as the texts of the boxes.
#pragma once

#include "controls/KavoFrame.h"

#include <vantorel/Enums.h>

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vantorel {

class MaterialMappingPage : public KavoFrame {
    Q_OBJECT
public:
    explicit MaterialMappingPage(QWidget *parent = nullptr);

    // The three rule procedures.
    // Writes x, y, z (two places) into the normal boxes unless they become
    // editable, and enables them exactly when editable.
    void setNormalVector(bool editable, double x, double y, double z);
    // Empties and locks the center boxes while "Auto" or "Fit" is checked;
    // otherwise unlocks them, putting "0" into empty ones.
    void updateCenterControls();
    // Empties and locks the scale boxes under "Fit", boxes 1 and 2 under
    // "Maintain AR"; unlocking fills them from box 0.
    void updateScaleControls();
    // What the dialog does on activation: the handlers of "Planar", "Use
    // Entity Normal", "Tile" and "Maintain AR" run on the current state.
    void rerunActivationHandlers();

    // 1, 2 or 3 for the selected projection; 1 when none is.
    MaterialsPropertiesProjectionType projectionType() const;
    // Selects the projection and runs its handler; other values are ignored.
    void setProjectionType(MaterialsPropertiesProjectionType value);
    // 1 to 5 for the selected normal option; 1 when none is.
    MaterialsPropertiesNormalType normalType() const;
    // Selects the normal option and runs its handler; other values are ignored.
    void setNormalType(MaterialsPropertiesNormalType value);

    // The number boxes, element idx (0 to 2) of NormalVec, CenterVec and
    // ScaleVec. A bad index is the run-time error 340 (no such control
    // element).
    QLineEdit &normalBox(int idx) const;
    QLineEdit &centerBox(int idx) const;
    QLineEdit &scaleBox(int idx) const;
    QLineEdit &rotationBox() const { return *m_rotation; }
    QLineEdit &skewBox() const { return *m_skew; }

    QCheckBox &autoCenterBox() const { return *m_autoCenter; }
    QCheckBox &fitBox() const { return *m_fit; }
    QCheckBox &maintainARBox() const { return *m_maintainAR; }
    QCheckBox &tileBox() const { return *m_tile; }
    QCheckBox &shadowOnlyBox() const { return *m_shadowOnly; }

    // Whether a box is enabled by its own flag, whatever its parents are.
    static bool isUnlocked(const QWidget &box);

    // The mapping as the host reads it: numbers parsed from the boxes (a
    // text that is not a number reads as 0, or 1 for a scale factor), flags
    // checked or not. A scale box locked by "Maintain AR" reads box 0. A bad
    // index raises as the box lookups do.
    double normal(int idx) const;
    double center(int idx) const;
    double texScale(int idx) const;
    double rotation() const;
    double skew() const;
    static bool isChecked(const QCheckBox &box);

    // The two variants of the dialog. The background locks the projection to
    // "Planar" and the normal to "Use Entity Normal" and offers "Fit"
    // without "Render Options"; an entity unlocks the options and "Auto",
    // applies the center rule, hides "Fit" and offers "Render Options"
    // unless the dialog runs in light mode.
    void showBackgroundVariant();
    void showEntityVariant(bool light);

private:
    void build();
    void connectHandlers();
    // Enables or disables the projection and normal options together.
    void setOptionsEnabled(bool enabled);
    void onProjectionOption(QRadioButton *option);
    void onNormalOption(QRadioButton *option);
    // Enables or disables a number box with the matching background.
    static void lock(QLineEdit *box, bool locked);

    std::array<QRadioButton *, 3> m_projection{};
    std::array<QRadioButton *, 5> m_normalOption{};
    std::array<QLineEdit *, 3> m_normal{};
    std::array<QLineEdit *, 3> m_center{};
    std::array<QLineEdit *, 3> m_scale{};
    QLineEdit *m_rotation = nullptr;
    QLineEdit *m_skew = nullptr;
    QCheckBox *m_autoCenter = nullptr;
    QCheckBox *m_tile = nullptr;
    QCheckBox *m_maintainAR = nullptr;
    QCheckBox *m_fit = nullptr;
    QCheckBox *m_shadowOnly = nullptr;
    KavoFrame *m_normalFrame = nullptr;
    KavoFrame *m_renderOptions = nullptr;
};

} // namespace vantorel
