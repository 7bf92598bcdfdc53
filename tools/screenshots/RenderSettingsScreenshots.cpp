// The render settings dialog with the sample drawing's settings: each of its
// five pages, the site page alone and the reduced (light) layout.
#include "screenshots/Screenshots.h"

#include "frame/dialogs/PagedFrames.h"
#include "render/RenderOptionsDialog.h"

#include <vantorel/RenderOptions.h>

namespace {

using vantorel::RenderOptionsForm;

std::shared_ptr<vantorel::RenderOptions> sampleSettings()
{
    auto options = std::make_shared<vantorel::RenderOptions>();
    options->setRenderingQuality(QStringLiteral("High Quality"));
    options->setAntialiasingSamples(4);
    options->setSurfaceSmoothing(1);
    options->setLightSamples(9);
    options->setRayDepth(3);
    options->setShadowTestingThreshold(0.1);
    options->setShowFloor(1);
    options->setFloorSize(2);
    options->setImageWidth(1280);
    options->setImageHeight(720);
    options->setcityName(QStringLiteral("New York, United States"));
    options->setorientation(30);
    return options;
}

} // namespace

SCREENSHOT(renderSettings)
{
    auto options = sampleSettings();
    RenderOptionsForm &form = vantorel::RenderOptionsDialog::instance().form();
    // The names the demo's tour gives them: page 1 as the dialog opens, the
    // further pages numbered.
    for (int page = 1; page <= 5; ++page) {
        form.showPages(page);
        const QString fileName =
            page == 1 ? QStringLiteral("RenderOptionsDialog.png") : QStringLiteral("RenderOptionsDialog-%1.png").arg(page);
        screenshots::saveShown(form, folder, fileName);
    }
    // ShowSite and ShowLight: one page, no tab strip.
    const vantorel::HiddenForRun noStrip = form.pages().hideStripForRun();
    form.pages().selectPage(RenderOptionsForm::SitePage);
    screenshots::saveShown(form, folder, QStringLiteral("RenderOptionsDialog-Site.png"));
    form.pages().selectPage(RenderOptionsForm::RenderingPage);
    form.reduceToLightLayout();
    screenshots::saveShown(form, folder, QStringLiteral("RenderOptionsDialog-Light.png"));
    options->DoUnload();
}
