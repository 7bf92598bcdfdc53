#include <vantorel/Light.h>

#include "frame/automation/ClassBuilder.h"

namespace vantorel {

using namespace automation;

const ClassInfo &Light::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<Light>("Light", identities::Light)
                                      .field(0, "name", &Light::name, &Light::setname)
                                      .field(1, "light_type", &Light::light_type, &Light::setlight_type)
                                      .field(2, "coord_sys", &Light::coord_sys, &Light::setcoord_sys)
                                      .field(3, "light_color", &Light::light_color, &Light::setlight_color)
                                      .field(4, "intensity", &Light::intensity, &Light::setintensity)
                                      .field(5, "Azimuth", &Light::Azimuth, &Light::setAzimuth)
                                      .field(6, "distance", &Light::distance, &Light::setdistance)
                                      .field(7, "Elevation", &Light::Elevation, &Light::setElevation)
                                      .field(8, "diameter", &Light::diameter, &Light::setdiameter)
                                      .field(9, "sun_time_date", &Light::sun_time_date, &Light::setsun_time_date)
                                      .build();
    return info;
}

const ClassInfo &Light::classInfo() const { return staticClassInfo(); }

} // namespace vantorel
