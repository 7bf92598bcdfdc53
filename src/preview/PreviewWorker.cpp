#include "preview/PreviewWorker.h"

#include "preview/PreviewEngine.h"

namespace vantorel {

PreviewWorker::PreviewWorker(const QString &engineFile, QObject *parent)
    : QObject(parent), m_engine(std::make_unique<PreviewEngine>(engineFile))
{
    m_thread = std::thread([this] { run(); });
}

PreviewWorker::~PreviewWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_waiting.reset();
    }
    m_wake.notify_all();
    m_thread.join();
}

void PreviewWorker::submit(const PreviewRequest &request)
{
    {
        std::lock_guard lock(m_mutex);
        m_waiting = request;
        ++m_newest;
    }
    m_wake.notify_all();
}

void PreviewWorker::cancel()
{
    std::lock_guard lock(m_mutex);
    m_waiting.reset();
    // Pictures of every earlier request are now stale.
    ++m_newest;
}

void PreviewWorker::run()
{
    for (;;) {
        PreviewRequest request;
        quint64 number = 0;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_waiting.has_value(); });
            if (m_stop)
                return;
            request = std::move(*m_waiting);
            m_waiting.reset();
            number = m_newest;
        }
        const QImage picture = m_engine->draw(request);
        // Posted while the lock is held: the destructor takes the lock before
        // the object goes away, so the worker is alive when the event is
        // posted, and Qt drops events of an object deleted before delivery.
        std::lock_guard lock(m_mutex);
        if (!m_stop)
            QMetaObject::invokeMethod(this, [this, number, picture] { deliver(number, picture); }, Qt::QueuedConnection);
    }
}

void PreviewWorker::deliver(quint64 number, const QImage &picture)
{
    {
        std::lock_guard lock(m_mutex);
        if (number != m_newest)
            return;
    }
    Q_EMIT pictureReady(picture);
}

} // namespace vantorel
