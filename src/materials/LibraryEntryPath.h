// Material names keep the portable form stored in drawings, with a backslash
// between folders (Woods\Oak.tex). This is the one place where such a name
// becomes a path on this system; every file access to the library goes
// through it.
#pragma once

#include <QString>

namespace vantorel {

// The native path of a library entry (a material file or a subfolder, named
// relative to the library folder; empty for the folder itself). "\" and "/"
// both separate folders. A name with a ".." element gives an empty path: a
// name that comes from a drawing must not read, write or delete anything
// outside the library.
QString libraryEntryPath(const QString &name);

} // namespace vantorel
