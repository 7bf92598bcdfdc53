/*
 * Counts the days from a fixed epoch to the given moment, derives the sun's place in the sky from
 * them, and turns it by the site's sidereal time into elevation and azimuth.
 */
#include "lighting/SunPosition.h"

#include "controls/Geometry.h"
#include "frame/DateTime.h"

#include <cmath>

namespace vantorel {

using namespace geometry;

void sunPosition(double latitude, double longitude, double TimeZone, Date daytime, double &Azimuth,
                 double &Elevation)
{
    const double phi = radians(latitude);
    const double ell = radians(longitude);

    // A date outside the calendar raises the overflow error itself.
    const CalendarTime t = calendarFromDate(daytime);
    // The day with its fraction in universal time: 14:00 on the 1st in zone 2 gives 1.5.
    const double d = t.day + (t.hour - TimeZone + (t.minute + t.second / 60.0) / 60.0) / 24.0;
    int month = t.month;
    int year = t.year;
    // January and February count as months 13 and 14 of the year before, so a leap day comes last.
    // Noon universal time on 1 January 2000 thus becomes month 13 of 1999 and gives n = 0.
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    const double century = std::trunc(year / 100.0);
    double jd = std::trunc(365.25 * (year + 4716)) + std::trunc(30.6001 * (month + 1)) + d - 1524.5;
    if (jd > 2299160)
        jd += 2 - century + std::trunc(century / 4);
    const double n = jd - 2451545.0;

    // No angle is reduced to one turn: the trigonometric functions do that.
    const double L = radians(280.461 + 0.9856474 * n);
    const double g = radians(357.528 + 0.9856003 * n);
    const double lambda = L + 0.03342 * std::sin(g) + 0.000349 * std::sin(2 * g);
    const double epsilon = radians(23.439 - 0.0000004 * n);
    const double alpha = arcTan2(std::sin(lambda) * std::cos(epsilon), std::cos(lambda));
    const double delta = arcSin(std::sin(epsilon) * std::sin(lambda));
    const double theta = radians(280.46061837 + 360.98564736629 * n) + ell;
    const double H = theta - alpha;
    const double e = arcSin(std::sin(delta) * std::sin(phi) + std::cos(phi) * std::cos(delta) * std::cos(H));
    // Both arguments carry the same factor, cos(e) * cos(phi), which is not negative for latitudes
    // up to 90 degrees, so the quadrant is right.
    const double a = arcTan2Positive(-std::cos(delta) * std::cos(phi) * std::sin(H),
                                     std::sin(delta) - std::sin(e) * std::sin(phi));
    const double elevation = degrees(e);
    const double azimuth = degrees(a);
    if (!std::isfinite(elevation) || !std::isfinite(azimuth))
        throw AutomationError::runtime(RuntimeError::Overflow);
    // Written only after the check, so an error leaves both as they were.
    Elevation = elevation;
    Azimuth = azimuth;
}

} // namespace vantorel
