// The library's thumbnails as the user feels them, on the 10,000 materials
// of the large library, each different:
//  - ColdFirstScreen: from asking for the first screen (40 tree rows at
//    16 px, 30 grid cells at 96 px, or both) with an empty disk cache until
//    every picture is there;
//  - WarmFirstScreen: the same with every picture on disk but none in memory
//    (a dialog opened again in a new process); askMs is what the asking
//    costs the UI thread itself;
//  - MemoryHits: the same screen answered from memory, as every repaint is;
//  - WholeLibrary: all 10,000 drawn in the background, while the UI thread's
//    input latency is measured by events posted to it every 4 ms (the same
//    probe without thumbnails gives the figure before them).
// Run on two cores: taskset -c 0,1 bench_thumbnails.
#include "common/Thumbnails.h"

#include "frame/Application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace vantorel;

namespace {

struct Screen {
    QStringList files;
    int size;
};

const bench::LargeLibrary &library()
{
    static const bench::LargeLibrary &large = [&]() -> const bench::LargeLibrary & {
        Application::ensure(QStringLiteral("bench"));
        const bench::LargeLibrary &lib = bench::LargeLibrary::instance(QStringLiteral(VANTOREL_BENCH_COMPONENT_DIR));
        bench::varyMaterials(lib);
        return lib;
    }();
    return large;
}

std::vector<Screen> screens(int which)
{
    const QStringList first = bench::firstScreen(library(), 40);
    std::vector<Screen> all;
    if (which != 1)
        all.push_back({first.mid(0, 40), ThumbnailCache::TreeSize});
    if (which != 0)
        all.push_back({first.mid(0, 30), ThumbnailCache::GridSize});
    return all;
}

const char *const ScreenNames[] = {"tree40x16", "grid30x96", "both"};

// Asks for every screen as its view does and runs the event loop until all
// are answered; the UI thread's own time in the asking goes to askMs.
bool showScreens(ThumbnailCache &cache, const std::vector<Screen> &shown, double *askMs = nullptr)
{
    QElapsedTimer asking;
    asking.start();
    QSet<std::pair<QString, int>> missing;
    for (const Screen &screen : shown) {
        cache.prioritize(screen.files, screen.size);
        for (const QString &file : screen.files)
            if (cache.thumbnail(file, screen.size).isNull())
                missing.insert({file, screen.size});
    }
    if (askMs)
        *askMs += asking.nsecsElapsed() / 1e6;
    if (missing.isEmpty())
        return true;
    QEventLoop loop;
    QObject::connect(&cache, &ThumbnailCache::thumbnailReady, &loop, [&](const QString &file, int size) {
        if (missing.remove({file, size}) && missing.isEmpty())
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return missing.isEmpty();
}

void forgetDisk() { QDir(ThumbnailCache::folder()).removeRecursively(); }

void coldFirstScreen(benchmark::State &state)
{
    const std::vector<Screen> shown = screens(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        forgetDisk();
        auto cache = std::make_unique<ThumbnailCache>();
        state.ResumeTiming();
        if (!showScreens(*cache, shown))
            state.SkipWithError("thumbnails missing after a minute");
        state.PauseTiming();
        bench::waitUntilIdle(*cache);
        cache.reset();
        state.ResumeTiming();
    }
    state.SetLabel(ScreenNames[state.range(0)]);
}

void warmFirstScreen(benchmark::State &state)
{
    const std::vector<Screen> shown = screens(static_cast<int>(state.range(0)));
    forgetDisk();
    for (const Screen &screen : shown)
        bench::warmThumbnails(screen.files, screen.size);
    double askMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = std::make_unique<ThumbnailCache>();
        state.ResumeTiming();
        if (!showScreens(*cache, shown, &askMs))
            state.SkipWithError("thumbnails missing after a minute");
        state.PauseTiming();
        bench::waitUntilIdle(*cache);
        cache.reset();
        state.ResumeTiming();
    }
    state.counters["askMs"] = benchmark::Counter(askMs, benchmark::Counter::kAvgIterations);
    state.SetLabel(ScreenNames[state.range(0)]);
}

void memoryHits(benchmark::State &state)
{
    const std::vector<Screen> shown = screens(2);
    ThumbnailCache cache;
    showScreens(cache, shown);
    for (auto _ : state)
        for (const Screen &screen : shown)
            for (const QString &file : screen.files)
                benchmark::DoNotOptimize(cache.thumbnail(file, screen.size));
}

// Posts an event to the UI thread every 4 ms and records how late each is
// handled: what a key press or mouse move waits while the thread is busy.
class InputProbe {
public:
    explicit InputProbe(QObject *receiver) : m_receiver(receiver)
    {
        m_thread = std::thread([this] {
            while (!m_stop) {
                const auto sent = std::chrono::steady_clock::now();
                QMetaObject::invokeMethod(
                    m_receiver,
                    [this, sent] {
                        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count();
                        const std::lock_guard lock(m_mutex);
                        m_latencies.push_back(ms);
                    },
                    Qt::QueuedConnection);
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
            }
        });
    }
    ~InputProbe() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    void report(benchmark::State &state)
    {
        stop();
        QCoreApplication::processEvents();
        const std::lock_guard lock(m_mutex);
        std::vector<double> sorted = m_latencies;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty())
            return;
        state.counters["inputMedianMs"] = sorted[sorted.size() / 2];
        state.counters["inputP99Ms"] = sorted[sorted.size() * 99 / 100];
        state.counters["inputMaxMs"] = sorted.back();
        state.counters["inputEvents"] = static_cast<double>(sorted.size());
    }

private:
    QObject *m_receiver;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<double> m_latencies;
};

void wholeLibrary(benchmark::State &state)
{
    const QStringList files = bench::allMaterials(library());
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        forgetDisk();
        ThumbnailCache cache;
        QObject receiver;
        state.ResumeTiming();
        InputProbe probe(&receiver);
        cache.prefetch(files, size);
        bench::waitUntilIdle(cache);
        state.PauseTiming();
        probe.report(state);
        state.ResumeTiming();
    }
    state.counters["materials"] = static_cast<double>(files.size());
}

// The same probe while nothing is drawn: the figure before thumbnails.
void inputLatencyIdle(benchmark::State &state)
{
    library();
    for (auto _ : state) {
        QObject receiver;
        InputProbe probe(&receiver);
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        state.PauseTiming();
        probe.report(state);
        state.ResumeTiming();
    }
}

void registerAll()
{
    benchmark::RegisterBenchmark("Thumbnails/ColdFirstScreen", coldFirstScreen)
        ->DenseRange(0, 2)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Thumbnails/WarmFirstScreen", warmFirstScreen)
        ->DenseRange(0, 2)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Thumbnails/MemoryHits/both", memoryHits)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Thumbnails/InputLatencyIdle", inputLatencyIdle)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Thumbnails/WholeLibrary", wholeLibrary)
        ->Arg(ThumbnailCache::TreeSize)
        ->Arg(ThumbnailCache::GridSize)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    // The disk cache of the run, never the user's.
    QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", cacheHome.path().toLocal8Bit());
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
