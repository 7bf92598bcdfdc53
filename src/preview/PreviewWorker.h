// Draws previews on a thread of its own, so that the dialog asking for them
// never waits for the engine. Only the newest request counts: a request that
// arrives while a picture is being drawn replaces any request still waiting,
// and a picture drawn for a request that has since been replaced is thrown
// away instead of being shown.
#pragma once

#include "preview/PreviewRequest.h"

#include <QImage>
#include <QObject>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vantorel {

class PreviewEngine;

class PreviewWorker : public QObject {
    Q_OBJECT
public:
    // Draws with the engine library at engineFile.
    explicit PreviewWorker(const QString &engineFile, QObject *parent = nullptr);
    // Drops the waiting request and waits for a picture being drawn.
    ~PreviewWorker() override;

    // Asks for a picture of request (built by forEngine on this thread).
    void submit(const PreviewRequest &request);
    // Forgets the waiting request and every picture not yet delivered.
    void cancel();

Q_SIGNALS:
    // The picture of the newest request; a null image when the engine drew
    // none. Delivered on the thread that owns the worker.
    void pictureReady(const QImage &picture);

private:
    void run();
    void deliver(quint64 number, const QImage &picture);

    std::unique_ptr<PreviewEngine> m_engine;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<PreviewRequest> m_waiting;
    quint64 m_newest = 0; // number of the last request submitted
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace vantorel
