// The material editor on a marble of the sample library: opening it, and a
// change of a finish slider up to its new preview (185 x 185 pixels, drawn
// by the real engine on the editor's worker thread) on screen.
#include "DialogBench.h"

#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include "frame/ComponentFolder.h"
#include "materials/ApplicationGlobal.h"
#include "materials/MaterialFile.h"
#include "editor/MaterialEditorDialog.h"
#include "editor/MaterialEditorForm.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace {

using vantorel::MaterialEditorDialog;
using vantorel::MaterialEditorForm;

const QString Marble = QStringLiteral("Stones\\White Marble.tex");
const QString MarbleHandle = QStringLiteral("bench marble");

QWidget &startRun()
{
    // The build's component folder holds the engine. The marble is read
    // from its sample library into the drawing's list, so the editor finds
    // it by its handle and this benchmark never fixes the thread's library
    // folder (a thread keeps the first it finds): the assignment dialog's
    // benchmarks in the same program run on their large libraries.
    const QString component = QStringLiteral(VANTOREL_BENCH_COMPONENT_DIR);
    vantorel::setComponentFolder(component);
    const std::shared_ptr<vantorel::clsMaterialList> list = vantorel::ApplicationGlobal::materialList();
    if (!list->findByHandle(MarbleHandle)) {
        const std::shared_ptr<vantorel::clsMaterial> marble = list->create();
        vantorel::MaterialFile::readFile(*marble, component + QStringLiteral("/Textures/Stones/White Marble.tex"));
        marble->settexturepreset(Marble);
        marble->sethandle(MarbleHandle);
    }
    MaterialEditorDialog::instance().prepareRun(Marble, MarbleHandle, false, false);
    return MaterialEditorDialog::instance().form();
}

void MaterialEditorFirstShow(benchmark::State &state)
{
    bench::firstShow(state, [] { MaterialEditorDialog::instance().unload(); }, startRun);
}
BENCHMARK(MaterialEditorFirstShow)->Unit(benchmark::kMillisecond);

void MaterialEditorReShow(benchmark::State &state) { bench::reShow(state, startRun); }
BENCHMARK(MaterialEditorReShow)->Unit(benchmark::kMillisecond);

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

// From a change of the ambient slider to the new picture painted, the
// engine idle before each change.
void MaterialEditorSliderToPreview(benchmark::State &state)
{
    QWidget &shown = startRun();
    auto &form = static_cast<MaterialEditorForm &>(shown);
    form.show();
    auto &preview = *form.findChild<QLabel *>(QStringLiteral("PreviewImage"));
    auto &ambient = *form.findChild<QSlider *>(QStringLiteral("Ambient"));
    PaintWatch watch(preview);
    QObject::connect(&form, &MaterialEditorForm::previewShown, &watch, [&] { watch.armed = true; });
    int position = 20;
    for (auto _ : state) {
        position = position == 20 ? 21 : 20;
        ambient.setValue(position);
        watch.loop.exec();
    }
    if (form.previewPicture().size() != QSize(185, 185))
        state.SkipWithError("the engine drew no 185 x 185 preview");
    form.hide();
}
BENCHMARK(MaterialEditorSliderToPreview)->Unit(benchmark::kMillisecond);

// A drag of the ambient slider as a mouse makes it, one change every 16 ms (a display frame, at which Qt passes mouse moves on)
// for half a second: the figure is the median time from a change to its
// picture painted (a picture shows the newest change when it is drawn;
// changes that come while one is drawn wait, and only the newest of them is
// drawn next). "longest input" is the longest a change kept the dialog busy.
void MaterialEditorDragToPreview(benchmark::State &state)
{
    QWidget &shown = startRun();
    auto &form = static_cast<MaterialEditorForm &>(shown);
    form.show();
    auto &preview = *form.findChild<QLabel *>(QStringLiteral("PreviewImage"));
    auto &ambient = *form.findChild<QSlider *>(QStringLiteral("Ambient"));
    constexpr int Steps = 60;
    QElapsedTimer clock;
    clock.start();
    std::vector<double> latencies;
    qint64 lastChange = 0, longestInput = 0;
    int step = 0;
    QEventLoop loop;
    PaintWatch watch(preview);
    QObject::connect(&form, &MaterialEditorForm::previewShown, &watch, [&] { watch.armed = true; });
    // The watch ends its own loop on each paint; the drag goes on until its
    // last picture is painted.
    QTimer mouse;
    mouse.setInterval(16);
    QObject::connect(&mouse, &QTimer::timeout, &loop, [&] {
        lastChange = clock.nsecsElapsed();
        ambient.setValue(10 + step % 80);
        longestInput = std::max(longestInput, clock.nsecsElapsed() - lastChange);
        if (++step == Steps)
            mouse.stop();
    });
    for (auto _ : state) {
        latencies.clear();
        step = 0;
        mouse.start();
        while (step < Steps || form.previewPending()) {
            watch.loop.exec();
            latencies.push_back(static_cast<double>(clock.nsecsElapsed() - lastChange) * 1e-9);
        }
        std::sort(latencies.begin(), latencies.end());
        state.SetIterationTime(latencies[latencies.size() / 2]);
    }
    state.counters["pictures"] = static_cast<double>(latencies.size());
    state.counters["longest input ms"] = static_cast<double>(longestInput) * 1e-6;
    form.hide();
}
BENCHMARK(MaterialEditorDragToPreview)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
