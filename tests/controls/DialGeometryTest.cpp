/*
 * Checks the arithmetic behind both dials without creating a widget: values to scroll positions
 * and back, readout text, the angle of a clicked point, and the placing of the parts. Lengths are
 * in twips with y growing downwards. The elevation functions take a flag that is true for the half
 * circle, -90 to 90, and false for the quarter circle, 0 to 90.
 */
#include "controls/DialGeometry.h"

#include <vantorel/Object.h>

#include <gtest/gtest.h>

#include <limits>

using namespace vantorel::dial;

TEST(DialGeometry, ScrollPositionsRoundHalvesToEvenAndStayInRange)
{
    struct Case {
        double value;
        int azimuth;
        int elevationHalf;
        int elevationQuarter;
    };
    // Azimuth positions are value * 10 held within 0 to 3600. Elevation runs from the top down,
    // (90 - value) * 10, held within 0 to 1800 or 0 to 900: -30 gives 1200 on the half circle and
    // 900 on the quarter.
    const Case cases[] = {
        {0, 0, 900, 900},
        {123.4, 1234, 0, 0},
        {0.25, 2, 898, 898},      // 2.5 goes to 2, 897.5 to 898
        {0.35, 4, 896, 896},      // 3.5 goes to 4, 896.5 to 896
        {-30, 0, 1200, 900},      // below the quarter circle stays at the horizon
        {400, 3600, 0, 0},
        {-90, 0, 1800, 900},
        {-91, 0, 1800, 900},
        {1e12, 3600, 0, 0},       // far beyond 32 bits: still a position
        {-1e12, 0, 1800, 900},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(azimuth::scrollPositionOf(c.value), c.azimuth);
        EXPECT_EQ(elevation::scrollPositionOf(c.value, true), c.elevationHalf);
        EXPECT_EQ(elevation::scrollPositionOf(c.value, false), c.elevationQuarter);
    }
}

TEST(DialGeometry, ValuesOfScrollPositions)
{
    EXPECT_DOUBLE_EQ(azimuth::valueOf(1234), 123.4);
    EXPECT_DOUBLE_EQ(elevation::valueOf(0), 90);
    EXPECT_DOUBLE_EQ(elevation::valueOf(900), 0);
    EXPECT_DOUBLE_EQ(elevation::valueOf(1800), -90);
    // 90 - 1165 / 10 = -26.5.
    EXPECT_NEAR(elevation::valueOf(1165), -26.5, 1e-12);
}

TEST(DialGeometry, ReadoutShowsTwoDecimalsInTheClassicForm)
{
    // Trailing zeros and a zero before the point are dropped, and a space stands where a minus
    // sign would.
    const std::pair<double, const char *> cases[] = {
        {45, " 45"}, {12.5, " 12.5"}, {0.5, " .5"}, {-26.5598, "-26.56"}, {400, " 400"}, {0, " 0"}, {123.4, " 123.4"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(readoutText(value).toStdString(), text) << value;
    // This is 2^31 hundredths, one more than a signed 32-bit count can hold.
    EXPECT_THROW(readoutText(21474836.48), vantorel::AutomationError);
}

TEST(DialGeometry, AzimuthAngleIsTheCompassDirectionOfThePoint)
{
    const QPointF centre(1500, 1500);
    // Angles run clockwise from north and stay positive: up and left is 315, not -45.
    const std::pair<QPointF, double> cases[] = {
        {{1500, 1000}, 0}, {{2000, 1500}, 90}, {{1500, 2000}, 180}, {{1000, 1500}, 270},
        {{2000, 1000}, 45}, {{1000, 1000}, 315},
    };
    for (const auto &[point, angle] : cases)
        EXPECT_NEAR(azimuth::angleAt(point, centre), angle, 1e-9) << point.x() << "," << point.y();
}

TEST(DialGeometry, ElevationAngleIsLimitedToTheDialsRange)
{
    const QPointF centre(1500, 1500);
    struct Case {
        QPointF point;
        double halfCircle;
        double quarterCircle;
    };
    // The angle is measured from the level line to the left, so 500 left and 500 up is 45. The
    // point 500 right and 10 up is about 178.9 and is cut to 90; its mirror image below is cut to
    // -90, or to 0 on the quarter circle.
    const Case cases[] = {
        {{1000, 1500}, 0, 0},     // level, to the left
        {{1500, 1000}, 90, 90},   // straight up
        {{1500, 2000}, -90, 0},   // straight down
        {{1000, 1000}, 45, 45},
        {{1000, 2000}, -45, 0},
        {{2000, 1500}, 90, 90},   // level to the right: arcTan2(0, -x) is pi
        {{2000, 1490}, 90, 90},   // right and above
        {{2000, 1510}, -90, 0},   // right and below
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        EXPECT_NEAR(elevation::angleAt(c.point, centre, true), c.halfCircle, 1e-9);
        EXPECT_NEAR(elevation::angleAt(c.point, centre, false), c.quarterCircle, 1e-9);
    }
}

TEST(DialGeometry, AzimuthLayoutPutsTheCompassBelowTheScrollBar)
{
    const DialLayout l = azimuth::layout(QSizeF(3000, 3000));
    EXPECT_EQ(l.readout, QRectF(705, 60, 2295, 375));
    EXPECT_EQ(l.scrollBar, QRectF(705, 495, 2295, ScrollBarThickness));
    EXPECT_DOUBLE_EQ(l.centre.x(), 1500);
    // The compass is centred in the height left below the top 750 twips: 1875 here, with a radius
    // of 1125 - 100 = 1025.
    EXPECT_DOUBLE_EQ(l.centre.y(), (750 + 3000) * 0.5);
    EXPECT_DOUBLE_EQ(l.radius, (3000 - 750) * 0.5 - 100);
}

TEST(DialGeometry, ElevationLayoutRunsTheScrollBarDownTheRightEdge)
{
    const DialLayout half = elevation::layout(QSizeF(3000, 3000), true);
    EXPECT_EQ(half.readout, QRectF(810, 0, 2190, 375));
    EXPECT_EQ(half.scrollBar, QRectF(2744, 475, ScrollBarThickness, 2524));
    EXPECT_DOUBLE_EQ(half.centre.y(), 1687.5);
    EXPECT_DOUBLE_EQ(half.radius, 1212.5);
    // About two thirds of the spare width goes to the left of the arc: 1531.5 * 0.667 + 1212.5 is
    // about 2234.
    EXPECT_DOUBLE_EQ(half.centre.x(), (2744 - 1212.5) * 0.667 + 1212.5);

    const DialLayout quarter = elevation::layout(QSizeF(3000, 3000), false);
    // The quarter circle has its centre at the bottom, 100 twips above the edge, which allows
    // twice the radius of the half circle.
    EXPECT_DOUBLE_EQ(quarter.centre.y(), 2900);
    EXPECT_DOUBLE_EQ(quarter.radius, 2425);
    EXPECT_DOUBLE_EQ(quarter.centre.x(), (2744 - 2425) * 0.667 + 2425);

    // A narrow control: the centre stays 100 twips left of the scroll bar.
    const DialLayout narrow = elevation::layout(QSizeF(1500, 3000), true);
    // Width is the limit now: the bar starts at 1244, and the two-thirds rule would give 200 *
    // 0.667 + 1044, about 1177, which is too close to it.
    EXPECT_DOUBLE_EQ(narrow.radius, 1044);
    EXPECT_DOUBLE_EQ(narrow.centre.x(), 1144);
}
