// The material editor on four materials of the sample library, each with
// the preview the engine draws for it, and the surface finish page.
#include "screenshots/Screenshots.h"

#include "frame/dialogs/PagedFrames.h"
#include "editor/MaterialEditorDialog.h"
#include "editor/MaterialEditorForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>

namespace {

using vantorel::MaterialEditorDialog;

// Shows the editor as a run on name starts, on page, with its preview drawn.
void shoot(const QString &name, int page, const QDir &folder, const QString &fileName)
{
    MaterialEditorDialog &dialog = MaterialEditorDialog::instance();
    dialog.prepareRun(name, QString(), false, false);
    auto &form = dialog.form();
    form.pages().selectPage(page);
    form.show();
    form.findChild<QAbstractButton *>(QStringLiteral("PreviewButton"))->click();
    // The picture is drawn on the preview thread.
    QDeadlineTimer deadline(10000);
    while (form.previewPending() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QApplication::processEvents();
    screenshots::save(form, folder, fileName);
    form.hide();
}

} // namespace

SCREENSHOT(materialEditor)
{
    shoot(QStringLiteral("Stones\\Green Marble.tex"), 1, folder, QStringLiteral("MaterialEditor-Marble.png"));
    shoot(QStringLiteral("Backgrounds\\Cloudy Sky Photo.tex"), 1, folder, QStringLiteral("MaterialEditor-Image.png"));
    shoot(QStringLiteral("Ceramics\\Checker Tiles.tex"), 1, folder, QStringLiteral("MaterialEditor-Checker.png"));
    shoot(QStringLiteral("Plastics\\Red Plastic.tex"), 1, folder, QStringLiteral("MaterialEditor-SolidColor.png"));
    shoot(QStringLiteral("Stones\\Green Marble.tex"), 2, folder, QStringLiteral("MaterialEditor-ColorMap.png"));
    shoot(QStringLiteral("Metals\\Brass.tex"), 3, folder, QStringLiteral("MaterialEditor-SurfaceFinish.png"));
    MaterialEditorDialog::instance().unload();
}
