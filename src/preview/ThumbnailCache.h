// Small pictures of library materials for the assignment dialog's tree and
// grid, drawn by the preview engine in the background.
//
// A thumbnail is asked for by the material file's absolute path and its size
// in device pixels. What is in memory is answered at once; everything else
// is looked up on a thread of its own (the file read and hashed, the
// per-user cache on disk, $XDG_CACHE_HOME/vantorel/thumbnails/, searched)
// and, when not on disk either, drawn on the preview thread at background
// priority, one picture at a time; thumbnailReady says when it is there. The
// UI thread never reads a file or waits for the engine, and the main preview
// always goes first.
//
// A picture on disk is named by a hash of the material file's content, its
// image file's path and modification time, the size and the engine, so an
// edited material or a changed image gets a new picture and the cache can
// be deleted at any time without loss. A material that cannot be read or
// drawn gets the placeholder, never an error, and is not drawn again until
// its file or image changes.
//
// Memory stays bounded: the pictures in memory take at most MemoryBytes
// beyond those of the files on screen (the last prioritize call of each
// size, at most VisibleLimit of them), and every queue has a fixed length.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace vantorel {

class ThumbnailCache : public QObject {
    Q_OBJECT
public:
    // The logical sizes of the two views, in pixels.
    static constexpr int TreeSize = 16;
    static constexpr int GridSize = 96;

    // The bound of the pictures kept in memory (16 MiB: a thousand grid
    // thumbnails at 96 px, or a hundred at 192 px), and how many files of a
    // prioritize call are kept on screen beyond it.
    static constexpr qint64 MemoryBytes = 16 * 1024 * 1024;
    static constexpr int VisibleLimit = 256;
    // How many files asked for by thumbnail() wait at most; the oldest are
    // let go first (a view asks again for what it still shows).
    static constexpr int QueueLimit = 1024;
    // The largest side drawn; larger asks get a null image.
    static constexpr int MaxSize = 1024;

    explicit ThumbnailCache(QObject *parent = nullptr);
    // Draws with the engine library at engineFile instead of the
    // component's (a test's or a benchmark's engine).
    ThumbnailCache(const QString &engineFile, QObject *parent);
    ~ThumbnailCache() override;

    // The thumbnail of materialFile at devicePixels square, or a null image
    // while it is not drawn yet (drawing is then queued). Never blocks on
    // the engine or the disk.
    QImage thumbnail(const QString &materialFile, int devicePixels);

    // The files now on screen, most important first: their thumbnails are
    // drawn before any other still queued. Replaces the previous call's
    // order for the same size (each view names its own screen; an empty
    // list when it is hidden); files not named stay queued behind them.
    void prioritize(const QStringList &materialFiles, int devicePixels);

    // Draws the thumbnails of files in the background, behind everything
    // else asked for, so that a library is drawn before it is shown.
    // Replaces the previous call's files; the list is shared, not copied.
    void prefetch(const QStringList &materialFiles, int devicePixels);
    // As prefetch, for library entries by their names (Woods\Oak.tex), each
    // turned into its file only when its turn comes, so that handing over a
    // library of 100,000 materials costs next to nothing. The same names at
    // the same size again keep the work already done.
    void prefetchLibrary(const QStringList &libraryNames, int devicePixels);

    // The material file or its image may have changed (an editor saved
    // it): its thumbnails are looked up again when next asked, the old
    // picture shown until the new one is there. Without a call the cache
    // notices a change within CheckIntervalMs of a thumbnail being asked.
    void refresh(const QString &materialFile);
    static constexpr int CheckIntervalMs = 2000;

    // Nothing is queued, being looked up, drawn or written to disk.
    bool isIdle() const;
    // What the cache is busy with: files being looked up on disk, looked up
    // and waiting for the engine, being drawn, pictures being written.
    struct Activity {
        int lookingUp = 0;
        int waitingToDraw = 0;
        int drawing = 0;
        int writing = 0;
    };
    Activity activity() const;
    // The bytes of the pictures now held in memory.
    qint64 memoryBytes() const;

    // The folder of the disk cache for this user, from XDG_CACHE_HOME (or
    // ~/.cache) as it is now.
    static QString folder();

    // What a view shows for a material that is not drawn yet or cannot be.
    static QImage placeholder(int devicePixels);

Q_SIGNALS:
    // The thumbnail of materialFile at devicePixels is ready: ask again.
    void thumbnailReady(const QString &materialFile, int devicePixels);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace vantorel
