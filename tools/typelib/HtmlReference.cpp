#include "Outputs.h"

namespace vantorel::typelib {

QString htmlReference(const QJsonObject &) { return {}; }

} // namespace vantorel::typelib
