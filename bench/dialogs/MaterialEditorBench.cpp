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

#include <QLabel>
#include <QSlider>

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

// From a change of the ambient slider to the new picture painted, the
// engine idle before each change.
void MaterialEditorSliderToPreview(benchmark::State &state)
{
    QWidget &shown = startRun();
    auto &form = static_cast<MaterialEditorForm &>(shown);
    form.show();
    auto &preview = *form.findChild<QLabel *>(QStringLiteral("PreviewImage"));
    auto &ambient = *form.findChild<QSlider *>(QStringLiteral("Ambient"));
    bench::PaintWatch watch(preview);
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

// A drag of the ambient slider as a mouse makes it, one change every 16 ms
// (a display frame, at which Qt passes mouse moves on) for about a second.
void MaterialEditorDragToPreview(benchmark::State &state)
{
    QWidget &shown = startRun();
    auto &form = static_cast<MaterialEditorForm &>(shown);
    form.show();
    auto &preview = *form.findChild<QLabel *>(QStringLiteral("PreviewImage"));
    auto &ambient = *form.findChild<QSlider *>(QStringLiteral("Ambient"));
    bench::handToPictures(state, form, preview, 16, 60, [&](int step) { ambient.setValue(10 + step % 80); });
    form.hide();
}
BENCHMARK(MaterialEditorDragToPreview)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
