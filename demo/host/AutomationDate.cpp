#include "AutomationDate.h"

#include <cmath>

namespace demo {

namespace {

const QDate Epoch(1899, 12, 30);
constexpr double MsecsPerDay = 86400000.0;

} // namespace

vantorel::Date toAutomationDate(const QDateTime &when)
{
    if (!when.isValid())
        return {};
    const double days = static_cast<double>(Epoch.daysTo(when.date()));
    const double time = when.time().msecsSinceStartOfDay() / MsecsPerDay;
    // Before the epoch the time of day still counts forward from midnight,
    // so it is the fraction's absolute value.
    return {days < 0 ? days - time : days + time};
}

QDateTime fromAutomationDate(vantorel::Date date)
{
    const double whole = std::trunc(date.value);
    const double fraction = std::fabs(date.value - whole);
    return QDateTime(Epoch.addDays(static_cast<qint64>(whole)),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::lround(fraction * MsecsPerDay)) % 86400000));
}

} // namespace demo
