// Where a dialog opens: where the user last left it, or centred on its owner
// or on the desktop.
#pragma once

#include <cstdint>

class QWidget;

namespace vantorel {

// A dialog's remembered left and top, in twips. A pair in which neither value
// is above 0 means "no remembered position", so a dialog left in the screen's
// corner opens centred again.
struct DialogPosition {
    int32_t left = 0;
    int32_t top = 0;
    bool isSet() const { return left > 0 || top > 0; }
    bool operator==(const DialogPosition &) const = default;
};

// Positions dialog just before it is shown. A remembered position is used as
// it is. Otherwise the dialog is centred (in twips, halves to even) on owner,
// or, when owner is null, on the host's owner window (OwnerWindow.h) or the
// desktop; it may then reach beyond the screen.
// When the reference window reaches beyond the left or top screen edge, or
// there is no screen, the dialog stays where the toolkit would put it.
void placeDialog(QWidget *dialog, QWidget *owner, DialogPosition remembered);

// The dialog's current left and top in twips, rounded to whole numbers (its
// frame's). Taken from a dialog on screen, it also notes how its frame
// stands around its client area, so a new window opens exactly there.
DialogPosition currentPosition(const QWidget *dialog);

} // namespace vantorel
