// The captioned groups of the lighting dialog, for its form and its page
// alike: a frame with a grid for its controls, room above them for the
// caption, and at least as wide as the translated caption.
#pragma once

#include "frame/strings/Sid.h"

#include <QString>

class QGridLayout;
class QWidget;

namespace vantorel {

class KavoFrame;

// A new group on parent, named and captioned, with grid its empty layout.
KavoFrame *makeLightingGroup(QWidget *parent, const QString &name, Sid caption, QGridLayout *&grid);
// Makes every group on form at least as wide as its caption, once the form
// is translated.
void fitLightingGroupsToCaptions(QWidget &form);

} // namespace vantorel
