// The render settings dialog with the site's 300 cities and 38 time zones.
#include "DialogBench.h"

#include "render/RenderOptionsDialog.h"

namespace {

using vantorel::RenderOptionsDialog;

// Called inside the timed part, so the figures include prepareNormal as well as the painting.
QWidget &startRun()
{
    RenderOptionsDialog &dialog = RenderOptionsDialog::instance();
    dialog.prepareNormal();
    return dialog.form();
}

void RenderOptionsFirstShow(benchmark::State &state)
{
    bench::firstShow(state, [] { RenderOptionsDialog::instance().unload(); }, startRun);
}
BENCHMARK(RenderOptionsFirstShow)->Unit(benchmark::kMillisecond);

// Each iteration calls startRun twice: with the clock stopped, to hide the form, then timed up to
// the painted form.
void RenderOptionsReShow(benchmark::State &state) { bench::reShow(state, startRun); }
BENCHMARK(RenderOptionsReShow)->Unit(benchmark::kMillisecond);

} // namespace
