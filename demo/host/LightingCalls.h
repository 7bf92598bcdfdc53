// A drawing's lights into and out of a Lighting object, and the sun
// calculator, one logged call at a time.
#pragma once

#include "CallLog.h"

#include "document/Drawing.h"

#include <vector>

namespace vantorel {
class Lighting;
}

namespace demo {

// Adds every light of the drawing to the list.
void writeLights(CallLog &log, vantorel::Lighting &lighting, const std::vector<LightRecord> &lights);
// The lights of the list, read back one by one.
std::vector<LightRecord> readLights(CallLog &log, vantorel::Lighting &lighting);

// Lighting.calculateSunPosition for the site at a local date and time into
// azimuth and elevation; false when the call failed (the log says why).
bool calculateSunPosition(CallLog &log, const Site &site, const QDateTime &when, double &azimuth, double &elevation);

} // namespace demo
