// The order in which a user reads a form, and what each input's label is.
// The keyboard and the screen reader follow the same order and the same
// labels, so both are worked out here once, from where the controls stand:
//
//  - Reading order: within a container, rows from top to bottom, each row
//    left to right; a container (a frame, a page) is read whole where it
//    stands, group by group. Pages behind a tab strip stand in one place and
//    keep the order they were added in.
//  - An input's label: the label a form gave it (QLabel::setBuddy), else the
//    label that stands just left of it on its row or just above it, in the
//    same container. A label lifted onto the form (FormLabelInFrame.h) counts
//    as standing in the container its placeholder is in.
//  - The caption of a group: the nearest container above a control with a
//    Caption property (KavoFrame, the dials).
#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace vantorel::ReadingOrder {

// Whether the control takes the focus by Tab.
bool isFocusable(const QWidget *control);
// A focusable control that shows no caption of its own: it needs a label to
// be named and reached (text and list boxes, sliders, color buttons...).
bool isInput(const QWidget *control);

// The focusable controls of form, in reading order (hidden ones included, in
// the place they stand).
QList<QWidget *> focusChain(QWidget *form);
// Chains the focusable controls of form in reading order.
void applyTabOrder(QWidget *form);

// Lets Tab enter each group of options at its checked option (the first
// when none is checked) and leave it at once; the arrow keys move within the
// group. Keeps doing so as the checked option changes.
void enterGroupsAtCheckedOption(QWidget *form);

// Gives every label of form without a buddy the input it labels, when one
// stands beside or below it.
void inferBuddies(QWidget *form);

// The container a control counts as standing in (its parent, or for a lifted
// label the parent of its placeholder).
QWidget *container(const QWidget *control);
// Marks label, lifted onto the form, as standing where placeholder stands.
void setPlaceholder(QLabel *label, QWidget *placeholder);

// The label whose buddy is control, if any.
QLabel *labelOf(const QWidget *control);
// The caption of the nearest enclosing group of control ("" when none).
QString groupCaption(const QWidget *control);

} // namespace vantorel::ReadingOrder
