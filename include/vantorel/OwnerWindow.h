// The host's window that owns the component's dialogs.
//
// A host that gives its main window here has every dialog that a Show...
// member opens afterwards kept above that window (its transient parent),
// minimised with it, and centred on it when the dialog opens for the first
// time; a dialog with a remembered position still opens where the user
// left it. Without an owner window the dialogs belong to the desktop.
// C hosts call vtl_set_owner_window with a native window id instead.
#pragma once

#include <vantorel/Export.h>

class QWindow;

namespace vantorel {

// The window that owns the dialogs from now on; nullptr for none. The host
// keeps the window; when it is destroyed, the dialogs belong to the desktop
// again. Call it on the thread that runs the host's user interface.
VANTOREL_EXPORT void setOwnerWindow(QWindow *window);

} // namespace vantorel
