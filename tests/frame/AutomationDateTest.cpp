// What a host converts with the date helpers: local dates and times to and
// from automation dates, in C++ and through the C functions.
#include <vantorel/Object.h>
#include <vantorel/vantorel.h>

#include "testkit/AutomationErrors.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// A date counts days from 1899-12-30, with the time as a fraction of a day: 18:00 is .75. Before
// the epoch the fraction's size is added to the negative day, so 06:00 on day -1 is -1.25, not
// -0.75. The last row is the earliest date accepted; the day before it is refused below.
const struct {
    QDateTime when;
    double date;
} known[] = {
    {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
    {QDateTime(QDate(2026, 6, 21), QTime(12, 0)), 46194.5},
    {QDateTime(QDate(2000, 6, 21), QTime(18, 0)), 36698.75},
    {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25}, // before the epoch the time still counts forward
    {QDateTime(QDate(100, 1, 1), QTime(0, 0)), -657434.0},
};

} // namespace

TEST(AutomationDate, LocalTimesAndDatesBothWays)
{
    for (const auto &k : known) {
        EXPECT_DOUBLE_EQ(toAutomationDate(k.when).value, k.date) << k.when.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(fromAutomationDate(Date{k.date}), k.when) << k.date;
        const QDate d = k.when.date();
        const QTime t = k.when.time();
        double c = 0;
        EXPECT_EQ(vtl_date_from_parts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), &c), VTL_OK);
        EXPECT_DOUBLE_EQ(c, k.date);
        int32_t parts[6] = {};
        EXPECT_EQ(vtl_date_to_parts(k.date, &parts[0], &parts[1], &parts[2], &parts[3], &parts[4], &parts[5]), VTL_OK);
        EXPECT_EQ(QDateTime(QDate(parts[0], parts[1], parts[2]), QTime(parts[3], parts[4], parts[5])), k.when);
    }
    // 23:59:59.6 rounds up to midnight, and the carry has to run through day, month and year.
    EXPECT_EQ(fromAutomationDate(toAutomationDate(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 600)))),
              QDateTime(QDate(2027, 1, 1), QTime(0, 0))) << "to the nearest second";
}

TEST(AutomationDate, DaysThatDoNotExistAreRefused)
{
    // A default QDateTime is invalid and has no date to convert; year 10000 is just past the last
    // one accepted.
    EXPECT_TRUE(testkit::raises([] { toAutomationDate(QDateTime()); }, 0x800A0006u));
    EXPECT_TRUE(testkit::raises([] { toAutomationDate(QDateTime(QDate(10000, 1, 1), QTime(0, 0))); }, 0x800A0006u));
    EXPECT_TRUE(testkit::raises([] { fromAutomationDate(Date{1e9}); }, 0x800A0006u));
    // The 7 is a marker that must survive all four refusals: no leap day in 2026, month 13, hour
    // 24, and a year before 100.
    double date = 7;
    for (const auto &p : {std::array<int32_t, 6>{2026, 2, 29, 0, 0, 0}, std::array<int32_t, 6>{2026, 13, 1, 0, 0, 0},
                          std::array<int32_t, 6>{2026, 1, 1, 24, 0, 0}, std::array<int32_t, 6>{99, 12, 31, 0, 0, 0}})
        EXPECT_EQ(vtl_date_from_parts(p[0], p[1], p[2], p[3], p[4], p[5], &date), VTL_E_INVALIDARG) << p[0] << "-" << p[1];
    EXPECT_EQ(date, 7) << "nothing written";
    EXPECT_EQ(vtl_date_to_parts(1e9, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), VTL_E_INVALIDARG);
}
