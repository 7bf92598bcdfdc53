// vantorel-demo: a small CAD host for the Vantorel component. Without
// arguments it opens its window on a sample drawing; "--tour DIR" saves a
// screenshot of every dialog; "sun" and "typelib" print to the console.
#include "ConsoleCommands.h"
#include "MainWindow.h"
#include "Tour.h"

#include <vantorel/OwnerWindow.h>

#include <QApplication>

#include <cstdlib>
#include <cstring>

namespace {

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && demo::isConsoleCommand(argv[1]))
        return demo::runConsoleCommand(argc, argv);
    const bool tour = argc == 3 && std::strcmp(argv[1], "--tour") == 0;
    if (argc > 1 && !tour)
        return demo::printUsage();

    if (tour) {
        demo::prepareTour();
    } else if (!hasDisplay()) {
        std::fprintf(stderr, "vantorel-demo: no display (DISPLAY or WAYLAND_DISPLAY); "
                             "run \"vantorel-demo --tour DIR\" for screenshots instead.\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantorel-demo"));
    if (tour)
        return demo::runTour(QString::fromLocal8Bit(argv[2]));
    demo::MainWindow window;
    window.show();
    // As a CAD program does: every dialog stays above the drawing's window
    // and opens centred on it.
    vantorel::setOwnerWindow(window.windowHandle());
    return QApplication::exec();
}
