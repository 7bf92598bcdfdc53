#include "frame/strings/Strings.h"

namespace vantorel {

QString getString(int, const QString &fallback, int) { return fallback; }
void translateForm(QWidget *) {}

} // namespace vantorel
