// The folder of the last image or material file the user chose in a file
// dialog of the component. One value per thread, shared by every dialog that
// browses for files, so each opens where the user last looked. Empty until a
// file is first chosen; kept while the library is loaded.
#pragma once

#include <QString>

namespace vantorel {

QString lastImageDirectory();
void setLastImageDirectory(const QString &folder);

} // namespace vantorel
