/*
 * Checks the strip's arithmetic without a widget: positions to columns and back, the bar under a
 * press, the push of a dragged bar and the blend of two colors. The shared strip is 400 pixels
 * wide with a twentieth of the width as margin on each side, so position p falls on column 20 +
 * 360p.
 */
#include "editor/ColorMapStrip.h"

#include <gtest/gtest.h>

using namespace vantorel::colormap;

namespace {

// 400 pixels wide: position 0 at x 20, position 1 at x 380.
const Strip strip = Strip::ofWidth(400);

} // namespace

TEST(ColorMapStrip, PositionsAreWholeColumnsWithHalvesToEven)
{
    EXPECT_DOUBLE_EQ(strip.left, 20);
    EXPECT_DOUBLE_EQ(strip.span, 360);
    EXPECT_EQ(strip.x(0.3), 128);
    const Strip narrow = Strip::ofWidth(100); // from 5, 90 long
    EXPECT_EQ(narrow.x(0.25), 28);            // 27.5
    EXPECT_EQ(narrow.x(0.75), 72);            // 72.5
    EXPECT_EQ(narrow.tickX(1), 16);           // 16.25
    EXPECT_EQ(narrow.tickX(4), 50);
    EXPECT_DOUBLE_EQ(strip.valueAt(-50), 0);
    EXPECT_DOUBLE_EQ(strip.valueAt(200), 0.5);
    EXPECT_DOUBLE_EQ(strip.valueAt(999), 1);
}

// The last argument is the bar picked so far. Beside the bars the answer is NoBar, but above or
// below the band the argument comes back unchanged; 7 is no bar's index, which makes that visible.
TEST(ColorMapStrip, APressPicksAnInnerBarWithinFivePixels)
{
    const Values values{0, 0.3, 0.6, 0.8, 1}; // inner bars at 128, 236, 308
    struct Case {
        QPointF point;
        int picked;
    };
    const Case cases[] = {
        {{128, 30}, 1},  {{133, 30}, 1},  {{123, 19}, 1},  {{236, 54}, 2}, {{308, 40}, 3},
        {{134, 30}, NoBar},   // 6 pixels beside
        {{20, 30}, NoBar},    // the end bars are never picked
        {{380, 30}, NoBar},
        {{128, 18}, 7},       // above the band: left as it was
        {{128, 55}, 7},       // below it
    };
    for (const Case &c : cases)
        EXPECT_EQ(barAt(values, strip, c.point, 7), c.picked) << c.point.x() << "," << c.point.y();

    const Values together{0, 0.5, 0.5, 0.5, 1};
    EXPECT_EQ(barAt(together, strip, {200, 30}, NoBar), 1) << "the lower index first";
}

TEST(ColorMapStrip, ADraggedBarPushesTheBarsItPassesAndStopsAtTheEnds)
{
    struct Case {
        int bar;
        double to;
        Values expected;
    };
    const Case cases[] = {
        {1, 0.9, {0, 0.9, 0.9, 0.9, 1}},
        {3, 0.1, {0, 0.1, 0.1, 0.1, 1}},
        {2, 0.7, {0, 0.3, 0.7, 0.8, 1}},
        {2, 0.85, {0, 0.3, 0.85, 0.85, 1}},
        {2, 0.2, {0, 0.2, 0.2, 0.8, 1}},
        {1, 1.7, {0, 1, 1, 1, 1}},
        {3, -0.4, {0, 0, 0, 0, 1}},
    };
    for (const Case &c : cases) {
        // dragBar changes the values in place, so each case starts from a fresh map.
        Values values{0, 0.3, 0.6, 0.8, 1};
        dragBar(values, c.bar, c.to);
        EXPECT_EQ(values, c.expected) << c.bar << " to " << c.to;
    }
}

TEST(ColorMapStrip, ColorsBetweenEntriesAreWeightedByNearness)
{
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    EXPECT_EQ(blend(red, blue, 10, 20, 10), red);
    EXPECT_EQ(blend(red, blue, 10, 20, 20), blue);
    EXPECT_EQ(blend(red, blue, 10, 20, 15), QColor(128, 0, 128)); // 127.5 to the even 128
    EXPECT_EQ(blend(QColor(1, 3, 5), QColor(2, 4, 6), 0, 2, 1), QColor(2, 4, 6)); // 1.5, 3.5, 5.5
    // One column of four: red 255 * 3/4 = 191.25 and blue 255 / 4 = 63.75, rounded to 191 and 64.
    EXPECT_EQ(blend(red, blue, 0, 4, 1), QColor(191, 0, 64));
}
