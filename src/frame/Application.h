// The Qt application the component's widgets need. A host that runs Qt
// already has one; any other host gets one made by the component on first
// use, so creating objects never needs the host to know about Qt.
#pragma once

#include <QString>

namespace vantorel::Application {

// Makes sure a QApplication exists and that the caller runs on its thread.
// When there is none, one is created from a fixed argument list, on the
// offscreen platform when the process has no display and QT_QPA_PLATFORM is
// unset (Qt would otherwise abort the host), and the host's LC_NUMERIC is put
// back afterwards. Raises an AutomationError with source as its source when
// the application is not a QApplication or belongs to another thread, where
// touching a widget would bring the whole host down.
void ensure(const QString &source);

// Raises the wrong-thread error (0x8001010E) when an application exists and
// the caller is not on its thread; makes no application. For members that
// touch the user interface without loading a form (DoUnload).
void checkThread(const QString &source);

// ensure(), and then the no-display error (0x80040901) when the component
// made the application offscreen because the process has no display: a
// dialog or message box shown there would wait for a user who cannot exist.
// A host that asked for the offscreen platform itself (QT_QPA_PLATFORM)
// gets its dialogs run offscreen as asked.
void ensureCanShow(const QString &source);

// Whether the application in use was created by the component. The
// component never deletes an application it did not create, and keeps its
// own for the life of the process.
bool createdByComponent();

} // namespace vantorel::Application
