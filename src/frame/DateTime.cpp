#include "frame/DateTime.h"

#include <cmath>

namespace vantorel {

namespace {

const QDate epoch(1899, 12, 30);

} // namespace

CalendarTime calendarFromDate(Date date)
{
    // Automation dates run from 1 January 100 to the last second of
    // 31 December 9999; anything else (a huge or non-finite number) names no
    // day, and converting it would overflow.
    const double value = date.value;
    if (!(value > FirstDate - 1.0 && value < LastDate + 1.0)) // negative dates count their day by truncation
        throw AutomationError::runtime(RuntimeError::Overflow);
    double wholeDays = std::trunc(value);
    double seconds = std::round(std::fabs(value - wholeDays) * 86400.0);
    if (seconds >= 86400.0) {
        seconds -= 86400.0;
        wholeDays += value < 0 ? -1 : 1;
    }
    const QDate day = epoch.addDays(static_cast<qint64>(wholeDays));
    const int s = static_cast<int>(seconds);
    return CalendarTime{day.year(), day.month(), day.day(), s / 3600, (s / 60) % 60, s % 60};
}

Date dateFromCalendar(const CalendarTime &time)
{
    const double days = static_cast<double>(epoch.daysTo(QDate(time.year, time.month, time.day)));
    const double fraction = (time.hour * 3600.0 + time.minute * 60.0 + time.second) / 86400.0;
    return Date{days < 0 ? days - fraction : days + fraction};
}

} // namespace vantorel
