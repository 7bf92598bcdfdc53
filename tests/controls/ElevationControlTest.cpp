/*
 * Drives an elevation dial through its setter, text readout, scroll bar, keys and mouse clicks,
 * then checks the other inputs, the Change signal and the painted picture. The bar counts tenths
 * of a degree downward from straight up, so a position is 900 - 10 * angle. The quarter circle
 * covers 0 to 90 degrees on a bar of 0 to 900; PlusMinus widens this to -90 to 90 on a bar of 0 to
 * 1800. Each test gets its own shown control, and the pixel helpers read the control's current
 * layout, so they follow a change of range.
 */
#include "DialTestSupport.h"

#include "controls/ElevationControl.h"

#include <QLabel>
#include <QSignalSpy>

using namespace dialtest;
using vantorel::ElevationControl;

namespace {

// 202 x 201 pixels puts the half circle's centre on a whole pixel row.
class ElevationControlTest : public ::testing::Test {
protected:
    void SetUp() override { show(control, 202, 201); }

    QPoint centrePixel() const { return pixelOf(control.dialLayout().centre); }
    // Works out the expected place from the layout and the given angle, not from the control's own
    // value, so a wrongly stored value cannot hide a wrongly drawn pointer. A small fraction stays
    // near the centre, 0.9 lies close to the pointer's end.
    QPoint pointerPixel(double value, double fraction) const
    {
        const auto layout = control.dialLayout();
        return pixelOf(towards(layout.centre, vantorel::dial::elevation::pointerEnd(layout, value), fraction));
    }
    QLineEdit *elevationReadout() const { return readout(control, "ElevationReadout"); }

    ElevationControl control;
    // Declared after the control because members are built in declaration order: the spy needs a
    // finished object to connect to, and it goes away first.
    QSignalSpy changes{&control, &ElevationControl::Change};
};

} // namespace

// At 0 degrees the bar stands at 900 - 10 * 0 = 900, which is its maximum and so its lower end.
TEST_F(ElevationControlTest, StartsOnTheQuarterCircleAtTheHorizon)
{
    EXPECT_EQ(control.Value(), 0);
    EXPECT_FALSE(control.PlusMinus());
    // The space stands where a minus sign would, as in "-30" and " 45" further down.
    EXPECT_EQ(elevationReadout()->text(), " 0");
    EXPECT_EQ(scrollBar(control)->value(), 900);
    EXPECT_EQ(scrollBar(control)->maximum(), 900);
    EXPECT_EQ(scrollBar(control)->orientation(), Qt::Vertical);
    EXPECT_EQ(control.findChild<QLabel *>("Label1")->text(), "Elevation");
    EXPECT_EQ(control.FormatString(), "#0.00");
}

TEST_F(ElevationControlTest, TextThatIsNotANumberMeansStraightUp)
{
    // Emptied first so that the typed letter is the whole text. Emptying changes the text too and
    // may raise Change, so the spy is reset only afterwards.
    elevationReadout()->clear();
    changes.clear();
    QTest::keyClicks(elevationReadout(), "x");
    EXPECT_EQ(control.Value(), 90);
    EXPECT_EQ(scrollBar(control)->value(), 0);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toDouble(), 90);
}

TEST_F(ElevationControlTest, BelowTheQuarterCircleIsKeptAndDrawnBelowTheHorizon)
{
    control.setValue(-30);
    EXPECT_EQ(control.Value(), -30);
    EXPECT_EQ(elevationReadout()->text(), "-30");
    // -30 would need position 900 + 300 = 1200. The bar stops at its maximum of 900, yet value and
    // readout keep -30.
    EXPECT_EQ(scrollBar(control)->value(), 900);
    // The quarter circle's centre is near the bottom: the pointer soon leaves
    // the control.
    const QPoint inner = pointerPixel(-30, 0.05);
    EXPECT_GT(inner.y(), centrePixel().y());
    EXPECT_TRUE(paintedNear(picture(control), inner, Blue));
}

TEST_F(ElevationControlTest, TheKeysRunAlongTheBarFromTheTop)
{
    control.setPlusMinus(true);
    // The order matters, as each key starts where the last one left the bar: 900 + 10 = 910, back
    // to 900, then a page of 50 up to 850. That is (900 - 850) / 10 = 5 degrees.
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Down, 910}, {Qt::Key_Up, 900}, {Qt::Key_PageUp, 850}};
    for (const auto &[key, position] : keys) {
        QTest::keyClick(scrollBar(control), key);
        EXPECT_EQ(scrollBar(control)->value(), position) << key;
    }
    EXPECT_NEAR(control.Value(), 5, 1e-12);
}

