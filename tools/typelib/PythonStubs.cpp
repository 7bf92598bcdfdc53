#include "Outputs.h"

namespace vantorel::typelib {

QString pythonStubs(const QJsonObject &) { return {}; }

} // namespace vantorel::typelib
