// A path named from a folder it lies in.
#pragma once

#include <QString>

namespace vantorel {

// path relative to folder when it lies inside it (letter case ignored);
// otherwise path as it is.
QString relativePath(const QString &folder, const QString &path);

} // namespace vantorel
