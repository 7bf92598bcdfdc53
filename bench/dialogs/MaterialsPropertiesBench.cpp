// The material assignment dialog on a library of 10,000 materials in 100
// folders and a drawing of 200 materials, one of them chosen and previewed
// on the sphere by the real engine: the tree is filled on load and again as
// the run starts.
#include "DialogBench.h"

#include "common/LargeLibrary.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "assignment/MaterialsPropertiesForm.h"

namespace {

using vantorel::MaterialsPropertiesDialog;

QWidget &startRun()
{
    bench::LargeLibrary::instance(QStringLiteral(VANTOREL_BENCH_COMPONENT_DIR));
    MaterialsPropertiesDialog &dialog = MaterialsPropertiesDialog::instance();
    dialog.form();
    dialog.textureName = bench::materialName(0, 0);
    dialog.prepareNormal(QStringLiteral("North wall"), false);
    return dialog.form();
}

void unload()
{
    MaterialsPropertiesDialog::instance().unload();
    bench::LargeLibrary::instance(QStringLiteral(VANTOREL_BENCH_COMPONENT_DIR));
    bench::LargeLibrary::loadDrawingMaterials();
}

void MaterialsPropertiesFirstShow(benchmark::State &state) { bench::firstShow(state, unload, startRun); }
BENCHMARK(MaterialsPropertiesFirstShow)->Unit(benchmark::kMillisecond);

void MaterialsPropertiesReShow(benchmark::State &state)
{
    unload();
    bench::reShow(state, startRun);
}
BENCHMARK(MaterialsPropertiesReShow)->Unit(benchmark::kMillisecond);

} // namespace
