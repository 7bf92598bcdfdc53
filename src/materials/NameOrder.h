// The order of material names: the user's locale collation, letter case
// ignored (what SortedStringList keeps). Sorting a library of 100,000 names
// with collation keys costs more than finding them, so names made only of
// printable ASCII are compared as bytes: each character is replaced by its
// rank under the collation, and the result is the collation's own order,
// checked once per locale (a locale whose collation treats ASCII letters in
// pairs, as some do, is sorted by keys throughout). Names with other
// characters are compared by collation keys, and the two kinds are merged
// by the collator.
#pragma once

#include <QStringList>

class QCollator;

namespace vantorel {

// texts in ascending order under collator, of texts that compare equal the
// first one only (the others are dropped). collator ignores case; in the C
// locale, where its keys keep the case, texts are compared case-folded.
QStringList sortedUnique(QStringList texts, const QCollator &collator);

// sorted (in that order, without equal texts) with added put in at their
// places, as if each were inserted in turn: a text equal to one already
// there is dropped. Cheap when few are added to many.
QStringList mergedSorted(const QStringList &sorted, const QStringList &added, const QCollator &collator);

} // namespace vantorel
