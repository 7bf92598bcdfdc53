// A drawing's mapping into and out of a MaterialsProperties object, one
// logged property call at a time.
#pragma once

#include "CallLog.h"

#include "document/Drawing.h"

namespace vantorel {
class MaterialsProperties;
}

namespace demo {

void writeMapping(CallLog &log, vantorel::MaterialsProperties &properties, const Mapping &mapping);
Mapping readMapping(CallLog &log, vantorel::MaterialsProperties &properties);

} // namespace demo
