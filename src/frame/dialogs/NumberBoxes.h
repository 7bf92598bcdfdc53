// Number boxes that say when their text is read as something else. A box
// whose text no rule reads as a number (neither the "." form the component
// writes nor the user's regional rules), or whose number is too large for
// the property behind it, is marked with a red frame and a tool tip saying
// which value is used instead, so that nothing is taken silently.
#pragma once

#include <optional>

class QLineEdit;

namespace vantorel {

// Marks box, as its text changes, while its reader uses fallback. With
// places, a number that cannot be written back with that many decimals
// (formatRounded) is marked too: its reader must use fallback for it as
// well (numberOrFallback).
void watchNumberBox(QLineEdit &box, double fallback, std::optional<int> places = std::nullopt);

// The number in box as a reader with fallback and places takes it.
double numberOrFallback(const QLineEdit &box, double fallback, int places);

} // namespace vantorel
