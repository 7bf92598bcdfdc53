// The time-zone list and the conversion between its entries and hour offsets.
#include "render/TimeZones.h"
#include "testkit/AutomationErrors.h"

#include <vantorel/Object.h>

#include <QComboBox>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// The box is refilled for every test, so a selection left by one test never reaches the next.
class TimeZones : public ::testing::Test {
protected:
    void SetUp() override { fillTimeZones(list); }
    QComboBox list;
};

TEST_F(TimeZones, TheListHoldsTheThirtyEightEntriesInOrder)
{
    const QStringList entries = timeZoneEntries();
    ASSERT_EQ(entries.size(), 38);
    EXPECT_EQ(entries.first(), QStringLiteral("UTC-12:00"));
    // Index 14 means that fourteen entries come before UTC and 23 after it.
    EXPECT_EQ(entries.at(14), QStringLiteral("UTC"));
    EXPECT_EQ(entries.last(), QStringLiteral("UTC+13:00"));
    EXPECT_EQ(list.count(), 38);
    EXPECT_FALSE(list.isEditable());
}

TEST_F(TimeZones, OffsetsAndEntriesConvertBothWays)
{
    // The offset set and the one read back differ where rounding to quarter hours takes place. For
    // example, 5.8 hours are 23.2 quarters, which become 23 and read back as 5.75, and 0.9 is 3.6
    // quarters, which become 4 and read back as 1.
    const struct {
        double offset;
        const char *entry;
        double readBack;
    } cases[] = {
        {-12, "UTC-12:00", -12},   {-3.5, "UTC-03:30", -3.5}, {-2.5, "UTC-02:30", -2.5}, {0, "UTC", 0},
        {-0.1, "UTC", 0},          {0.1, "UTC", 0},           {0.9, "UTC+01:00", 1},    {1, "UTC+01:00", 1},
        {3.5, "UTC+03:30", 3.5},   {4.5, "UTC+04:30", 4.5},   {5.5, "UTC+05:30", 5.5},  {5.75, "UTC+05:45", 5.75},
        {5.8, "UTC+05:45", 5.75},  {6.75, "UTC+06:45", 6.75}, {9.5, "UTC+09:30", 9.5},  {10.5, "UTC+10:30", 10.5},
        {11.5, "UTC+11:30", 11.5}, {12.99, "UTC+13:00", 13},  {13, "UTC+13:00", 13},
        {5.625, "UTC+05:45", 5.75}, // halfway between quarters rounds upwards
    };
    for (const auto &c : cases) {
        setTimeZone(list, c.offset);
        EXPECT_EQ(list.currentText(), QString::fromLatin1(c.entry)) << c.offset;
        EXPECT_DOUBLE_EQ(getTimeZone(list), c.readBack) << c.offset;
    }
    // Every entry reads back as the offset that selects it.
    for (int i = 0; i < list.count(); ++i) {
        list.setCurrentIndex(i);
        const double offset = getTimeZone(list);
        setTimeZone(list, offset);
        // Comparing the index shows up two entries that read as the same offset, since one offset
        // can select only one of them.
        EXPECT_EQ(list.currentIndex(), i) << list.itemText(i).toStdString();
    }
}

TEST_F(TimeZones, AnOffsetWithoutAnEntryFailsAndKeepsTheSelection)
{
    // Start from a known entry, so that a failing call that moved the selection would be noticed.
    setTimeZone(list, 2);
    // -9.5, 5.25 and 8.75 are exact quarters inside the range that have no entry, 14 and -13 lie
    // beyond its ends, and 1e300 and NaN are no usable hour counts.
    for (const double offset : {-9.5, 5.25, 14.0, -13.0, 8.75, 1e300, std::nan("")}) {
        EXPECT_TRUE(testkit::raises([&] { setTimeZone(list, offset); }, 0x800A0000u + 380))
            << offset << ", now " << list.currentText().toStdString();
        EXPECT_EQ(list.currentText(), QStringLiteral("UTC+02:00")) << offset;
    }
}

TEST_F(TimeZones, NoSelectionReadsAsZero)
{
    // In Qt, index -1 clears the selection while the entries stay; the empty box below has nothing
    // to select at all.
    list.setCurrentIndex(-1);
    EXPECT_EQ(getTimeZone(list), 0);
    QComboBox empty;
    EXPECT_EQ(getTimeZone(empty), 0);
}

} // namespace
