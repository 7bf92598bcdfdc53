#include "preview/PreviewWorker.h"

#include "preview/PreviewEngine.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vantorel {

// What the preview thread knows of one worker. Guarded by the thread's lock.
struct PreviewWorker::Channel {
    PreviewWorker *owner = nullptr; // null once the worker is gone
    Priority priority = Priority::Preview;
    std::function<QImage()> waiting; // empty when nothing waits
    quint64 waitingNumber = 0;
    quint64 waitingSince = 0; // the order in which requests arrived, across workers
    quint64 newest = 0;       // number of the last request submitted (or of the cancel)
    quint64 done = 0;         // the newest request whose picture was delivered, or the cancel
};

namespace {

// The one thread that calls the engine for every worker of the process.
class PreviewThread {
public:
    static PreviewThread &instance()
    {
        static PreviewThread thread;
        return thread;
    }

    std::mutex mutex;

    void add(const std::shared_ptr<PreviewWorker::Channel> &channel)
    {
        std::lock_guard lock(mutex);
        m_channels.push_back(channel);
    }

    void remove(const std::shared_ptr<PreviewWorker::Channel> &channel)
    {
        std::lock_guard lock(mutex);
        channel->owner = nullptr;
        channel->waiting = nullptr;
        std::erase(m_channels, channel);
    }

    // Called with the lock held.
    void post(PreviewWorker::Channel &channel, std::function<QImage()> task)
    {
        channel.waiting = std::move(task);
        channel.waitingNumber = channel.newest;
        channel.waitingSince = ++m_arrivals;
        m_wake.notify_all();
    }

private:
    PreviewThread() : m_thread([this] { run(); }) {}

    ~PreviewThread()
    {
        {
            std::lock_guard lock(mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    // The channel to serve next: previews before background work, and of
    // those the one waiting longest. Called with the lock held.
    std::shared_ptr<PreviewWorker::Channel> next() const
    {
        std::shared_ptr<PreviewWorker::Channel> chosen;
        for (const std::shared_ptr<PreviewWorker::Channel> &channel : m_channels) {
            if (!channel->waiting)
                continue;
            if (!chosen || channel->priority < chosen->priority
                || (channel->priority == chosen->priority && channel->waitingSince < chosen->waitingSince))
                chosen = channel;
        }
        return chosen;
    }

    void run()
    {
        for (;;) {
            std::shared_ptr<PreviewWorker::Channel> channel;
            std::function<QImage()> task;
            quint64 number = 0;
            {
                std::unique_lock lock(mutex);
                m_wake.wait(lock, [this] { return m_stop || next(); });
                if (m_stop)
                    return;
                channel = next();
                task = std::move(channel->waiting);
                channel->waiting = nullptr;
                number = channel->waitingNumber;
            }
            QImage picture;
            try {
                picture = task();
            } catch (...) {
                picture = QImage();
            }
            // Posted while the lock is held: a worker takes the lock to leave,
            // so it is alive when the event is posted, and Qt drops events of
            // an object deleted before delivery.
            std::lock_guard lock(mutex);
            if (PreviewWorker *owner = channel->owner)
                QMetaObject::invokeMethod(
                    owner, [owner, number, picture] { owner->pictureArrived(number, picture); }, Qt::QueuedConnection);
        }
    }

    std::condition_variable m_wake;
    std::vector<std::shared_ptr<PreviewWorker::Channel>> m_channels;
    quint64 m_arrivals = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

PreviewWorker::PreviewWorker(QObject *parent, Priority priority)
    : QObject(parent), m_channel(std::make_shared<Channel>())
{
    m_channel->owner = this;
    m_channel->priority = priority;
    PreviewThread::instance().add(m_channel);
}

PreviewWorker::~PreviewWorker() { PreviewThread::instance().remove(m_channel); }

void PreviewWorker::submit(const PreviewRequest &request)
{
    submitTask([engineFile = PreviewEngine::componentEngineFile(), request = forEngine(request)] {
        return drawWithEngine(engineFile, request);
    });
}

void PreviewWorker::submitTask(std::function<QImage()> task)
{
    PreviewThread &thread = PreviewThread::instance();
    std::lock_guard lock(thread.mutex);
    ++m_channel->newest;
    thread.post(*m_channel, std::move(task));
}

void PreviewWorker::cancel()
{
    std::lock_guard lock(PreviewThread::instance().mutex);
    m_channel->waiting = nullptr;
    // Pictures of every earlier request are now stale.
    m_channel->done = ++m_channel->newest;
}

bool PreviewWorker::busy() const
{
    std::lock_guard lock(PreviewThread::instance().mutex);
    return m_channel->done != m_channel->newest;
}

void PreviewWorker::pictureArrived(quint64 number, const QImage &picture)
{
    {
        std::lock_guard lock(PreviewThread::instance().mutex);
        if (number != m_channel->newest)
            return;
        m_channel->done = number;
    }
    Q_EMIT pictureReady(picture);
}

} // namespace vantorel
