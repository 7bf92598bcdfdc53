// The test engine as the tests reach it: installed under the engine's own
// name in the test component folder, so the component's preview routine
// loads it, and opened by the tests for what it recorded.
#pragma once

#include "testkit/engine/TestEngine.h"

#include "preview/PreviewEngine.h"

#include <QFile>
#include <QLibrary>

#include <gtest/gtest.h>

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
// testEngineCalls, testEngineReleases or testEngineWaiting.
inline int count(const char *name) { return entry<TestEngineCountFn>(name)(); }
// Makes every engine call wait (true) until released (false).
inline void hold(bool on) { entry<TestEngineHoldFn>("testEngineHold")(on ? 1 : 0); }

} // namespace testengine
