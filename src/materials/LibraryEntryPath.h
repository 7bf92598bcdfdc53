// Material names keep the portable form stored in drawings, with a backslash
// between folders (Woods\Oak.tex). This is the one place where such a name
// becomes a path on this system; every file access to the library goes
// through it.
//
// The library may be layered (frame/ComponentFolder.h): an installed
// component reads the user's library first and the shipped one after it,
// and writes only into the user's. Reading takes an entry from the first
// folder that holds it; writing always goes to the first folder.
#pragma once

#include <QString>

namespace vantorel {

// The native path of a library entry to read (a material file or a
// subfolder, named relative to the library; empty for the library itself):
// in the first library folder that holds it, else where it would be
// written. "\" and "/" both separate folders. A name with a ".." element
// gives an empty path: a name that comes from a drawing must not read, write
// or delete anything outside the library.
QString libraryEntryPath(const QString &name);

// The native path where the entry is written: in the first library folder.
// When the entry's folder is missing there but some library folder has it
// (a subfolder of the shipped library), it is made, so that a user's copy
// of a shipped material can be saved; a folder no library has is not made.
QString libraryPathForWriting(const QString &name);

// Whether the entry is only in a read-only library folder (shipped with the
// component, with no user's file over it): such an entry cannot be removed
// or renamed away.
bool isShippedOnly(const QString &name);

// The library name of a file chosen by its path: relative to the library
// folder that holds it, "\" between folders; the path itself when no
// library folder holds it.
QString libraryNameOf(const QString &path);

} // namespace vantorel
