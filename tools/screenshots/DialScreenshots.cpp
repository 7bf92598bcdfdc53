// The azimuth and elevation dials and the color map strip as a user sees them.
#include "screenshots/Screenshots.h"

#include "controls/AzimuthControl.h"
#include "controls/ElevationControl.h"
#include "frame/ColorValue.h"
#include "editor/ColorMapSlider.h"

// Puts three controls into fixed states and saves a picture of each. The functions share nothing:
// each builds its own control, gives it a size and values, and saves it last, into the folder that
// SCREENSHOT passes in.
SCREENSHOT(azimuthControl)
{
    vantorel::AzimuthControl control;
    control.resize(202, 200);
    control.setValue(123.4);
    screenshots::save(control, folder, QStringLiteral("AzimuthControl.png"));
}

SCREENSHOT(elevationControl)
{
    vantorel::ElevationControl control;
    control.resize(202, 200);
    control.setPlusMinus(true);
    control.setValue(-26.56);
    screenshots::save(control, folder, QStringLiteral("ElevationControl.png"));
}

SCREENSHOT(colorMapSlider)
{
    // A sunset: deep blue, violet, red, orange, pale yellow.
    vantorel::ColorMapSlider control;
    // No layout sizes a control without a parent, so it takes its own preferred size.
    control.resize(control.sizeHint());
    const int32_t colors[] = {vantorel::ColorValue::rgb(20, 30, 110), vantorel::ColorValue::rgb(120, 40, 140),
                              vantorel::ColorValue::rgb(210, 40, 40), vantorel::ColorValue::rgb(250, 150, 30),
                              vantorel::ColorValue::rgb(255, 240, 170)};
    for (int i = 0; i < 5; ++i)
        control.setColor(i, colors[i]);
    // Only the inner stops are placed; 0 and 4 stay where the control starts them.
    control.setValue(1, 0.25);
    control.setValue(2, 0.5);
    control.setValue(3, 0.7);
    screenshots::save(control, folder, QStringLiteral("ColorMapSlider.png"));
}
