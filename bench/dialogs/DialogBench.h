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
//
// handToPictures measures a preview that follows the hand: changes made one
// every few milliseconds, as a slider drag or a held arrow key makes them,
// each timed up to the picture that shows it.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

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

// Ends a wait once the preview box has painted the picture that came.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget &preview) : m_preview(preview) { preview.installEventFilter(this); }
    ~PaintWatch() override { m_preview.removeEventFilter(this); }
    QEventLoop loop;
    bool armed = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (armed && event->type() == QEvent::Paint) {
            armed = false;
            loop.quit();
        }
        return false;
    }

private:
    QWidget &m_preview;
};

// steps changes, one every intervalMs (change(step) makes the step's), on a
// shown form with a previewShown signal and previewPending(): the figure is
// the median over the changes of the time from a change to the first
// picture painted after it. A picture shows the newest change when it is
// drawn (one drawn for a change since passed over is never shown), so a
// change waits for the next picture whatever came between: a preview that
// falls behind the hand shows here as long waits, not as few fast pictures.
// "longest input" is the longest a change kept the dialog busy.
template <class Form>
void handToPictures(benchmark::State &state, Form &form, QWidget &preview, int intervalMs, int steps,
                    const std::function<void(int)> &change)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> waiting;  // when each change not yet shown came
    std::vector<qint64> shown;    // when each change the picture being painted shows came
    std::vector<double> latencies;
    qint64 longestInput = 0;
    int step = 0, pictures = 0;
    PaintWatch watch(preview);
    QObject::connect(&form, &Form::previewShown, &watch, [&] {
        watch.armed = true;
        shown.insert(shown.end(), waiting.begin(), waiting.end());
        waiting.clear();
    });
    // The watch ends its own loop on each paint; the run goes on until its
    // last picture is painted.
    QTimer hand;
    hand.setInterval(intervalMs);
    QObject::connect(&hand, &QTimer::timeout, &watch, [&] {
        const qint64 at = clock.nsecsElapsed();
        waiting.push_back(at);
        change(step);
        longestInput = std::max(longestInput, clock.nsecsElapsed() - at);
        if (++step == steps) {
            hand.stop();
            // A last change that asked for no new picture ends the run here.
            if (!form.previewPending())
                watch.loop.quit();
        }
    });
    for (auto _ : state) {
        latencies.clear();
        step = pictures = 0;
        hand.start();
        while (step < steps || form.previewPending()) {
            watch.loop.exec();
            const qint64 painted = clock.nsecsElapsed();
            for (const qint64 at : shown)
                latencies.push_back(static_cast<double>(painted - at) * 1e-9);
            shown.clear();
            ++pictures;
        }
        if (latencies.empty()) {
            state.SkipWithError("no change was shown");
            break;
        }
        std::sort(latencies.begin(), latencies.end());
        state.SetIterationTime(latencies[latencies.size() / 2]);
    }
    state.counters["pictures"] = pictures;
    state.counters["longest input ms"] = static_cast<double>(longestInput) * 1e-6;
}

} // namespace bench
