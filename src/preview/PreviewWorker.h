// Draws previews on the process's one preview thread, so that the dialog
// asking for them never waits for the engine, and the engine is called by
// one thread at a time. Every preview of every dialog goes through a
// PreviewWorker; the workers of a process share that thread.
//
// Only the newest request of a worker counts: a request that arrives while a
// picture is being drawn replaces any request of that worker still waiting,
// and a picture drawn for a request that has since been replaced is thrown
// away instead of being shown. Workers of the Background priority (the
// library's thumbnails) are served only while no Preview worker waits.
#pragma once

#include "preview/PreviewRequest.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

namespace vantorel {

class PreviewWorker : public QObject {
    Q_OBJECT
public:
    enum class Priority { Preview, Background };

    explicit PreviewWorker(QObject *parent = nullptr, Priority priority = Priority::Preview);
    // Drops the waiting request and any picture not yet delivered; a
    // picture being drawn is not waited for.
    ~PreviewWorker() override;

    // Asks for a picture of request, drawn by the engine beside the
    // component (the request is made ready for the engine here, on the
    // calling thread).
    void submit(const PreviewRequest &request);
    // Asks for the picture task makes on the preview thread (it may draw
    // with drawWithEngine); the same rules as for a request.
    void submitTask(std::function<QImage()> task);
    // Forgets the waiting request and every picture not yet delivered.
    void cancel();
    // Whether a request waits, is being drawn, or its picture is on its way.
    bool busy() const;

    // What the preview thread keeps of a worker, and how it hands a picture
    // back (on the worker's thread); not for callers.
    struct Channel;
    void pictureArrived(quint64 number, const QImage &picture);

Q_SIGNALS:
    // The picture of the newest request; a null image when the engine drew
    // none. Delivered on the thread that owns the worker.
    void pictureReady(const QImage &picture);

private:
    std::shared_ptr<Channel> m_channel;
};

} // namespace vantorel
