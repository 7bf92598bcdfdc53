// Where the host's owner window is kept (vantorel/OwnerWindow.h for hosts
// with Qt, vtl_set_owner_window for the others). The dialog lifecycle
// (DialogHost::runModal, placeDialog) reads it for every run whose dialog
// has no owner of its own.
#pragma once

#include <vantorel/OwnerWindow.h>

#include <cstdint>

namespace vantorel {

// A native window of another toolkit or process (an X11 window id); 0 for
// none. The window is wrapped for Qt when a dialog first needs it.
void setOwnerWindowId(uintptr_t nativeWindow);

// The window that owns dialogs run without an owner, or nullptr.
QWindow *ownerWindow();

} // namespace vantorel
