// What the lighting dialog's tests share: the fixture over a host's light
// list, the look-ups of the dialog's controls and the fields of a light.
#pragma once

#include "lighting/LightingDialog.h"
#include "testkit/ModalDriver.h"

#include <vantorel/Lighting.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>

namespace vantorel::lightingtest {

// The object name by which the driver's handlers recognise the dialog's window.
inline const QString Dialog = QStringLiteral("LightingDialog");

template <class T = QWidget>
T &get(QWidget &window, const char *name)
{
    T *control = testkit::find<T>(window, QString::fromLatin1(name));
    // A wrong name or type ends the look-up with the control's name as the message, so callers can
    // use the reference unchecked.
    if (!control)
        throw std::logic_error(name);
    return *control;
}

inline bool isChecked(QWidget &w, const char *option) { return get<QRadioButton>(w, option).isChecked(); }
// A widget counts as visible only when its parents are shown too, so a control in a hidden frame
// gives false.
inline bool isShown(QWidget &w, const char *name) { return get(w, name).isVisible(); }
inline bool isEnabled(QWidget &w, const char *name) { return get(w, name).isEnabled(); }
inline QString textOf(QWidget &w, const char *name) { return get<QLabel>(w, name).text(); }
inline QString boxText(QWidget &w, const char *name) { return get<QLineEdit>(w, name).text(); }
inline int sliderAt(QWidget &w, const char *name) { return get<QSlider>(w, name).value(); }
// Read as a Qt property, which spares the tests the dial's own class.
inline double dialValue(QWidget &w, const char *name) { return get(w, name).property("Value").toDouble(); }

// A drag of the slider's thumb to an end, released there.
inline void dragTo(QWidget &w, const char *slider, QAbstractSlider::SliderAction end)
{
    // Reports a change of value only if the thumb was not already at that end.
    get<QSlider>(w, slider).triggerAction(end);
}

// The ten fields of a light, compared exactly (NaN never occurs in these
// fixtures).
struct Fields {
    QString name;
    LightType type;
    LightCoordinateSystem system;
    int32_t color;
    double intensity, azimuth, distance, elevation, diameter, sunTime;
    bool operator==(const Fields &) const = default;
};

// The order must be that of the members of Fields: the six doubles stand in a row, and two of them
// swapped would still compile.
inline Fields fieldsOf(const Light &l)
{
    return {l.name(),      l.light_type(), l.coord_sys(), l.light_color(), l.intensity(),
            l.Azimuth(),   l.distance(),   l.Elevation(), l.diameter(),    l.sun_time_date().value};
}

// GoogleTest finds this by the namespace of Fields, so it has to stay beside it.
inline void PrintTo(const Fields &f, std::ostream *os)
{
    *os << f.name.toStdString() << " type " << f.type << " sys " << f.system << " color " << f.color << " intensity "
        << f.intensity << " azimuth " << f.azimuth << " distance " << f.distance << " elevation " << f.elevation
        << " diameter " << f.diameter << " sun " << f.sunTime;
}

class LightingDialogTest : public ::testing::Test {
protected:
    // The dialog is one instance shared by the whole process. Unloading it on both sides keeps the
    // form of one test out of the next.
    void SetUp() override { lighting->DoUnload(); }
    void TearDown() override { lighting->DoUnload(); }

    std::shared_ptr<Light> point(const QString &name, double distance, LightCoordinateSystem system = ViewCoord)
    {
        // Tests count on these values: intensity 80, azimuth 30, elevation 20, diameter 5.
        return lighting->AddLight(name, PointLight, system, 0xFFFFFF, 80, 30, distance, 20, 5, Date{45000.5});
    }

    std::shared_ptr<Lighting> lighting = std::make_shared<Lighting>();
    // Show returns when the dialog closes, so handlers must be set before it is called.
    testkit::ModalDriver driver;
};

} // namespace vantorel::lightingtest
