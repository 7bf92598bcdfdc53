// What a screen reader hears, given once for every form:
//
//  - Every focusable control has a name in the dialog's language: its own
//    caption, else its label (ReadingOrder::labelOf), else the caption of its
//    group, else its tool tip. nameControls() gives the ones that show no
//    caption of their own that name, each time a form is translated or shown.
//  - Groups (any widget with a Caption and a BorderStyle: KavoFrame) are
//    announced as groups with their caption.
//  - Sliders and scroll bars report what the user reads: the text a
//    setValueText() function gives for a position (the readout, degrees),
//    else the position as a share of the range ("45 %").
//  - Custom controls (the dials, the color map strip) bring their own
//    interface through registerInterface().
#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <functional>

class QAbstractSlider;
class QAccessibleInterface;
class QObject;
class QWidget;

namespace vantorel::Accessibility {

// Installs the component's accessible interfaces; once per process, before
// the first form is asked for them.
void install();

// Names the controls of form that need it (see above).
void nameControls(QWidget *form);

// The name a control is announced by ("" when it has none).
QString nameFor(const QWidget *control);

// The text slider reads out for a position; also what its value is
// announced as (the number at its start).
void setValueText(QAbstractSlider *slider, std::function<QString(int position)> text);
// The text a slider is announced with at its current position.
QString valueText(const QAbstractSlider *slider);

// The interface of a widget that has a value (a slider, a dial, the color
// map strip): screen readers find its value interface through it.
class ValueWidgetInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

// Makes the interface for objects of the class called className (as
// metaObject()->className() spells it).
using InterfaceMaker = QAccessibleInterface *(*)(QObject *object);
void registerInterface(const char *className, InterfaceMaker maker);

} // namespace vantorel::Accessibility
