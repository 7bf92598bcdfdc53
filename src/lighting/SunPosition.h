// The sun's direction for a site and a local date and time: the low-precision
// solar position of the astronomical almanacs, without refraction, parallax
// or daylight-saving rules.
#pragma once

#include <vantorel/Object.h>

namespace vantorel {

// latitude, longitude in degrees (north, east positive); TimeZone in hours
// east of universal time; daytime local. Writes Azimuth (degrees from north,
// clockwise, in [0, 360)) and Elevation (degrees above the horizon).
// A floating-point fault raises the overflow run-time error.
void sunPosition(double latitude, double longitude, double TimeZone, Date daytime, double &Azimuth,
                 double &Elevation);

} // namespace vantorel
