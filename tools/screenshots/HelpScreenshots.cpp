// The help window on the layer picker's page, its contents unfolded.
#include "screenshots/Screenshots.h"

#include "frame/Help.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpContentWidget>

SCREENSHOT(helpWindow)
{
    vantorel::showHelp(QStringLiteral("vantorel.qch"), QStringLiteral("layers.htm"));
    QWidget *window = vantorel::helpWindow();
    if (!window)
        return;
    auto *contents = window->findChild<QHelpContentWidget *>(QStringLiteral("HelpContents"));
    // The contents are read in the background.
    QElapsedTimer waiting;
    waiting.start();
    while (contents && contents->model()->rowCount() == 0 && waiting.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (contents)
        contents->expandAll();
    window->resize(760, 480);
    QApplication::processEvents();
    screenshots::save(*window, folder, QStringLiteral("HelpWindow.png"));
    vantorel::closeHelpWindow();
}
