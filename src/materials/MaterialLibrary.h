// The material library: the tree of .tex files under the library folders
// (one, or the user's over the shipped one: frame/ComponentFolder.h).
#pragma once

#include <QString>
#include <QStringList>

namespace vantorel {

class SortedStringList;

// Adds to list the name (relative to the library folder, "\" between
// folders) of every .tex file below subfolder of every library folder, an
// empty subfolder meaning the whole library. Hidden entries (names starting with ".") are not
// listed; the ".tex" test respects case; a folder is a folder whatever its
// name. A file or folder whose own name holds a backslash is left out: its
// listed name would reach another file (Woods\Oak.tex is Woods/Oak.tex).
// Each folder's files are listed before its subfolders are entered.
void scanLibrary(const QString &subfolder, SortedStringList &list);

// The names scanLibrary adds, in the order the folders list them, the
// user's library first (unsorted, each name once, and with names that
// differ only in case all kept).
QStringList libraryFileNames(const QString &subfolder);

// True when the native paths a and b reach the same file: the same device
// and inode, links followed (a hard link, a symbolic link, "./Oak.tex" and
// "Oak.tex" all reach one file). Paths that reach no file are the same when
// they name the same place. Whether a file is about to be replaced or
// removed is decided by this, never by comparing names: a name that reaches
// the file being saved must not have that file trashed after it is written.
bool sameFile(const QString &a, const QString &b);

// The names scanLibrary adds to an empty list, in its order. Only the
// folders that changed since the last scan are listed again, and an
// unchanged library is not sorted again.
QStringList sortedLibraryNames(const QString &subfolder);

// Moves the file at path (a native path) to the trash, so the user can get
// it back. When the trash cannot take it, the user is asked whether to
// delete it for good. Folders are never touched; nothing is reported back.
void recycleFile(const QString &path);

// Moves the file of the library entry name to the trash (recycleFile),
// unless it is shipped only (isShippedOnly), which stays.
void recycleLibraryEntry(const QString &name);

// Renames the library material fromName to toName (library names), as a file
// manager does: an existing material toName is replaced only after the user
// agrees, and a rename that fails shows the system's reason. A shipped
// material is copied to the new name in the user's library and stays where
// it is. True when renamed.
bool renameLibraryFile(const QString &fromName, const QString &toName);

} // namespace vantorel
