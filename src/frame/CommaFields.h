// The fields of a comma-separated line, as the city list and material files
// write them: a field may be quoted to hold commas.
#pragma once

#include <QString>

namespace vantorel {

// The next comma-separated field of line from the 1-based position, quotes
// keeping commas inside a field; advances position past the field.
QString nextField(const QString &line, int &position);

} // namespace vantorel
