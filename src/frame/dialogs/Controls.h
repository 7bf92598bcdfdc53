// How forms name and find their controls. A control's objectName is its
// published name; element i of a control array is "Name_i". The string id a
// control carries for translateForm is its dynamic property "tag".
#pragma once

#include "frame/Twips.h"
#include "frame/strings/Sid.h"

#include <vantorel/Object.h>

#include <QCheckBox>
#include <QFont>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <stdexcept>
#include <type_traits>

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

// A new control of type T on parent, named, and tagged with its caption's ID
// when it has one: how forms build their controls.
template <class T>
T *make(QWidget *parent, const QString &name, std::optional<Sid> caption = std::nullopt)
{
    T *control = named(new T(parent), name);
    if (caption)
        setTag(control, *caption);
    if constexpr (std::is_base_of_v<QCheckBox, T>) {
        // A host may gray a box (state 2); the user's click then checks it,
        // and later clicks check or uncheck it, never gray it again.
        QObject::connect(control, &QCheckBox::clicked, control, [control] { control->setTristate(false); });
    }
    return control;
}
// The same, placed where the twips say.
template <class T>
T *make(QWidget *parent, const QString &name, std::optional<Sid> caption, const TwipsRect &place)
{
    T *control = make<T>(parent, name, caption);
    Twips::place(control, place);
    return control;
}
// The same for a control without a caption of its own.
template <class T>
T *make(QWidget *parent, const QString &name, const TwipsRect &place)
{
    return make<T>(parent, name, std::nullopt, place);
}
inline QVariant tag(const QObject *control) { return control->property("tag"); }

// How a control's font differs from its form's (a larger, bold title).
// translateForm gives every control the form's translated font and then
// applies the control's style to it, so a translation never undoes a form's
// own choice. A font given to a control with setFont before translateForm
// does not survive it: that is what the style is for.
struct FontStyle {
    double scale = 1; // of the point size
    bool bold = false;
};
inline void setFontStyle(QWidget *control, FontStyle style)
{
    control->setProperty("fontScale", style.scale);
    control->setProperty("fontBold", style.bold);
}
// The font of control on a form whose font is formFont.
inline QFont styledFont(const QWidget *control, QFont formFont)
{
    bool scaled = false;
    const double scale = control->property("fontScale").toDouble(&scaled);
    if (scaled && scale > 0 && formFont.pointSizeF() > 0)
        formFont.setPointSizeF(formFont.pointSizeF() * scale);
    if (control->property("fontBold").toBool())
        formFont.setBold(true);
    return formFont;
}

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
// exist" (the public member that passed the index names itself, see
// frame/automation/ErrorSources.h).
template <class T>
T &element(const QWidget *form, const QString &name, int index)
{
    T *control = form->findChild<T *>(arrayName(name, index));
    if (!control)
        throw AutomationError::runtime(RuntimeError::ControlArrayElementMissing);
    return *control;
}

} // namespace vantorel::Controls
