// A drawing's render settings and site into and out of a RenderOptions
// object, one logged property call at a time.
#pragma once

#include "CallLog.h"

#include "document/Drawing.h"

namespace vantorel {
class RenderOptions;
}

namespace demo {

// Writes every render setting.
void writeRenderSettings(CallLog &log, vantorel::RenderOptions &options, const RenderSettings &settings);
// Reads every render setting back into settings; a property that fails
// keeps the value there.
void readRenderSettings(CallLog &log, vantorel::RenderOptions &options, RenderSettings &settings);
// Writes the site: the coordinates first and the city last, since writing a
// coordinate clears the city.
void writeSite(CallLog &log, vantorel::RenderOptions &options, const Site &site);
// Reads the site back into site; a property that fails keeps the value there.
void readSite(CallLog &log, vantorel::RenderOptions &options, Site &site);

} // namespace demo
