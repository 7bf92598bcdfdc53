#include <vantorel/clsCity.h>

#include "frame/automation/ClassBuilder.h"

namespace vantorel {

using namespace automation;

const ClassInfo &clsCity::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<clsCity>("clsCity", identities::clsCity)
                                      .creatable()
                                      .field(0, "name", &clsCity::name, &clsCity::setname)
                                      .field(1, "latitude", &clsCity::latitude, &clsCity::setlatitude)
                                      .field(2, "longitude", &clsCity::longitude, &clsCity::setlongitude)
                                      .field(3, "TimeZone", &clsCity::TimeZone, &clsCity::setTimeZone)
                                      .build();
    return info;
}

const ClassInfo &clsCity::classInfo() const { return staticClassInfo(); }

} // namespace vantorel
