#include "Tour.h"

#include "EditorTour.h"
#include "HostActions.h"
#include "MainWindow.h"
#include "ModalScreenshots.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>

namespace demo {

namespace {

void print(FILE *stream, const QString &line)
{
    std::fprintf(stream, "%s\n", qPrintable(line));
    std::fflush(stream);
}

// The offscreen platform warns about window features it lacks; those
// warnings say nothing about the tour and would bury its output.
void quietPlatformWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (type != QtDebugMsg)
        print(stderr, message);
}

int tourSteps(const QDir &folder)
{
    MainWindow window;
    // The tour reports failures itself, and its picture of the window has
    // the same size whatever screen it runs on.
    window.setReportErrors(false);
    window.resize(MainWindow::PreferredSize);
    window.show();
    ModalScreenshots screenshots;
    int failures = 0;

    for (const HostAction &action : hostActions()) {
        screenshots.expect(folder.filePath(action.screenshot + QStringLiteral(".png")), action.everyPage,
                            action.views);
        window.log().takeFirstError();
        window.run(action);
        const QStringList saved = screenshots.takeSaved();
        if (saved.isEmpty())
            print(stderr, QStringLiteral("skipped %1: %2").arg(action.screenshot, window.log().takeFirstError()));
        for (const QString &path : saved)
            print(stdout, path);
    }
    screenshots.expect(QString());

    // The material editor, reached as a user reaches it: Edit in the
    // material dialog.
    screenshots.setPaused(true);
    EditorTour editor(folder);
    if (const HostAction *action = hostAction(QStringLiteral("MaterialsPropertiesDialog")))
        for (const QString &path : editor.run([&] { window.run(*action); }))
            print(stdout, path);
    for (const QString &problem : editor.problems())
        print(stderr, QStringLiteral("skipped the material editor: %1").arg(problem));
    screenshots.setPaused(false);

    // The main window last, so its log shows the calls the tour made.
    QApplication::processEvents();
    const QString main = folder.filePath(QStringLiteral("vantorel-demo.png"));
    if (window.grab().save(main)) {
        print(stdout, main);
    } else {
        print(stderr, QStringLiteral("cannot write %1").arg(main));
        ++failures;
    }
    for (const QString &problem : screenshots.problems())
        print(stderr, problem);
    failures += static_cast<int>(screenshots.problems().size());
    window.setWindowModified(false);
    return failures == 0 ? 0 : 1;
}

} // namespace

void prepareTour()
{
    // Screenshots look the same on every machine: no display, one style.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatformWarnings);
}

int runTour(const QString &directory)
{
    if (!QDir().mkpath(directory)) {
        print(stderr, QStringLiteral("cannot create %1").arg(directory));
        return 1;
    }
    const QDir folder(QDir(directory).absolutePath());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    int status = 1;
    // The dialogs run their own modal loops, so the tour runs inside the
    // application's event loop like a user's clicks would.
    QTimer::singleShot(0, [&] {
        status = tourSteps(folder);
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}

} // namespace demo
