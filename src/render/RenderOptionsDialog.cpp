/*
 * Shows the render settings form whole, reduced or as a single page, and reads the site's values
 * from its controls. Each show call arranges the form first and then runs it modally; the form's
 * buttons write the command into result during the run.
 */
#include "render/RenderOptionsDialog.h"

#include "frame/NumberText.h"
#include "frame/dialogs/NumberBoxes.h"
#include "frame/dialogs/PagedFrames.h"
#include "render/TimeZones.h"

#include <QLineEdit>

namespace vantorel {

RenderOptionsDialog::RenderOptionsDialog() = default;

RenderingOptionsCommands RenderOptionsDialog::ShowNormal(const QString &helpFile, QWidget *owner)
{
    prepareNormal();
    return runModal(helpFile, owner, result);
}

void RenderOptionsDialog::prepareNormal()
{
    lightMode = false;
    form().showPages(RenderOptionsForm::RenderingPage);
}

RenderingOptionsCommands RenderOptionsDialog::ShowLight(const QString &helpFile, QWidget *owner)
{
    lightMode = true;
    form().reduceToLightLayout();
    return runPageAlone(RenderOptionsForm::RenderingPage, helpFile, owner);
}

RenderingOptionsCommands RenderOptionsDialog::ShowSite(const QString &helpFile, QWidget *owner)
{
    return runPageAlone(RenderOptionsForm::SitePage, helpFile, owner);
}

RenderingOptionsCommands RenderOptionsDialog::runPageAlone(int page, const QString &helpFile, QWidget *owner)
{
    PagedFrames &pages = form().pages();
    // This must stay a named local: it lives until runModal has returned, so the strip is hidden
    // for the whole run and not just for the page selection.
    const HiddenForRun noStrip = pages.hideStripForRun();
    pages.selectPage(page);
    return runModal(helpFile, owner, result);
}

double RenderOptionsDialog::getLatitude() { return numberOrFallback(form().latitudeEntry(), 0, CoordinatePlaces); }
double RenderOptionsDialog::getLongitude() { return numberOrFallback(form().longitudeEntry(), 0, CoordinatePlaces); }
// The namespace is spelled out because the plain name would find this member, which takes no
// argument.
double RenderOptionsDialog::getTimeZone() { return vantorel::getTimeZone(form().timeZone()); }
void RenderOptionsDialog::setTimeZone(double offset) { vantorel::setTimeZone(form().timeZone(), offset); }

} // namespace vantorel
