// The component folder: the folder that holds libvantorel.so, where the help
// file, Cities.txt, the material library and the translation are looked for.
#pragma once

#include <QString>

namespace vantorel {

QString componentFolder();
// The absolute path of the component library itself.
QString componentLibraryFile();
// The component folder, then the subfolder when not empty, then the file
// name when not empty, joined by the path separator.
QString componentPath(const QString &subfolder, const QString &fileName);
// The material library: the component folder's Textures subfolder, as it was
// when the thread first asked (the folder a thread's dialogs browse stays
// put while they run).
QString libraryFolder();

// Test programs link the component statically, so its own file is the test
// program; they point the component folder at a folder of their choice.
void setComponentFolder(const QString &folder);

} // namespace vantorel
