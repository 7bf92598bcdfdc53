// Help: the pages of a QtHelp file (.qch) in the component folder, shown in
// the component's own help window, with Qt Assistant as the stand-alone
// fallback. Every failure is silent: help never interrupts a dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace vantorel {

// Opens topic (a page name such as "materials.htm"; empty: the file's default
// page, "index.htm") of the help file helpFileName in the component folder.
// When the help window cannot show the file, Qt Assistant is started on it
// instead, and helpWindow() stays as it was.
void showHelp(const QString &helpFileName, const QString &topic);
// Closes the help window opened by showHelp, if any.
void closeHelpWindow();
// The help window opened by the last successful showHelp; null when none
// (or when the user has closed it).
QWidget *helpWindow();
// The page the open help window shows (a qthelp:// address); empty when no
// help window is open.
QUrl shownHelpPage();

// How the stand-alone viewer is started: program and arguments, started
// detached in the component folder. Tests replace it so that no viewer
// outlives them; an empty function restores the default.
using HelpLauncher = std::function<void(const QString &program, const QStringList &arguments)>;
void setHelpLauncher(HelpLauncher launcher);

} // namespace vantorel
