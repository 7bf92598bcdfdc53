/*
 * Converts between automation dates, calendar parts and Qt date types, in C++ and through a C
 * interface. calendarFromDate and dateFromCalendar do the arithmetic and the other functions wrap
 * them. dateFromCalendar does not check its input, so parts from outside pass through
 * isCalendarTime first. The C functions report failure by status code, the C++ ones by
 * AutomationError.
 */
#include "frame/DateTime.h"

#include <vantorel/vantorel.h>

#include <QDateTime>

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
    // The test is written as a negation so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(value > FirstDate - 1.0 && value < LastDate + 1.0)) // negative dates count their day by truncation
        throw AutomationError::runtime(RuntimeError::Overflow);
    double wholeDays = std::trunc(value);
    // The time is the absolute fraction: -1.25 is day -1 at 06:00, which is 29 December 1899.
    // Rounding can reach a full day: 1.999999 leaves 86399.9 seconds, which round to 86400 and
    // become day 2 at 00:00.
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
    // Before the epoch the time is subtracted, so day -1 at 06:00 gives -1.25, not -0.75.
    return Date{days < 0 ? days - fraction : days + fraction};
}

namespace {

bool isCalendarTime(const CalendarTime &t)
{
    return t.year >= 100 && t.year <= 9999 && QDate::isValid(t.year, t.month, t.day) && t.hour >= 0 && t.hour < 24 &&
           t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
}

} // namespace

Date toAutomationDate(const QDateTime &when)
{
    if (!when.isValid())
        throw AutomationError::runtime(RuntimeError::Overflow);
    // Whole seconds: a time that rounds up to midnight is the next day.
    const QDateTime second = when.addMSecs((when.time().msec() >= 500 ? 1000 : 0) - when.time().msec());
    const CalendarTime t{second.date().year(), second.date().month(), second.date().day(),
                         second.time().hour(), second.time().minute(), second.time().second()};
    // Checked after rounding, because the last half second of 9999 moves into the year 10000.
    if (!isCalendarTime(t))
        throw AutomationError::runtime(RuntimeError::Overflow);
    return dateFromCalendar(t);
}

QDateTime fromAutomationDate(Date date)
{
    const CalendarTime t = calendarFromDate(date);
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

Date dateOf(const QDate &day, const QTime &time)
{
    return dateFromCalendar({day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second()});
}

Date dateNow()
{
    const QDateTime at = QDateTime::currentDateTime();
    return dateOf(at.date(), at.time());
}

} // namespace vantorel

using namespace vantorel;

extern "C" {

int32_t vtl_date_from_parts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                            double *date)
{
    const CalendarTime t{year, month, day, hour, minute, second};
    if (!isCalendarTime(t))
        return VTL_E_INVALIDARG;
    // A null date turns the call into a plain validity check.
    if (date)
        *date = dateFromCalendar(t).value;
    return VTL_OK;
}

int32_t vtl_date_to_parts(double date, int32_t *year, int32_t *month, int32_t *day, int32_t *hour, int32_t *minute,
                          int32_t *second)
{
    CalendarTime t;
    // No exception may leave through the C interface, so each one becomes a status code. The
    // outputs are written only after the conversion succeeds, and null ones are skipped.
    try {
        t = calendarFromDate(Date{date});
    } catch (...) {
        return VTL_E_INVALIDARG;
    }
    const std::pair<int32_t *, int> parts[] = {{year, t.year},  {month, t.month},   {day, t.day},
                                               {hour, t.hour}, {minute, t.minute}, {second, t.second}};
    for (const auto &[out, value] : parts)
        if (out)
            *out = value;
    return VTL_OK;
}

} // extern "C"
