// The one list of public classes. Dispatch, the C ABI, the class factories
// and the type library all read it.
#pragma once

#include "frame/automation/ClassInfo.h"

#include <vector>

namespace vantorel::automation {

// Every public class, in the order the type library lists them.
const std::vector<const ClassInfo *> &publicClasses();

const ClassInfo *classByProgId(const QString &progId);
const ClassInfo *classByClsid(const QUuid &clsid);

// The type library as JSON text.
QByteArray typeLibraryJson();

} // namespace vantorel::automation
