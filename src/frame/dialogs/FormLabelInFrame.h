// A label that stands inside a frame on screen but is a direct child of the
// form. Every captioned frame has a caption label called Label1 of its own,
// so a form whose own Label1 sits in a frame keeps that label on the form:
// then a search by name from the form finds the form's Label1 first.
#pragma once

class QLabel;
class QWidget;

namespace vantorel {

// Makes label follow placeholder, a widget inside a frame of label's form:
// the label takes the placeholder's place and size and is shown exactly
// when the placeholder is, also when the frame or its page hides or moves.
// The follower belongs to label.
void followPlaceholder(QLabel *label, QWidget *placeholder);

// Lifts label, placed inside a frame, onto form at the same place: a
// placeholder of its geometry stays in the frame, and label follows it.
void liftToForm(QLabel *label, QWidget *form);

} // namespace vantorel
