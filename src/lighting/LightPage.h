// The right-hand half of the lighting dialog: the controls that show and edit
// one light (its name, type, coordinate system, color, intensity, direction,
// distance, diameter or coordinates, and the sun calculator) and what they
// do to it.
//
// Handlers follow the values of the controls, whoever changes them: the page
// shows a light by setting its controls, and the handlers of those controls
// run then too (that is how choosing the type option of a light shows its
// coordinate and size groups). Showing a light must not change it, though: a
// user who only looks at the lights and presses OK finds them as they were.
// So while a light is being shown (show() and everything it runs) the
// handlers update what is on screen and write nothing into the light. Only
// the user's own edits, an explicit choice of a coordinate system and the sun
// calculator write; an explicit choice of a type writes only what makes a
// light distant (Distant) or brings a distant light back (Point).
//
// Unlike the pages behind a tab strip this page is no widget of its own: its
// controls stand on the form, as the dialog's control table places them
// (LightName and the dials directly on it), and share the form's grid rows
// with the list and the presets.
#pragma once

#include "frame/ColorValue.h"

#include <vantorel/Light.h>

#include <QObject>

#include <memory>

class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimeEdit;
class QWidget;

namespace vantorel {

class AzimuthControl;
class ColorButton;
class DialogForm;
class ElevationControl;
class KavoFrame;
class LightingDialog;
struct LightSliderScale;

class LightPage : public QObject {
    Q_OBJECT
public:
    // A point light farther than this is a distant light (there is no light
    // type of its own for it); choosing Distant puts a light at
    // DistantDistance.
    static constexpr double FarthestPointLight = 10'000'000;
    static constexpr double DistantDistance = 100'000'000;
    static constexpr int32_t White = ColorValue::rgb(255, 255, 255);

    // Makes the page's controls on form. The form's controls made before
    // come before them in the Tab order, those made after come after.
    LightPage(LightingDialog &dialog, DialogForm &form);

    // Places the controls into rows 0 to 4 of the form's grid, in column
    // and the one after it.
    void placeIn(QGridLayout &grid, int column);
    // What the form's load does for the page, once it is translated: room
    // for the readouts and the date label, and the date in the language of
    // the dialog's texts.
    void onLoad();

    // Gets the page ready for a run: no current light; Distant disabled in
    // the reduced layout.
    void startRun();

    // The light the controls show and edit; null when there is none.
    const std::shared_ptr<Light> &light() const { return m_current; }
    // Shows light and makes it the current light; a null light puts the
    // controls into the empty state.
    void show(std::shared_ptr<Light> light);
    // No current light any more; the controls keep what they show.
    void forgetLight() { m_current.reset(); }
    // Puts the focus on the name, for the user to name a new light.
    void focusName();
    // Stores a name still being typed, as if the user had left the box.
    void storeTypedName();

Q_SIGNALS:
    // The current light took the name typed for it; the list shows it anew.
    void renamed();

private:
    class Showing;

    void build();
    void connectHandlers();

    // The light that handlers may write into: the current one, unless it is
    // only being shown.
    Light *editable() const;

    void emptyState();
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
    void editSite();
    void calculatePosition();

    // Shows the light's sun time in the pickers; they show it, they do not
    // edit it, so no rounding of the pickers reaches the light.
    void showSunTime(Date time);
    // Sets a coordinate box to value with two decimals; a value too large
    // for that leaves the box empty rather than failing.
    void showCoordinate(QLineEdit *box, double value);

    LightingDialog &m_dialog;
    DialogForm &m_form;
    std::shared_ptr<Light> m_current;
    int m_showing = 0;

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
    KavoFrame *m_sunFrame;
    QLabel *m_dateLabel;
    QWidget *m_dateLabelPlace;
    QDateEdit *m_date;
    QTimeEdit *m_time;
    QPushButton *m_editSite;
    QPushButton *m_calculate;
};

} // namespace vantorel
