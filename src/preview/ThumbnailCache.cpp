#include "preview/ThumbnailCache.h"

#include "preview/PreviewEngine.h"
#include "preview/PreviewWorker.h"
#include "preview/ThumbnailDisk.h"
#include "materials/LibraryEntryPath.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <deque>
#include <iterator>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include <sys/resource.h>
#include <unistd.h>

namespace vantorel {

using thumbnails::Lookup;
using thumbnails::Sources;

namespace {

struct Key {
    QString file;
    int size = 0;
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0) noexcept { return qHashMulti(seed, key.file, key.size); }

// Lookups waiting for the disk at once: enough to keep both threads busy,
// few enough that a new screen's files are not stuck behind many others.
constexpr int MaxLookups = 4;
// Prefetched files are looked up only this far ahead of their drawing (two
// are with the workers).
constexpr int PrefetchAhead = 4;
// Drawn pictures waiting to be written, at most.
constexpr int MaxWrites = 8;
// What a remembered failure counts for against the memory bound.
constexpr qint64 FailureBytes = 256;

// The threads that read material files and the disk cache, shared by every
// cache of the process; none of their work touches the engine.
QThreadPool &diskThreads()
{
    static QThreadPool *pool = [] {
        auto *threads = new QThreadPool;
        threads->setMaxThreadCount(2);
        return threads;
    }();
    return *pool;
}

} // namespace

struct ThumbnailCache::State {
    // How answers from the disk threads reach the cache: posted to it while
    // it lives, dropped once it is gone.
    struct Mailbox {
        std::mutex mutex;
        ThumbnailCache *owner = nullptr;
        State *state = nullptr;
    };

    // Who wants a file: the screen, a view that asked, or the background.
    enum class Tier { Visible, Asked, Prefetch };

    struct Entry {
        Key key;
        QImage picture; // null for a material that could not be drawn
        Sources sources;
        QByteArray name;
        qint64 checkedAt = 0;
        bool stale = false;
    };

    struct Job {
        Tier tier = Tier::Asked;
        quint64 order = 0;
        bool lookingUp = true; // else it waits to be drawn
        bool drawing = false;  // handed to a worker
        bool check = false;    // of a picture already in memory
        Lookup lookup;
    };

    State(ThumbnailCache &owner, const QString &engine)
        : cache(owner), folder(thumbnails::cacheFolder()), engineFile(engine),
          generation(thumbnails::engineGeneration(engineFile)), mailbox(std::make_shared<Mailbox>()),
          workers{PreviewWorker(nullptr, PreviewWorker::Priority::Background),
                  PreviewWorker(nullptr, PreviewWorker::Priority::Background)}
    {
        mailbox->owner = &owner;
        mailbox->state = this;
        clock.start();
        for (std::size_t slot = 0; slot < std::size(workers); ++slot)
            QObject::connect(&workers[slot], &PreviewWorker::pictureReady, &owner,
                             [this, slot](const QImage &picture) { drawn(slot, picture); });
    }

    ~State()
    {
        const std::lock_guard lock(mailbox->mutex);
        mailbox->owner = nullptr;
        mailbox->state = nullptr;
    }

    // Runs work on a disk thread and hands its answer to done on the cache's
    // thread.
    template <class Work, class Done>
    void onDiskThread(Work work, Done done)
    {
        diskThreads().start([box = mailbox, work = std::move(work), done = std::move(done)]() mutable {
            // Below the engine and the UI thread: reading and writing
            // pictures can wait a moment, drawing and input cannot.
            static thread_local const bool yielding = ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 5) == 0;
            Q_UNUSED(yielding);
            auto answer = work();
            const std::lock_guard lock(box->mutex);
            if (box->owner) {
                QMetaObject::invokeMethod(
                    box->owner, [state = box->state, done = std::move(done), answer = std::move(answer)]() mutable {
                        done(*state, std::move(answer));
                    },
                    Qt::QueuedConnection);
            }
        });
    }

    bool wanted(const Key &key, const Job &job) const { return job.tier != Tier::Prefetch || visibleRank.contains(key); }

    bool dueForCheck(const Entry &entry) const
    {
        return entry.stale || clock.elapsed() - entry.checkedAt >= CheckIntervalMs;
    }

    void ask(const Key &key)
    {
        if (askedSet.contains(key))
            return;
        asked.push_back(key);
        askedSet.insert(key);
        if (asked.size() > static_cast<std::size_t>(QueueLimit)) {
            askedSet.remove(asked.front());
            asked.pop_front();
        }
    }

