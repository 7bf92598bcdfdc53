// Access keys (Alt + a letter), given to a form's controls when the form is
// translated, the way KDE's accelerator manager gives them: from the texts
// the controls show in the language in use, so the string table never holds
// a "&" and every translation gets keys of its own.
//
//  - Who gets one: every button, check box and option with a caption, every
//    tab, every label of an input (its key focuses the input), and a group's
//    caption when an input in the group has no key of its own (its key
//    focuses that input, or the checked option).
//  - Which letter: buttons first, then tabs, options and check boxes, labels,
//    group captions; each takes the first letter of one of its words that is
//    still free, else any free letter or digit. When all of its letters are
//    taken, a control that chose before moves on to another of its own
//    letters to make room (a label before a button); only when no such move
//    frees one does a control go without a key. The same form and texts give
//    the same keys each time.
//  - Unique within the window: the controls outside the pages and those of
//    each page together; the pages of a tab strip (PagedFrames) may reuse
//    each other's letters, since only one of them shows at a time.
//  - The texts stay exactly as translated (text() holds no "&"): the key is
//    kept beside the control and underlined when it is drawn.
#pragma once

#include <QChar>

class QWidget;

namespace vantorel::AccessKeys {

// Gives the controls of form their keys, the shown ones first; run when the
// form is translated, after the labels know their inputs, and again each
// time it shows, when the variant of the run is set.
void assign(QWidget *form);

// Marks page as a page of a tab strip, whose controls share their letters
// only with the controls outside the pages.
void markPage(QWidget *page);

// The key of control (or of tab index of a tab strip); a null QChar when
// it has none.
QChar keyOf(const QWidget *control, int tab = -1);

} // namespace vantorel::AccessKeys
