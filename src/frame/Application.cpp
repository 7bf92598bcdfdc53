#include "frame/Application.h"

#include <vantorel/Object.h>
#include <vantorel/vantorel.h>

#include <QApplication>
#include <QThread>

#include <clocale>
#include <string>

namespace vantorel::Application {

namespace {

// The RPC_E_WRONG_THREAD of automation hosts: an object used from a thread
// other than the one it belongs to.
constexpr int32_t WrongThread = static_cast<int32_t>(0x8001010Eu);

bool &ownApplication()
{
    static bool created = false;
    return created;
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
    if (!hasDisplay())
        argc = 3;

    // Qt sets the process locale from the environment; the host's number
    // formatting must not change under it.
    const char *current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string hostNumeric = current ? current : "C";
    new QApplication(argc, argv); // lives as long as the process
    std::setlocale(LC_NUMERIC, hostNumeric.c_str());
    ownApplication() = true;
}

} // namespace

void ensure(const QString &source)
{
    if (!QCoreApplication::instance())
        createApplication();
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw AutomationError(VTL_E_FAIL, source,
                              QStringLiteral("The host runs a Qt application without widgets; the component's "
                                             "dialogs need a QApplication."));
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        throw AutomationError(WrongThread, source,
                              QStringLiteral("The component's dialogs can only be used on the thread that runs the "
                                             "host's user interface."));
}

bool createdByComponent() { return ownApplication(); }

} // namespace vantorel::Application