    std::optional<std::pair<Key, Tier>> nextLookup()
    {
        while (visibleNext < visible.size()) {
            const Key &key = visible[visibleNext++];
            if (!index.contains(key) && !jobs.contains(key))
                return std::pair{key, Tier::Visible};
        }
        while (!asked.empty()) {
            const Key key = asked.front();
            asked.pop_front();
            askedSet.remove(key);
            if (!jobs.contains(key))
                return std::pair{key, Tier::Asked};
        }
        qsizetype waiting = 0;
        for (const Job &job : std::as_const(jobs))
            waiting += job.tier == Tier::Prefetch ? 1 : 0;
        while (waiting < PrefetchAhead && prefetchNext < prefetchFiles.size()) {
            const QString &item = prefetchFiles[prefetchNext++];
            const Key key{prefetchLibraryNames ? libraryEntryPath(item) : item, prefetchSize};
            if (key.file.isEmpty())
                continue;
            if (!index.contains(key) && !jobs.contains(key))
                return std::pair{key, Tier::Prefetch};
        }
        return std::nullopt;
    }

    void startPrefetch(const QStringList &items, int devicePixels, bool libraryNames)
    {
        prefetchFiles = devicePixels > 0 && devicePixels <= MaxSize ? items : QStringList();
        prefetchLibraryNames = libraryNames;
        prefetchSize = devicePixels;
        prefetchNext = 0;
        pump();
    }

    void startLookup(const Key &key, Tier tier)
    {
        Job job;
        job.tier = tier;
        job.order = ++orders;
        std::optional<Sources> known;
        if (const auto found = index.constFind(key); found != index.constEnd()) {
            job.check = true;
            known = (*found)->sources;
        }
        jobs.insert(key, job);
        ++lookups;
        // A prefetched picture found on disk need not be decoded: nothing
        // shows it yet.
        const bool decode = tier != Tier::Prefetch;
        onDiskThread(
            [key, known, decode, folder = folder, generation = generation] {
                return thumbnails::lookUp(key.file, key.size, folder, generation, known ? &*known : nullptr, decode);
            },
            [key](State &state, Lookup lookup) { state.lookedUp(key, std::move(lookup)); });
    }

    void lookedUp(const Key &key, Lookup lookup)
    {
        --lookups;
        const auto found = jobs.find(key);
        if (found == jobs.end())
            return pump();
        Job &job = *found;
        bool ready = false;
        switch (lookup.outcome) {
        case Lookup::Unchanged:
            if (const auto entry = index.find(key); entry != index.end()) {
                (*entry)->sources = lookup.sources;
                (*entry)->checkedAt = clock.elapsed();
            }
            jobs.erase(found);
            break;
        case Lookup::Unreadable:
            ready = keep(key, QImage(), lookup.sources, QByteArray());
            jobs.erase(found);
            break;
        case Lookup::Found:
            if (lookup.picture.isNull()) {
                // Only seen on disk; a view asked for it meanwhile.
                if (wanted(key, job))
                    ask(key);
            } else if (wanted(key, job)) {
                ready = keep(key, lookup.picture, lookup.sources, lookup.name);
            }
            jobs.erase(found);
            break;
        case Lookup::Missing:
            job.lookingUp = false;
            job.lookup = std::move(lookup);
            break;
        }
        pump();
        if (ready)
            Q_EMIT cache.thumbnailReady(key.file, key.size);
    }

    // The file waiting to be drawn that matters most: the screen's in its
    // order, then those asked for, then the background's, each in the order
    // they came.
    std::optional<Key> nextDrawing() const
    {
        std::optional<Key> best;
        std::tuple<int, quint64> bestRank{};
        for (auto job = jobs.constBegin(); job != jobs.constEnd(); ++job) {
            if (job->lookingUp || job->drawing)
                continue;
            const int onScreen = visibleRank.value(job.key(), -1);
            const std::tuple<int, quint64> rank = onScreen >= 0
                                                      ? std::tuple<int, quint64>{0, static_cast<quint64>(onScreen)}
                                                      : std::tuple<int, quint64>{job->tier == Tier::Prefetch ? 2 : 1, job->order};
            if (!best || rank < bestRank) {
                best = job.key();
                bestRank = rank;
            }
        }
        return best;
    }

