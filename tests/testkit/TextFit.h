// Whether a window's texts fit their controls: what a translation that is
// longer than the English text must not break. Only the controls shown
// count, so a test selects each page of a paged dialog in turn.
#pragma once

#include <QStringList>

class QWidget;

namespace testkit {

// The shown controls of window whose text is cut off, each as
// "objectName: text": labels (wrapped ones by height), buttons, check and
// option boxes, captions of group frames (the Caption property), tabs and
// the entries of drop-down lists.
QStringList cutOffTexts(QWidget &window);

} // namespace testkit
