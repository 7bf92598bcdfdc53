// The time-zone list of the site page: 38 entries made of the translated
// prefix (string ID 9008, "UTC") and an hour offset ("-03:30", "", "+05:45"),
// and the conversion between an entry and its offset in hours. The list is a
// drop-down QComboBox without free text; these functions are all the render
// settings dialog needs to fill and use it.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace vantorel {

// The prefix in front of every entry: the translation when it is three
// characters long, as the entries are read by character position; "UTC"
// otherwise.
QString timeZonePrefix();
// The 38 entries in list order, from UTC-12:00 to UTC+13:00.
QStringList timeZoneEntries();
// Replaces the list's entries by the 38 time-zone entries.
void fillTimeZones(QComboBox &list);

// Selects the entry of offset hours, rounded to the nearest quarter hour
// (halves upwards); offsets within half a quarter hour of 0 select the
// prefix alone. An offset without an entry (5.25, 14) raises run-time error
// 380 and keeps the previous selection.
void setTimeZone(QComboBox &list, double offset);
// The offset in hours of the selected entry; 0 for the prefix alone and when
// nothing is selected.
double getTimeZone(const QComboBox &list);

} // namespace vantorel