    void pump()
    {
        while (lookups < MaxLookups) {
            const auto next = nextLookup();
            if (!next)
                break;
            startLookup(next->first, next->second);
        }
        // Two workers take turns, so that the engine goes on to the next
        // picture while the last one is on its way here; the preview thread
        // still draws one at a time, and any preview before them.
        // Pictures not yet written wait in memory: no more are drawn while
        // the disk is that far behind.
        if (writes >= MaxWrites)
            return;
        for (std::size_t slot = 0; slot < std::size(workers); ++slot) {
            if (drawing[slot])
                continue;
            drawing[slot] = nextDrawing();
            if (!drawing[slot])
                return;
            Job &job = jobs[*drawing[slot]];
            job.drawing = true;
            workers[slot].submitTask([engineFile = engineFile, request = job.lookup.request, size = drawing[slot]->size] {
                return thumbnails::fitPicture(drawWithEngine(engineFile, request), size);
            });
        }
    }

    int drawingCount() const
    {
        return static_cast<int>(std::count_if(std::begin(drawing), std::end(drawing), [](const auto &key) { return key.has_value(); }));
    }

    void drawn(std::size_t slot, const QImage &picture)
    {
        if (!drawing[slot])
            return;
        const Key key = *drawing[slot];
        drawing[slot].reset();
        const Job job = jobs.take(key);
        bool ready = false;
        if (picture.isNull() || wanted(key, job))
            ready = keep(key, picture, job.lookup.sources, job.lookup.name) && wanted(key, job);
        if (!picture.isNull()) {
            ++writes;
            onDiskThread(
                [folder = folder, key, name = job.lookup.name, picture] {
                    return thumbnails::write(folder, key.size, name, picture, key.file);
                },
                [](State &state, bool) {
                    --state.writes;
                    state.pump();
                });
        }
        pump();
        if (ready)
            Q_EMIT cache.thumbnailReady(key.file, key.size);
    }

    // Keeps a picture (a null one for a failure) in memory, most recently
    // used; true when a view showing the file has something new to show.
    bool keep(const Key &key, const QImage &picture, const Sources &sources, const QByteArray &name)
    {
        bool changed = true;
        if (const auto old = index.find(key); old != index.end()) {
            const Entry &entry = **old;
            changed = entry.picture.cacheKey() != picture.cacheKey() && !(entry.picture.isNull() && picture.isNull());
            bytes -= cost(entry);
            lru.erase(*old);
            index.erase(old);
        }
        lru.push_front(Entry{key, picture, sources, name, clock.elapsed(), false});
        index.insert(key, lru.begin());
        bytes += cost(lru.front());
        evict();
        return changed;
    }

    static qint64 cost(const Entry &entry)
    {
        return entry.picture.isNull() ? FailureBytes : static_cast<qint64>(entry.picture.sizeInBytes());
    }

    // Lets the least recently asked pictures go, but never those on screen
    // nor the one just kept (a view is about to show it).
    void evict()
    {
        auto entry = lru.end();
        while (bytes > MemoryBytes && lru.size() > 1 && entry != std::next(lru.begin())) {
            --entry;
            if (visibleRank.contains(entry->key))
                continue;
            bytes -= cost(*entry);
            index.remove(entry->key);
            entry = lru.erase(entry);
        }
    }

    const QImage &placeholderOf(int size)
    {
        QImage &picture = placeholders[size];
        if (picture.isNull())
            picture = placeholder(size);
        return picture;
    }

    ThumbnailCache &cache;
    const QString folder;
    const QString engineFile;
    const QString generation;
    const std::shared_ptr<Mailbox> mailbox;
    PreviewWorker workers[2];
    QElapsedTimer clock;

    // In memory: most recently asked first.
    std::list<Entry> lru;
    QHash<Key, std::list<Entry>::iterator> index;
    qint64 bytes = 0;

    // Being looked up or waiting to be drawn; the one being drawn.
    QHash<Key, Job> jobs;
    int lookups = 0;
    std::optional<Key> drawing[2];
    int writes = 0;
    quint64 orders = 0;

    // What waits: the screen, what views asked for, the background.
    std::map<int, QList<Key>> screens; // by size, as prioritize named them
    QList<int> screenOrder;            // the sizes, most recently named first
    QList<Key> visible;                // all screens' files, most important first
    QHash<Key, int> visibleRank;
    qsizetype visibleNext = 0;
    std::deque<Key> asked;
    QSet<Key> askedSet;
    QStringList prefetchFiles;
    // The list holds library names, each turned into its file when its turn comes.
    bool prefetchLibraryNames = false;
    int prefetchSize = 0;
    qsizetype prefetchNext = 0;

    std::map<int, QImage> placeholders;
};

