// The azimuth and elevation dials and the color map strip as a user sees them.
#include "screenshots/Screenshots.h"

#include "controls/AzimuthControl.h"
#include "controls/ElevationControl.h"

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
