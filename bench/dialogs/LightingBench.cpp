// The lighting dialog over a list of 50 lights of every kind.
#include "DialogBench.h"

#include "lighting/LightingDialog.h"

#include <vantorel/Lighting.h>

namespace {

using vantorel::LightingDialog;

vantorel::Lighting &fiftyLights()
{
    // Built on the first call and kept for the process, so only the first run pays for making the
    // 50 lights, and the address handed to the dialog stays valid between runs.
    static const std::shared_ptr<vantorel::Lighting> lighting = [] {
        auto made = std::make_shared<vantorel::Lighting>();
        for (int i = 0; i < 50; ++i) {
            const auto kind = static_cast<vantorel::LightCoordinateSystem>(1 + i % 3);
            // The mix follows from i: every fifth light is ambient (10 of the 50), and every
            // seventh, from i = 0, takes 1e8 in place of 100 * i, so i = 7 gives 1e8 and i = 8
            // gives 800.
            made->AddLight(QStringLiteral("Light %1").arg(i + 1), i % 5 ? vantorel::PointLight : vantorel::Ambient,
                           kind, 0xFFFFFF, 80, i * 7.0, i % 7 ? 100.0 * i : 1e8, 30, i, vantorel::Date{45000.5});
        }
        return made;
    }();
    return *lighting;
}

QWidget &startRun()
{
    LightingDialog &dialog = LightingDialog::instance();
    dialog.lights = &fiftyLights();
    dialog.showLightMode = false;
    dialog.form().startRun();
    return dialog.form();
}

void LightingFirstShow(benchmark::State &state)
{
    bench::firstShow(state, [] { LightingDialog::instance().unload(); }, startRun);
}
BENCHMARK(LightingFirstShow)->Unit(benchmark::kMillisecond);

void LightingReShow(benchmark::State &state) { bench::reShow(state, startRun); }
BENCHMARK(LightingReShow)->Unit(benchmark::kMillisecond);

} // namespace