ThumbnailCache::ThumbnailCache(QObject *parent) : ThumbnailCache(PreviewEngine::componentEngineFile(), parent) {}

ThumbnailCache::ThumbnailCache(const QString &engineFile, QObject *parent)
    : QObject(parent), m_state(std::make_unique<State>(*this, engineFile))
{
}

ThumbnailCache::~ThumbnailCache() = default;

QImage ThumbnailCache::thumbnail(const QString &materialFile, int devicePixels)
{
    if (devicePixels <= 0 || devicePixels > MaxSize)
        return QImage();
    State &s = *m_state;
    const Key key{materialFile, devicePixels};
    if (const auto found = s.index.find(key); found != s.index.end()) {
        s.lru.splice(s.lru.begin(), s.lru, *found);
        State::Entry &entry = **found;
        if (s.dueForCheck(entry) && !s.jobs.contains(key)) {
            entry.stale = false;
            entry.checkedAt = s.clock.elapsed();
            s.ask(key);
            s.pump();
        }
        return entry.picture.isNull() ? s.placeholderOf(devicePixels) : entry.picture;
    }
    if (const auto job = s.jobs.find(key); job != s.jobs.end()) {
        // Prefetched: a view wants it now.
        if (job->tier == State::Tier::Prefetch)
            job->tier = State::Tier::Asked;
        return QImage();
    }
    s.ask(key);
    s.pump();
    return QImage();
}

void ThumbnailCache::prioritize(const QStringList &materialFiles, int devicePixels)
{
    if (devicePixels <= 0 || devicePixels > MaxSize)
        return;
    State &s = *m_state;
    // The newest call's screen first where two views show as important
    // files.
    QList<Key> &screen = s.screens[devicePixels];
    screen.clear();
    for (const QString &file : materialFiles) {
        if (screen.size() >= VisibleLimit)
            break;
        screen.append(Key{file, devicePixels});
    }
    s.screenOrder.removeAll(devicePixels);
    s.screenOrder.prepend(devicePixels);
    s.visible.clear();
    s.visibleRank.clear();
    for (qsizetype position = 0; position < VisibleLimit; ++position) {
        for (const int size : std::as_const(s.screenOrder)) {
            const QList<Key> &files = s.screens[size];
            if (position < files.size() && !s.visibleRank.contains(files[position])) {
                s.visibleRank.insert(files[position], static_cast<int>(s.visible.size()));
                s.visible.append(files[position]);
            }
        }
    }
    s.visibleNext = 0;
    s.pump();
}

void ThumbnailCache::prefetch(const QStringList &materialFiles, int devicePixels)
{
    m_state->startPrefetch(materialFiles, devicePixels, false);
}

void ThumbnailCache::prefetchLibrary(const QStringList &libraryNames, int devicePixels)
{
    State &s = *m_state;
    // Shown again on the same library: the work done so far counts.
    if (s.prefetchLibraryNames && s.prefetchSize == devicePixels && s.prefetchFiles == libraryNames)
        return;
    s.startPrefetch(libraryNames, devicePixels, true);
}

void ThumbnailCache::refresh(const QString &materialFile)
{
    for (State::Entry &entry : m_state->lru)
        if (entry.key.file == materialFile)
            entry.stale = true;
}

bool ThumbnailCache::isIdle() const
{
    const State &s = *m_state;
    return s.jobs.isEmpty() && s.drawingCount() == 0 && s.writes == 0 && s.asked.empty() && s.visibleNext >= s.visible.size()
        && s.prefetchNext >= s.prefetchFiles.size();
}

ThumbnailCache::Activity ThumbnailCache::activity() const
{
    const State &s = *m_state;
    Activity activity;
    activity.lookingUp = s.lookups;
    activity.drawing = s.drawingCount();
    activity.waitingToDraw = static_cast<int>(s.jobs.size()) - s.lookups - activity.drawing;
    activity.writing = s.writes;
    return activity;
}

qint64 ThumbnailCache::memoryBytes() const { return m_state->bytes; }

QString ThumbnailCache::folder() { return thumbnails::cacheFolder(); }

QImage ThumbnailCache::placeholder(int devicePixels)
{
    QImage image(devicePixels, devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(128, 128, 128, 160), devicePixels / 16.0 + 0.5));
    painter.setBrush(QColor(128, 128, 128, 40));
    const qreal inset = devicePixels / 8.0;
    painter.drawEllipse(QRectF(inset, inset, devicePixels - 2 * inset, devicePixels - 2 * inset));
    return image;
}

} // namespace vantorel
