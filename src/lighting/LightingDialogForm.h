// The controls of the lighting dialog and what they do to the light being
// edited.
//
// Handlers follow the values of the controls, whoever changes them: the
// dialog shows a light by setting its controls, and the handlers of those
// controls run then too (that is how choosing the type option of a light
// shows its coordinate and size groups). Showing a light must not change it,
// though: a user who only looks at the lights and presses OK finds them as
// they were. So while a light is being shown (the list's selection handler
// and everything it runs) the handlers update what is on screen and write
// nothing into the light. Only the user's own edits, an explicit choice of a
// coordinate system, the presets and the sun calculator write; an explicit
// choice of a type writes only what makes a light distant (Distant) or brings
// a distant light back (Point).
#pragma once

#include "frame/dialogs/DialogForm.h"

#include <vantorel/Light.h>

#include <QLatin1StringView>

#include <array>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimeEdit;

namespace vantorel {

class AzimuthControl;
class ColorButton;
class ElevationControl;
class KavoFrame;
class LightingDialog;
struct LightSliderScale;

class LightingDialogForm : public DialogForm {
    Q_OBJECT
public:
    static constexpr QLatin1StringView FormName{"LightingDialog"};

    explicit LightingDialogForm(LightingDialog &dialog);

    void onLoad() override;
    void onTitleBarClose() override;

    // Gets the form ready for a run over the dialog's lights: no current
    // light, Distant disabled in the reduced layout, the list filled and its
    // first light shown.
    void startRun();

    // The light the controls show and edit; null when there is none.
    const std::shared_ptr<Light> &currentLight() const { return m_current; }

private:
    class Showing;

    void buildControls();
    void connectHandlers();

    // The light that handlers may write into: the current one, unless it is
    // only being shown.
    Light *editable() const;

    void refillList();
    void emptyState();
    void showSelectedLight();

    void ambientChosen();
    void pointChosen();
    void distantChosen();
    void coordinateSystemChosen(LightCoordinateSystem system);

    void sliderMoving(QSlider *slider, QLabel *readout, const LightSliderScale &scale);
    void intensityChanged(int position);
    void distanceChanged(int position);
    void diameterChanged(int position);
    void coordinateTyped(void (Light::*set)(double), const QString &text);
    void sunTimeChanged();
    void nameValidated();
    void chooseColor();

    void addLight();
    void deleteLight();
    void applyPreset(std::size_t preset);
    void editSite();
    void calculatePosition();

    // Shows the light's sun time in the pickers; they show it, they do not
    // edit it, so no rounding of the pickers reaches the light.
    void showSunTime(Date time);
    // Sets a coordinate box to value with two decimals; a value too large
    // for that leaves the box empty rather than failing.
    void showCoordinate(QLineEdit *box, double value);

    LightingDialog &m_dialog;
    std::shared_ptr<Light> m_current;
    int m_showing = 0;

    KavoFrame *m_lightsFrame;
    QListWidget *m_list;
    QPushButton *m_add;
    QPushButton *m_delete;
    QLabel *m_nameLabel;
    QLineEdit *m_name;
    KavoFrame *m_typeFrame;
    QRadioButton *m_ambient;
    QRadioButton *m_point;
    QRadioButton *m_distant;
    KavoFrame *m_coordFrame;
    QRadioButton *m_viewCoords;
    QRadioButton *m_worldCoords;
    QRadioButton *m_xyzCoords;
    KavoFrame *m_xyzFrame;
    QLineEdit *m_x;
    QLineEdit *m_y;
    QLineEdit *m_z;
    KavoFrame *m_colorFrame;
    ColorButton *m_color;
    KavoFrame *m_intensityFrame;
    QSlider *m_intensity;
    QLabel *m_intensityReadout;
    KavoFrame *m_distanceFrame;
    QSlider *m_distance;
    QLabel *m_distanceReadout;
    KavoFrame *m_diameterFrame;
    QSlider *m_diameter;
    QLabel *m_diameterReadout;
    AzimuthControl *m_azimuth;
    ElevationControl *m_elevation;
    KavoFrame *m_presetFrame;
    // Eye, side, sun and back light.
    std::array<QPushButton *, 4> m_presets;
    KavoFrame *m_sunFrame;
    QLabel *m_dateLabel;
    QWidget *m_dateLabelPlace;
    QDateEdit *m_date;
    QTimeEdit *m_time;
    QPushButton *m_editSite;
    QPushButton *m_calculate;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_help;
};

} // namespace vantorel
