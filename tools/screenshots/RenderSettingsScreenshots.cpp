// The render settings dialog with the sample drawing's settings: each of its
// five pages, the site page alone and the reduced (light) layout.
#include "screenshots/Screenshots.h"

#include "render/RenderOptionsDialog.h"

#include <vantorel/RenderOptions.h>

#include <QApplication>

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

void shoot(RenderOptionsForm &form, const QDir &folder, const QString &fileName)
{
    form.show();
    QApplication::processEvents();
    screenshots::save(form, folder, fileName);
    form.hide();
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
        shoot(form, folder,
              page == 1 ? QStringLiteral("RenderOptionsDialog.png") : QStringLiteral("RenderOptionsDialog-%1.png").arg(page));
    }
    form.showPageAlone(RenderOptionsForm::SitePage);
    shoot(form, folder, QStringLiteral("RenderOptionsDialog-Site.png"));
    form.showPageAlone(RenderOptionsForm::RenderingPage);
    form.reduceToLightLayout();
    shoot(form, folder, QStringLiteral("RenderOptionsDialog-Light.png"));
    options->DoUnload();
}
