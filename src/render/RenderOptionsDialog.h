// The render settings dialog object, one per thread, shared by every
// RenderOptions and by the lighting dialog. It holds what survives
// unloading (the command of the last run, light mode, the chosen image
// file); its form (RenderOptionsForm) holds the controls and their values.
#pragma once

#include "frame/dialogs/DialogHost.h"
#include "render/RenderOptionsForm.h"

#include <vantorel/Enums.h>

#include <QString>

namespace vantorel {

class RenderOptionsDialog : public DialogHostOf<RenderOptionsDialog, RenderOptionsForm> {
public:
    RenderOptionsDialog();

    // The whole dialog: tab strip shown, the "Rendering" page selected,
    // light mode cleared. Returns the command that ended the run.
    RenderingOptionsCommands ShowNormal(const QString &helpFile, QWidget *owner);
    // Sets the dialog up as ShowNormal shows it, without running it.
    void prepareNormal();
    // The reduced dialog of light mode: the "Rendering" page without its
    // quality and antialiasing groups and no tab strip. The reduced layout
    // stays until the dialog is unloaded.
    RenderingOptionsCommands ShowLight(const QString &helpFile, QWidget *owner);
    // The "Site" page alone, without the tab strip; light mode is kept.
    RenderingOptionsCommands ShowSite(const QString &helpFile, QWidget *owner);

    // The site as the sun calculation reads it: degrees (the number in the
    // box, 0 when it holds none) and hours ahead of UTC.
    // The site's coordinates are kept to two decimals: a number too large
    // for that reads as 0, and its box says so.
    static constexpr int CoordinatePlaces = 2;
    double getLatitude();
    double getLongitude();
    double getTimeZone();
    // Selects the time-zone entry of offset; fails with the list's error when
    // there is none, keeping the previous selection.
    void setTimeZone(double offset);

    // The command stored by the button that ended the last run; 0 before any.
    RenderingOptionsCommands result = static_cast<RenderingOptionsCommands>(0);
    // Set by ShowLight, cleared by ShowNormal: chooses the About box's form.
    bool lightMode = false;
    // The full name chosen in the last accepted file dialog of "Render" or
    // "Save Last Image".
    QString saveFile;

private:
    // Runs the dialog on page, without the tab strip for the run.
    RenderingOptionsCommands runPageAlone(int page, const QString &helpFile, QWidget *owner);
};

} // namespace vantorel
