// Opening and filling the pickers. The component makes its own offscreen
// application, as it does for a host without one.
#include "pickers/ColorDialog.h"
#include "pickers/LayerDialog.h"

#include <vantorel/ColorSelection.h>
#include <vantorel/LayerSelection.h>

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Loading the color picker: 255 swatches in three frames, translated.
void LoadColorPicker(benchmark::State &state)
{
    auto picker = std::make_shared<vantorel::ColorSelection>();
    for (auto _ : state) {
        picker->DoUnload();
        vantorel::ColorDialog::instance().load();
    }
}
BENCHMARK(LoadColorPicker)->Unit(benchmark::kMillisecond);

// What a host does before every Show: the whole color table.
void FillColorTable(benchmark::State &state)
{
    auto picker = std::make_shared<vantorel::ColorSelection>();
    for (auto _ : state)
        for (int i = 1; i <= 255; ++i)
            picker->setColor(i, i * 65793, QStringLiteral("Color"));
}
BENCHMARK(FillColorTable)->Unit(benchmark::kMicrosecond);

// The first picture of the color picker on screen.
void PaintColorPicker(benchmark::State &state)
{
    auto picker = std::make_shared<vantorel::ColorSelection>();
    auto &form = vantorel::ColorDialog::instance().form();
    for (auto _ : state) {
        form.update();
        benchmark::DoNotOptimize(form.grab());
    }
}
BENCHMARK(PaintColorPicker)->Unit(benchmark::kMillisecond);

// The layers of a large drawing into the layer picker.
void FillThousandLayers(benchmark::State &state)
{
    auto picker = std::make_shared<vantorel::LayerSelection>();
    const QString material = QStringLiteral("Masonry\\Red Brick.tex");
    for (auto _ : state) {
        picker->clear();
        for (int i = 0; i < 1000; ++i)
            picker->addLayer(QStringLiteral("Layer %1").arg(i), material);
    }
}
BENCHMARK(FillThousandLayers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
