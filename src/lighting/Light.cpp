/*
 * Describes a light to automation as ten numbered properties, each bound to a getter and a setter,
 * and checks the one value refused here: the sun's date. Callers reach the same description
 * through the class or through an object.
 */
#include <vantorel/Light.h>

#include "frame/DateTime.h"
#include "frame/automation/ClassBuilder.h"
#include "frame/automation/ErrorSources.h"

namespace vantorel {

using namespace automation;

const ClassInfo &Light::staticClassInfo()
{
    // Built on the first call and shared by all lights afterwards, so it holds nothing that
    // belongs to one light. Each help text follows the field it describes, so the two must move
    // together. In XYZCoord the numbers do not run X, Y, Z: the point (10, 20, 30) is distance 10
    // (field 6), Azimuth 20 (field 5) and Elevation 30 (field 7).
    static const ClassInfo info = ClassBuilder<Light>("Light", identities::Light)
                                      .field(0, "name", &Light::name, &Light::setname)
                                      .help("Name shown in the lighting dialog's list.")
                                      .field(1, "light_type", &Light::light_type, &Light::setlight_type)
                                      .help("Ambient or PointLight (LightType); a point light farther than 10,000,000 is distant.")
                                      .field(2, "coord_sys", &Light::coord_sys, &Light::setcoord_sys)
                                      .help("How distance, Azimuth and Elevation are read (LightCoordinateSystem; XYZCoord: X, Y, Z).")
                                      .field(3, "light_color", &Light::light_color, &Light::setlight_color)
                                      .help("Color: red + 256 green + 65536 blue.")
                                      .field(4, "intensity", &Light::intensity, &Light::setintensity)
                                      .help("Intensity of the light.")
                                      .field(5, "Azimuth", &Light::Azimuth, &Light::setAzimuth)
                                      .help("Degrees from north, clockwise; the Y coordinate in XYZCoord.")
                                      .field(6, "distance", &Light::distance, &Light::setdistance)
                                      .help("Distance from the origin; the X coordinate in XYZCoord.")
                                      .field(7, "Elevation", &Light::Elevation, &Light::setElevation)
                                      .help("Degrees above the horizontal plane; the Z coordinate in XYZCoord.")
                                      .field(8, "diameter", &Light::diameter, &Light::setdiameter)
                                      .help("Size of the light source; 0 for a distant light.")
                                      .field(9, "sun_time_date", &Light::sun_time_date, &Light::setsun_time_date)
                                      .help("Local date and time that the sun calculator uses for this light.")
                                      .build();
    return info;
}

const ClassInfo &Light::classInfo() const { return staticClassInfo(); }

// The converted calendar date is thrown away, as the conversion runs only for the error it may
// raise. The setter's own address goes along with the check to asMember.
void Light::setsun_time_date(Date value)
{
    // A date that names no day could not be shown in the date picker or
    // turned into the sun's position later; it is refused now, with the
    // overflow the sun calculation would give.
    asMember(&Light::setsun_time_date, [value] { calendarFromDate(value); });
    // Reached only when the check has passed, so a refused date leaves the earlier one in place.
    m_sun_time_date = value;
}

} // namespace vantorel
