// What a library folder holds, listed once and kept until the folder
// changes. A folder's listing is one stat away from being known unchanged:
// adding, removing or renaming an entry changes the folder's modification
// and change times, so the library scan lists again only the folders that
// changed, whichever library folder they belong to.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vantorel {

struct FolderListing {
    bool exists = false; // a folder that could be read
    // The folder's identity: a folder reached twice (a link back up the
    // tree) is the same folder.
    uint64_t device = 0, inode = 0;
    // prefix & name of each .tex file and of each subfolder, in the order
    // the system lists them. Hidden entries (names starting with "."),
    // devices, pipes, sockets and broken links are left out, and so are
    // names holding a backslash of their own, which separates folders in a
    // material's name and would reach another file.
    QStringList files;
    QStringList folders;
};

// The listing of folder (a native path), each name after prefix.
FolderListing listFolder(const QString &folder, const QString &prefix);

// Goes up whenever a folder's listing turns out different from the one kept
// before (a folder listed for the first time included): while it stays,
// every listing is what it was.
uint64_t folderListingGeneration();

// Forgets every listing kept, so the next scan lists every folder again
// (what a benchmark of a first scan needs).
void forgetFolderListings();

} // namespace vantorel
