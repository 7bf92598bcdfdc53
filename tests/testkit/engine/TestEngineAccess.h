// The test engine as the tests reach it: installed under the engine's own
// name in the test component folder, so the component's preview routine
// loads it, and opened by the tests for what it recorded.
#pragma once

#include "testkit/engine/TestEngine.h"

#include "preview/PreviewEngine.h"

#include <QFile>
#include <QLibrary>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testengine {

// Puts the test engine where the component looks for its engine.
inline void install()
{
    const QString target = vantorel::PreviewEngine::componentEngineFile();
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTOREL_TEST_ENGINE), target));
}

inline QLibrary &library()
{
    static QLibrary engine(vantorel::PreviewEngine::componentEngineFile());
    return engine;
}

template <class Fn>
Fn entry(const char *name)
{
    return reinterpret_cast<Fn>(library().resolve(name));
}

// The last request the engine was given.
inline const RecordedPreviewRequest &last() { return *entry<TestEngineLastRequestFn>("testEngineLastRequest")(); }
// The last request for a window: the last preview, whatever thumbnails were
// drawn since.
inline const RecordedPreviewRequest &lastPreview()
{
    return *entry<TestEngineLastRequestFn>("testEngineLastPreviewRequest")();
}
// testEngineCalls, testEnginePreviewCalls, testEngineReleases, testEngineWaiting or
// testEngineMostAtOnce.
inline int count(const char *name) { return entry<TestEngineCountFn>(name)(); }
// Makes every engine call wait (true) until released (false).
inline void hold(bool on) { entry<TestEngineHoldFn>("testEngineHold")(on ? 1 : 0); }

// Holds the engine for the life of the object, as a slow engine or image
// would. Should the component wrongly wait for the engine on the test's own
// thread, the hold ends by itself after a few seconds, so that the test
// fails instead of hanging.
class HeldEngine {
public:
    HeldEngine()
    {
        hold(true);
        m_valve = std::thread([this] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, std::chrono::seconds(5), [this] { return m_over; }))
                hold(false);
        });
    }
    ~HeldEngine() { release(); }
    void release()
    {
        if (!m_valve.joinable())
            return;
        {
            std::lock_guard lock(m_mutex);
            m_over = true;
        }
        m_ended.notify_all();
        m_valve.join();
        hold(false);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_over = false;
    std::thread m_valve;
};

} // namespace testengine
