/*
 * Fills a combo box with UTC offsets and converts between its selected entry and a number of
 * hours. The entry's text is the link in both directions: setting builds the text for an offset
 * and searches for it, reading cuts hours and minutes out of fixed positions. Both need the list
 * to have been filled with the prefix now in use.
 */
#include "render/TimeZones.h"

#include "frame/Arithmetic.h"
#include "frame/NumberText.h"
#include "frame/strings/Strings.h"

#include <vantorel/Object.h>

#include <QComboBox>

#include <cmath>

namespace vantorel {

namespace {

// The offsets of the list, after the prefix; "" is the prefix alone.
const char *const Offsets[] = {
    "-12:00", "-11:00", "-10:00", "-09:00", "-08:00", "-07:00", "-06:00", "-05:00", "-04:00", "-03:30",
    "-03:00", "-02:30", "-02:00", "-01:00", "",       "+01:00", "+02:00", "+03:00", "+03:30", "+04:00",
    "+04:30", "+05:00", "+05:30", "+05:45", "+06:00", "+06:30", "+06:45", "+07:00", "+07:30", "+08:00",
    "+09:00", "+09:30", "+10:00", "+10:30", "+11:00", "+11:30", "+12:00", "+13:00",
};
static_assert(std::size(Offsets) == 38);

} // namespace

QString timeZonePrefix()
{
    const QString &translated = strings().timeZonePrefix;
    // A prefix of another length would shift the positions from which getTimeZone cuts its digits,
    // so English replaces it.
    if (translated.size() == TimeZonePrefixLength)
        return translated;
    return QString::fromUtf8(findStringRow(TimeZonePrefixId)->english);
}

QStringList timeZoneEntries()
{
    const QString prefix = timeZonePrefix();
    QStringList entries;
    for (const char *offset : Offsets)
        entries << prefix + QLatin1String(offset);
    return entries;
}

void fillTimeZones(QComboBox &list)
{
    list.clear();
    list.addItems(timeZoneEntries());
}

void setTimeZone(QComboBox &list, double offset)
{
    const QString prefix = timeZonePrefix();
    const double a = std::abs(offset);
    double h = std::floor(a);
    // Rounds to the nearest quarter hour: 5.75 gives 45, while 5.9 gives 60, which the next step
    // carries to 6:00.
    double m = 15 * std::floor(4 * (a - h) + 0.5);
    if (m == 60) {
        h += 1;
        m = 0;
    }
    QString text = prefix;
    // An offset that rounds to zero keeps the bare prefix, matching the list's entry without
    // digits.
    if (h != 0 || m != 0)
        text += (offset >= 0 ? QStringLiteral("+") : QStringLiteral("-"))
              + QStringLiteral("%1:%2").arg(h, 2, 'f', 0, QLatin1Char('0')).arg(m, 2, 'f', 0, QLatin1Char('0'));
    // No text for an offset that is no number: it can have no entry.
    const int index = std::isfinite(offset) ? list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (index < 0)
        throw AutomationError::runtime(RuntimeError::InvalidPropertyValue);
    list.setCurrentIndex(index);
}

double getTimeZone(const QComboBox &list)
{
    const QString text = list.currentIndex() < 0 ? QString() : list.currentText();
    if (text.isEmpty() || text == timeZonePrefix())
        return 0;
    // Fixed positions after the three-character prefix: sign and hours, then
    // the minutes after the colon.
    const double h = roundHalfEven(parseNumber(text.mid(3, 3), 0));
    const double m = roundHalfEven(parseNumber(text.mid(7, 2), 0));
    // The minutes have no sign of their own and follow the hours: "-03:30" gives -3 - 0.5 = -3.5.
    return h < 0 ? h - m / 60 : h + m / 60;
}

} // namespace vantorel
