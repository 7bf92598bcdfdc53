// The material assignment dialog on a library of 10,000 materials in 100
// folders (and of 100,000 in 1,000) and a drawing of 200 materials, one of
// them chosen and previewed on the sphere by the real engine: the tree is
// filled on load and again as the run starts.
#include "DialogBench.h"

#include "common/LargeLibrary.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "assignment/MaterialsPropertiesForm.h"

namespace {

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

} // namespace
