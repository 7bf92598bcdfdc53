#include "frame/dialogs/OwnerWindow.h"

#include "frame/Application.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace vantorel {

namespace {

struct Owner {
    QPointer<QWindow> window;  // the host's, or the wrapper below
    uintptr_t nativeId = 0;    // still to be found or wrapped when window is null
    QPointer<QWindow> foreign; // the wrapper the component made and owns
};

Owner &owner()
{
    static Owner current;
    return current;
}

void dropForeign()
{
    // The wrapper only stands for the other toolkit's window; deleting it
    // leaves that window alone.
    delete owner().foreign.data();
}

// A window of this process by its native id: a host with Qt of its own that
// still speaks the C interface (a Python host with a Qt binding) passes the
// id of one of its windows. Only windows that have a native window already
// are asked, so looking creates none.
QWindow *windowOfThisProcess(uintptr_t nativeId)
{
    for (QWindow *window : QGuiApplication::allWindows())
        if (window->handle() && static_cast<uintptr_t>(window->winId()) == nativeId)
            return window;
    return nullptr;
}

} // namespace

void setOwnerWindow(QWindow *window)
{
    Application::checkThread(QStringLiteral("setOwnerWindow"));
    dropForeign();
    owner() = Owner{window, 0, nullptr};
}

void setOwnerWindowId(uintptr_t nativeWindow)
{
    Application::checkThread(QStringLiteral("vtl_set_owner_window"));
    dropForeign();
    owner() = Owner{nullptr, nativeWindow, nullptr};
}

QWindow *ownerWindow()
{
    Owner &o = owner();
    if (!o.window && o.nativeId != 0) {
        o.window = windowOfThisProcess(o.nativeId);
        if (!o.window) {
            o.foreign = QWindow::fromWinId(static_cast<WId>(o.nativeId));
            o.window = o.foreign;
        }
        // A window id the platform cannot wrap gives no owner, once.
        if (!o.window)
            o.nativeId = 0;
    }
    return o.window;
}

} // namespace vantorel
