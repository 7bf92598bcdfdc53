/*
 * Publishes clsCity to automation through one table that ties name, latitude, longitude and
 * TimeZone, numbered 0 to 3, to their getters and setters. The static function gives the table
 * without a city, the virtual one from a city at hand.
 */
#include <vantorel/clsCity.h>

#include "frame/automation/ClassBuilder.h"

namespace vantorel {

using namespace automation;

const ClassInfo &clsCity::staticClassInfo()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. Each help text belongs to the field before it; move the two together.
    static const ClassInfo info = ClassBuilder<clsCity>("clsCity", identities::clsCity)
                                      .creatable()
                                      .field(0, "name", &clsCity::name, &clsCity::setname)
                                      .help("The display name, also the key clsCityList.find looks for.")
                                      .field(1, "latitude", &clsCity::latitude, &clsCity::setlatitude)
                                      .help("Degrees, north positive.")
                                      .field(2, "longitude", &clsCity::longitude, &clsCity::setlongitude)
                                      .help("Degrees, east positive.")
                                      .field(3, "TimeZone", &clsCity::TimeZone, &clsCity::setTimeZone)
                                      .help("Hours of local standard time ahead of universal time (-5 for five hours behind).")
                                      .build();
    return info;
}

const ClassInfo &clsCity::classInfo() const { return staticClassInfo(); }

} // namespace vantorel
