// How forms name and find their controls. A control's objectName is its
// published name; element i of a control array is "Name_i". The string id a
// control carries for translateForm is its dynamic property "tag".
#pragma once

#include "frame/strings/Sid.h"

#include <vantorel/Object.h>

#include <QString>
#include <QVariant>
#include <QWidget>

#include <stdexcept>

namespace vantorel::Controls {

// The objectName of element index of the control array name.
inline QString arrayName(const QString &name, int index) { return name + QLatin1Char('_') + QString::number(index); }

// Names a control; returns it for chaining into a layout or geometry call.
template <class T>
T *named(T *control, const QString &name)
{
    control->setObjectName(name);
    return control;
}

// The string id (or other tag text) a control carries.
inline void setTag(QObject *control, const QVariant &tag) { control->setProperty("tag", tag); }
inline void setTag(QObject *control, Sid id) { setTag(control, static_cast<int>(id)); }
inline QVariant tag(const QObject *control) { return control->property("tag"); }

// The control called name on form. A form asking for a control it does not
// have is a fault in the form, not in the caller's data.
template <class T>
T &find(const QWidget *form, const QString &name)
{
    T *control = form->findChild<T *>(name);
    if (!control)
        throw std::logic_error("form " + form->objectName().toStdString() + " has no control " + name.toStdString());
    return *control;
}

// Element index of the control array name. An element that does not exist is
// the caller's bad index: the run-time error "Control array element does not
// exist", raised with source as its source.
template <class T>
T &element(const QWidget *form, const QString &name, int index, const QString &source)
{
    T *control = form->findChild<T *>(arrayName(name, index));
    if (!control)
        throw AutomationError::runtime(RuntimeError::ControlArrayElementMissing, source);
    return *control;
}

} // namespace vantorel::Controls
