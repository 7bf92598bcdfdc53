// Automation dates: days since 30 December 1899, the fraction being the time
// of day (its absolute value for dates before 1899-12-30).
#pragma once

#include <vantorel/Object.h>

#include <QDate>
#include <QTime>

namespace vantorel {

struct CalendarTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The first and the last day an automation date can name: 100-01-01 and
// 9999-12-31.
constexpr double FirstDate = -657434.0;
constexpr double LastDate = 2958465.0;

// Calendar components, the time rounded to the nearest second. A date
// outside the range above fails with an overflow error.
CalendarTime calendarFromDate(Date date);
Date dateFromCalendar(const CalendarTime &time);
// The automation date of a day and a time of day, to the second.
Date dateOf(const QDate &day, const QTime &time);
// The automation date of this moment, to the second.
Date dateNow();

} // namespace vantorel