TEST_F(ElevationControlTest, PlusMinusChangesTheRangeButDoesNotShowTheValueAnew)
{
    control.setValue(45);
    changes.clear();
    // 45 degrees is position 450 in both ranges, so widening the range leaves the bar where it is
    // and no Change is raised.
    control.setPlusMinus(true);
    EXPECT_EQ(scrollBar(control)->minimum(), 0);
    EXPECT_EQ(scrollBar(control)->maximum(), 1800);
    EXPECT_EQ(scrollBar(control)->value(), 450);
    EXPECT_EQ(elevationReadout()->text(), " 45");
    EXPECT_EQ(changes.count(), 0);

    control.setValue(-26.56);
    // 900 + 265.6 = 1165.6, rounded to 1166. The rounding stays in the bar: the readout still
    // shows both decimals.
    EXPECT_EQ(scrollBar(control)->value(), 1166);
    EXPECT_EQ(elevationReadout()->text(), "-26.56");
    control.setPlusMinus(false);
    EXPECT_EQ(scrollBar(control)->maximum(), 900);
}

TEST_F(ElevationControlTest, ScrollPositionsCountFromTheTop)
{
    control.setPlusMinus(true);
    // The way back from bar to value: (900 - 1165) / 10 = -26.5. Through the bar a value comes in
    // whole tenths, unlike one given to setValue.
    scrollBar(control)->setValue(1165);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_NEAR(control.Value(), -26.5, 1e-12);
    EXPECT_EQ(elevationReadout()->text(), "-26.5");
    scrollBar(control)->setValue(0);
    EXPECT_NEAR(control.Value(), 90, 1e-12);
}

TEST_F(ElevationControlTest, ClicksPickAnglesLimitedToTheDial)
{
    // Offsets are pixels from the centre with y growing downward, so {30, 20} is to the right and
    // below. The dial opens to the left: clicks to its right end at 90 or -90 in the half circle,
    // and the quarter circle turns anything below the horizon into 0.
    struct Click {
        QPoint offset;
        double halfCircle;
        double quarterCircle;
    };
    // On the centre's row exactly; the quarter circle's centre is not on a
    // whole pixel, so its rows are clicked clearly above or below.
    const Click clicks[] = {
        {{-40, 0}, 0, 0},
        {{30, 0}, 90, 90},     // right of the centre: arcTan2(0, negative) is pi
        {{30, -20}, 90, 90},
        {{30, 20}, -90, 0},
        {{-40, 40}, -45, 0},
    };
    for (const bool plusMinus : {true, false}) {
        control.setPlusMinus(plusMinus);
        for (const Click &click : clicks) {
            if (!plusMinus && click.offset.y() == 0)
                continue;
            SCOPED_TRACE(testing::Message() << plusMinus << " " << click.offset.x() << "," << click.offset.y());
            // Cleared inside the loop because switching to the quarter circle after the click at
            // -45 moves the bar and raises a Change of its own.
            changes.clear();
            QTest::mouseClick(&control, Qt::LeftButton, {}, centrePixel() + click.offset);
            // Two neighbouring clicks both give 90, so a click raises one Change even when the
            // angle stays the same.
            ASSERT_EQ(changes.count(), 1);
            const double expected = plusMinus ? click.halfCircle : click.quarterCircle;
            // Only -45 comes from a slanting offset that is not limited. The centre is rounded to
            // a pixel, and at 57 pixels' distance one pixel is about 1 degree. The other angles
            // are limits or lie on the centre's row.
            EXPECT_NEAR(control.Value(), expected, expected == -45 ? 1.5 : 1e-9);
        }
    }
}

TEST_F(ElevationControlTest, PaintsTheHalfOrTheQuarterCircle)
{
    // A lambda rather than a stored point, since the centre moves when the range changes and the
    // point is needed in both.
    const auto below = [this] { return pixelOf(control.dialLayout().centre + QPointF(0, 75)); };
    control.setPlusMinus(true);
    control.setValue(-26.56);
    QImage image = picture(control);
    EXPECT_TRUE(paintedNear(image, below(), Black)) << "the vertical diameter";
    EXPECT_TRUE(paintedNear(image, pointerPixel(-26.56, 0.9), Blue));
    const auto layout = control.dialLayout();
    EXPECT_TRUE(paintedNear(image, pixelOf(layout.centre - QPointF(layout.radius * 0.5, 0)), Black)) << "horizon";

    control.setPlusMinus(false);
    control.setValue(60);
    // The image is a snapshot, so it has to be taken again after the range and value change.
    image = picture(control);
    EXPECT_FALSE(paintedNear(image, below(), Black)) << "only the upper radius";
    EXPECT_TRUE(paintedNear(image, pointerPixel(60, 0.9), Blue));
}

// Here the bar stands at 1200 before the range shrinks, so it really moves to 900 and reports (900
// - 900) / 10 = 0. In BelowTheQuarterCircleIsKeptAndDrawnBelowTheHorizon it is at 900 already,
// nothing moves, and -30 survives.
TEST_F(ElevationControlTest, LeavingTheHalfCircleBelowTheHorizonKeepsTheInputsTogether)
{
    // The quarter circle's bar cannot stand below the horizon: it moves to
    // 900 itself, and that move is handled like any other, so readout, bar
    // and dial go on showing one value.
    control.setPlusMinus(true);
    control.setValue(-30);
    changes.clear();
    control.setPlusMinus(false);
    EXPECT_EQ(scrollBar(control)->value(), 900);
    EXPECT_EQ(control.Value(), 0);
    EXPECT_EQ(elevationReadout()->text(), " 0");
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toDouble(), 0);
}
