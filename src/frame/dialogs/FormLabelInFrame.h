// A label that stands inside a frame on screen but is a direct child of the
// form. Every captioned frame has a caption label called Label1 of its own,
// so a form whose own Label1 sits in a frame keeps that label on the form:
// then a search by name from the form finds the form's Label1 first.
#pragma once

class QLabel;
class QWidget;

namespace vantorel {

class DialogForm;

// Makes label follow placeholder, a widget inside a frame of label's form:
// the label takes the placeholder's place and size and is shown exactly
// when the placeholder is, also when the frame or its page hides or moves.
// The follower belongs to label.
void followPlaceholder(QLabel *label, QWidget *placeholder);

// Lifts label, placed inside a frame, onto form at the same place: a
// placeholder of its geometry stays in the frame, and label follows it.
void liftToForm(QLabel *label, QWidget *form);

// The same for a label that a layout places inside a frame: label moves onto
// form, and the returned placeholder goes into the layout in its stead. The
// placeholder asks for the label's size each time the form is translated, so
// a longer translation still gets its room.
QWidget *liftToFormInLayout(QLabel *label, DialogForm &form);

} // namespace vantorel
