#include "frame/Application.h"

#include <vantorel/Object.h>
#include <vantorel/vantorel.h>

#include "frame/automation/ErrorNumbers.h"

#include <QApplication>
#include <QThread>

#include <clocale>
#include <string>

namespace vantorel::Application {

namespace {

bool &ownApplication()
{
    static bool created = false;
    return created;
}

// The application the component made, to tell it from one a host makes
// afterwards (Qt does not stop a second one; the two would run side by side,
// the widgets belonging to whichever came last).
QCoreApplication *&ownInstance()
{
    static QCoreApplication *instance = nullptr;
    return instance;
}

// The component made its application offscreen because the process has no
// display, not because the host asked for offscreen: nobody can see or
// answer a dialog then.
bool &offscreenForLackOfDisplay()
{
    static bool chosen = false;
    return chosen;
}

[[noreturn]] void wrongThread(const QString &source)
{
    throw AutomationError(automation::WrongThreadError, source,
                          QString::fromUtf8(automation::errorNumber(automation::WrongThreadError)->description));
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void createApplication()
{
    // QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char program[] = "vantorel";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char *argv[] = {program, platformOption, offscreen, nullptr};
    if (!hasDisplay()) {
        argc = 3;
        offscreenForLackOfDisplay() = true;
    }

    // Qt sets the process locale from the environment; the host's number
    // formatting must not change under it.
    const char *current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string hostNumeric = current ? current : "C";
    ownInstance() = new QApplication(argc, argv); // lives as long as the process
    std::setlocale(LC_NUMERIC, hostNumeric.c_str());
    ownApplication() = true;
}

} // namespace

void ensure(const QString &source)
{
    if (ownApplication() && QCoreApplication::instance() != ownInstance())
        throw AutomationError(VTL_E_FAIL, source,
                              QStringLiteral("The host made its own Qt application after the component had made "
                                             "one; a host with Qt creates its QApplication before the first object "
                                             "of the component."));
    if (!QCoreApplication::instance())
        createApplication();
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw AutomationError(VTL_E_FAIL, source,
                              QStringLiteral("The host runs a Qt application without widgets; the component's "
                                             "dialogs need a QApplication."));
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        wrongThread(source);
}

void checkThread(const QString &source)
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        wrongThread(source);
}

void ensureCanShow(const QString &source)
{
    ensure(source);
    if (offscreenForLackOfDisplay())
        throw AutomationError(automation::NoDisplayError, source,
                              QString::fromUtf8(automation::errorNumber(automation::NoDisplayError)->description));
}

bool createdByComponent() { return ownApplication(); }

} // namespace vantorel::Application
