// The thumbnail cache's work away from the UI thread: reading a material
// file and naming its picture, finding the picture in the per-user cache on
// disk, and writing a new one there. Every function here may run on any
// thread; none calls the engine.
#pragma once

#include "preview/PreviewRequest.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

namespace vantorel::thumbnails {

// What identifies a file's state cheaply: a changed file has other values.
struct FileStamp {
    bool exists = false;
    int64_t modified = 0; // nanoseconds since the epoch
    int64_t changed = 0;  // of the inode, nanoseconds
    int64_t size = 0;
    uint64_t inode = 0;
    uint64_t device = 0;
    bool operator==(const FileStamp &) const = default;
};

// The state of a material file and its image file that a picture was made
// for.
struct Sources {
    FileStamp material;
    QString imagePath; // native; empty when the material has no image
    FileStamp image;
    bool operator==(const Sources &) const = default;
};

struct Lookup {
    enum Outcome {
        Unreadable, // no regular file that can be read
        Unchanged,  // the sources are those the caller already has a picture of
        Found,      // the picture was on disk
        Missing,    // it must be drawn: request says what
    };
    Outcome outcome = Unreadable;
    Sources sources;
    QByteArray name; // the picture's file name in the cache; empty when unreadable
    QImage picture;  // when found and decoded
    PreviewRequest request; // when missing, ready for the engine
};

// How a thumbnail shows a material: on the sphere, whose shading reads as a
// material even at 16 pixels, in the light of the assignment dialog.
PreviewStaging staging();

// A text that changes when the engine does, so that a new engine's pictures
// replace the old ones: the engine file's path, size and modification time.
QString engineGeneration(const QString &engineFile);

// The folder of the cache: $XDG_CACHE_HOME/vantorel/thumbnails, with
// ~/.cache for a missing or relative XDG_CACHE_HOME as the XDG rules say.
QString cacheFolder();

// The file of the picture named name at devicePixels in folder.
QString pictureFile(const QString &folder, int devicePixels, const QByteArray &name);

// Looks materialFile up. When known (the sources of a picture the caller
// holds) still describes the files, the answer is Unchanged without more
// work; otherwise the file is read and hashed and the picture searched in
// folder. A cache file that does not decode to a picture of the size is
// Missing, so it is drawn again. Without decode a picture on disk is only
// seen to be there (Found without a picture).
Lookup lookUp(const QString &materialFile, int devicePixels, const QString &folder, const QString &generation,
              const Sources *known, bool decode = true);

// Writes picture as name at devicePixels into folder, atomically (a reader
// sees the whole file or none), the folders made private to the user (0700)
// and the file too (0600). Failing (a read-only or full disk) costs only the
// picture's next drawing.
bool write(const QString &folder, int devicePixels, const QByteArray &name, const QImage &picture,
           const QString &materialFile);

// The engine's picture as a thumbnail: devicePixels square, premultiplied;
// null when the engine drew none.
QImage fitPicture(const QImage &drawn, int devicePixels);

} // namespace vantorel::thumbnails
