// Small pictures of library materials for the assignment dialog's tree and
// grid, drawn by the preview engine in the background.
//
// A thumbnail is asked for by the material file's absolute path and its size
// in device pixels. What is known is answered at once from memory or from
// the per-user cache on disk ($XDG_CACHE_HOME/vantorel/thumbnails/, keyed by
// the file's content and its image's modification time); what is not is
// queued and drawn on the preview thread at background priority, and
// thumbnailReady says when it is there. The main preview always goes first.
// A material the engine cannot draw gets the placeholder, never an error.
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

    explicit ThumbnailCache(QObject *parent = nullptr);
    ~ThumbnailCache() override;

    // The thumbnail of materialFile at devicePixels square, or a null image
    // while it is not drawn yet (drawing is then queued). Never blocks on
    // the engine.
    QImage thumbnail(const QString &materialFile, int devicePixels);

    // The files now on screen, most important first: their thumbnails are
    // drawn before any other still queued. Replaces the previous call's
    // order; files not named stay queued behind them.
    void prioritize(const QStringList &materialFiles, int devicePixels);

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
