// The material assignment dialog on a library of 10,000 materials in 100
// folders (and of 100,000 in 1,000) and a drawing of 200 materials, one of
// them chosen and previewed on the sphere by the real engine: the tree is
// filled on load and again as the run starts. One holds an arrow key down
// in the tree, timing each move up to its picture.
#include "DialogBench.h"

#include "common/LargeLibrary.h"
#include "assignment/MaterialLibraryPage.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "assignment/MaterialsPropertiesForm.h"
#include "preview/ThumbnailCache.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using vantorel::MaterialLibraryPage;
using vantorel::MaterialsPropertiesDialog;

QWidget &startRun(int folders)
{
    bench::LargeLibrary::ofSize(folders, QStringLiteral(VANTOREL_BENCH_COMPONENT_DIR));
    MaterialsPropertiesDialog &dialog = MaterialsPropertiesDialog::instance();
    dialog.form();
    dialog.textureName = bench::materialName(0, 0, folders);
    dialog.prepareNormal(QStringLiteral("North wall"), false);
    return dialog.form();
}

void unload(int folders)
{
    MaterialsPropertiesDialog::instance().unload();
    bench::LargeLibrary::ofSize(folders, QStringLiteral(VANTOREL_BENCH_COMPONENT_DIR));
    bench::LargeLibrary::loadDrawingMaterials(folders);
}

void MaterialsPropertiesFirstShow(benchmark::State &state)
{
    const int folders = static_cast<int>(state.range(0));
    bench::firstShow(state, [folders] { unload(folders); }, [folders]() -> QWidget & { return startRun(folders); });
}
BENCHMARK(MaterialsPropertiesFirstShow)->Arg(bench::Folders)->Arg(bench::LargeFolders)->Unit(benchmark::kMillisecond);

void MaterialsPropertiesReShow(benchmark::State &state)
{
    const int folders = static_cast<int>(state.range(0));
    unload(folders);
    bench::reShow(state, [folders]() -> QWidget & { return startRun(folders); });
}
BENCHMARK(MaterialsPropertiesReShow)->Arg(bench::Folders)->Unit(benchmark::kMillisecond);

// Opening the dialog up to the thumbnails on screen drawn in it, with the
// thumbnail cache on disk warm (as after any earlier run): in the grid,
// which opens at the chosen material's folder with its pictures, and in the
// tree, whose closed folders show none, as without thumbnails. Each
// iteration loads a new form, whose pictures come from the disk cache.
void openUntilThumbnailsShown(benchmark::State &state, MaterialLibraryPage::View view)
{
    const int folders = static_cast<int>(state.range(0));
    // A cache of the benchmark's own, never the user's.
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    MaterialsPropertiesDialog &dialog = MaterialsPropertiesDialog::instance();
    dialog.rememberedView = view;
    const auto open = [&] {
        QWidget &form = startRun(folders);
        bench::paintShown(form);
        vantorel::ThumbnailCache &thumbnails = dialog.form().libraryPage().thumbnails();
        while (!thumbnails.isIdle())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.grab());
    };
    // The pictures drawn once, into the disk cache.
    unload(folders);
    open();
    for (auto _ : state) {
        state.PauseTiming();
        unload(folders);
        state.ResumeTiming();
        open();
    }
    unload(folders);
    dialog.rememberedView = MaterialLibraryPage::ListView;
}

void MaterialsPropertiesOpenGridWarmThumbnails(benchmark::State &state)
{
    openUntilThumbnailsShown(state, MaterialLibraryPage::GridView);
}
BENCHMARK(MaterialsPropertiesOpenGridWarmThumbnails)->Arg(bench::Folders)->Unit(benchmark::kMillisecond);

void MaterialsPropertiesOpenTreeNoThumbnails(benchmark::State &state)
{
    openUntilThumbnailsShown(state, MaterialLibraryPage::ListView);
}
BENCHMARK(MaterialsPropertiesOpenTreeNoThumbnails)->Arg(bench::Folders)->Unit(benchmark::kMillisecond);

// The down arrow held through the first folder's materials and the up arrow
// back, at 30 moves a second (a keyboard's repeat), each move choosing the
// next material and asking for its picture.
void MaterialsPropertiesArrowKeysToPreview(benchmark::State &state)
{
    unload(bench::Folders);
    auto &form = static_cast<vantorel::MaterialsPropertiesForm &>(startRun(bench::Folders));
    form.show();
    auto &tree = *form.findChild<QTreeWidget *>(QStringLiteral("PresetTree"));
    auto &preview = *form.findChild<QWidget *>(QStringLiteral("PreviewImage"));
    // From the first material of the first folder, opened.
    QTreeWidgetItem *folder = tree.topLevelItem(0);
    folder->setExpanded(true);
    tree.setCurrentItem(folder->child(0));
    tree.setFocus();
    bench::handToPictures(state, form, preview, 33, 40, [&](int step) {
        QKeyEvent press(QEvent::KeyPress, step % 40 < 20 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(&tree, &press);
    });
    if (!tree.currentItem() || tree.currentItem()->parent() == nullptr)
        state.SkipWithError("the keys left the chosen material's folder");
    form.hide();
}
BENCHMARK(MaterialsPropertiesArrowKeysToPreview)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
