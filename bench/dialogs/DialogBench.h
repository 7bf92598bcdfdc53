// What every dialog's benchmark measures, written once. A run is measured up
// to the first picture of the dialog (its widgets painted), without the modal
// loop that then waits for the user:
//
//  - firstShow: the form is unloaded before each iteration, so each one
//    loads, translates and fills it, prepares the run and paints;
//  - reShow: the form stays loaded, as for a second Show without DoUnload.
//
// A dialog's benchmark gives a function that prepares a run (loading the
// form when it is not) and returns the form:
//
//     void LightingFirstShow(benchmark::State &state)
//     { bench::firstShow(state, [] { LightingDialog::instance().unload(); }, startLightingRun); }
#pragma once

#include <QWidget>

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

using StartRun = std::function<QWidget &()>;

inline void paintShown(QWidget &form)
{
    form.show();
    benchmark::DoNotOptimize(form.grab());
}

inline void firstShow(benchmark::State &state, const std::function<void()> &unload, const StartRun &startRun)
{
    for (auto _ : state) {
        state.PauseTiming();
        unload();
        state.ResumeTiming();
        paintShown(startRun());
    }
    unload();
}

inline void reShow(benchmark::State &state, const StartRun &startRun)
{
    for (auto _ : state) {
        state.PauseTiming();
        startRun().hide();
        state.ResumeTiming();
        paintShown(startRun());
    }
}

} // namespace bench
