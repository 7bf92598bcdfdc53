/*
 * Drives the compass dial by setter, mouse, scroll bar and typed text, and checks that each way
 * ends in the same Value, the matching scroll position and one Change signal. The fixture shows a
 * fresh control for each test and records its Change signals; tests empty that record before the
 * step they measure. Painting is checked on a grabbed picture, at points taken from the control's
 * own layout in twips and turned into pixels.
 */
#include "DialTestSupport.h"

#include "controls/AzimuthControl.h"

#include <vantorel/Object.h>

#include <QLabel>
#include <QSignalSpy>
#include <QStyleOptionSlider>

using namespace dialtest;

const int32_t ButtonFace = vantorel::ColorValue::system(vantorel::ColorValue::ButtonFace);
using vantorel::AzimuthControl;

namespace {

// 202 x 200 pixels puts the compass centre on a whole pixel: (101, 125).
class AzimuthControlTest : public ::testing::Test {
protected:
    void SetUp() override { show(control, 202, 200); }

    // The layout is in twips, 15 to a pixel: a width of 202 pixels is 3030 twips, whose half,
    // 1515, is pixel 101 exactly. Click offsets from here therefore give exact angles.
    QPoint centrePixel() const { return pixelOf(control.dialLayout().centre); }
    // Gives the pixel at a fraction of the way from the centre to the pointer's tip for value; 0.9
    // stays just short of the tip, where a pointer of another direction is well away.
    QPoint pointerPixel(double value, double fraction) const
    {
        const auto layout = control.dialLayout();
        return pixelOf(towards(layout.centre, vantorel::dial::azimuth::pointerEnd(layout, value), fraction));
    }
    QLineEdit *azimuthReadout() const { return readout(control, "AzimuthReadout"); }

    AzimuthControl control;
    // Must be declared after control, because members are built in that order and the spy connects
    // to it.
    QSignalSpy changes{&control, &AzimuthControl::Change};
};

} // namespace

TEST_F(AzimuthControlTest, StartsAtZeroWithItsNamedChildren)
{
    EXPECT_EQ(control.Value(), 0);
    // The leading space holds the place of a minus sign.
    EXPECT_EQ(azimuthReadout()->text(), " 0");
    EXPECT_EQ(scrollBar(control)->value(), 0);
    // The bar counts tenths of a degree, so 3600 is a full turn.
    EXPECT_EQ(scrollBar(control)->maximum(), 3600);
    EXPECT_EQ(scrollBar(control)->orientation(), Qt::Horizontal);
    EXPECT_EQ(control.findChild<QLabel *>("AzimuthCaption")->text(), "Azimuth");
    EXPECT_EQ(control.property("Caption").toString(), "Azimuth");
    EXPECT_EQ(control.FormatString(), "##0.00");
    // Colours have blue in the high byte and red in the low one: 0xFF0000 is blue, as the painting
    // tests confirm.
    EXPECT_EQ(control.PointerColor(), 0xFF0000);
    EXPECT_EQ(control.ForeColor(), 0);
    EXPECT_EQ(control.BackColor(), ButtonFace);
    EXPECT_EQ(control.PointerWidth(), 4);
}

TEST_F(AzimuthControlTest, AFullTurnMoreIsKeptButDrawnAsTheSameDirection)
{
    control.setValue(400);
    EXPECT_EQ(control.Value(), 400);
    EXPECT_EQ(azimuthReadout()->text(), " 400");
    // The bar stops at its end while Value stays 400; the pointer is drawn at 400 - 360 = 40
    // degrees. Moving the bar from the setter must not raise a second Change.
    EXPECT_EQ(scrollBar(control)->value(), 3600);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toDouble(), 400);

    const QImage image = picture(control);
    EXPECT_TRUE(paintedNear(image, pointerPixel(40, 0.9), Blue));
    EXPECT_FALSE(paintedNear(image, pointerPixel(0, 0.9), Blue));
}

TEST_F(AzimuthControlTest, EveryAssignmentRaisesChangeEvenOfTheSameValue)
{
    control.setValue(12.5);
    control.setValue(12.5);
    control.setProperty("Value", 12.5);
    ASSERT_EQ(changes.count(), 3);
    for (const auto &change : changes)
        EXPECT_EQ(change.at(0).toDouble(), 12.5);
    EXPECT_EQ(azimuthReadout()->text(), " 12.5");
    EXPECT_EQ(scrollBar(control)->value(), 125);
}

TEST_F(AzimuthControlTest, ReleasingTheMouseOnTheCompassPicksItsDirection)
{
    // Pixel y grows downwards, so {0, -40} lies north of the centre and angles run clockwise from
    // there.
    const std::pair<QPoint, double> clicks[] = {
        {{0, -40}, 0}, {{40, 0}, 90}, {{0, 40}, 180}, {{-40, 0}, 270}, {{30, -30}, 45},
    };
    for (const auto &[offset, angle] : clicks) {
        SCOPED_TRACE(angle);
        changes.clear();
        const QPoint at = centrePixel() + offset;
        QTest::mousePress(&control, Qt::LeftButton, {}, at);
        QTest::mouseMove(&control, at + QPoint(3, 3));
        EXPECT_EQ(changes.count(), 0) << "press and move do nothing";
        QTest::mouseRelease(&control, Qt::LeftButton, {}, at);
        ASSERT_EQ(changes.count(), 1);
        EXPECT_NEAR(control.Value(), angle, 1e-9);
    }
    changes.clear();
    QTest::mouseClick(&control, Qt::RightButton, {}, centrePixel() + QPoint(0, 40));
    EXPECT_NEAR(control.Value(), 180, 1e-9) << "any button";
}

TEST_F(AzimuthControlTest, AClickOnTheCaptionIsNotAClickOnTheCompass)
{
    // A value other than 0 makes an unwanted pick visible, and the Change from this assignment is
    // then dropped from the record.
    control.setValue(10);
    changes.clear();
    const QLabel *caption = control.findChild<QLabel *>("AzimuthCaption");
    QTest::mouseClick(&control, Qt::LeftButton, {}, caption->geometry().center());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(control.Value(), 10);
}

TEST_F(AzimuthControlTest, OnlyTheFinalScrollPositionCounts)
{
    QScrollBar *bar = scrollBar(control);
    bar->setValue(1234);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_DOUBLE_EQ(changes.at(0).at(0).toDouble(), 123.4);
    EXPECT_DOUBLE_EQ(control.Value(), 123.4);
    EXPECT_EQ(azimuthReadout()->text(), " 123.4");

    // Dragging the thumb: nothing while it moves, one Change where it is let go.
    changes.clear();
    // QScrollBar::initStyleOption is protected, so the option is filled by hand. The style needs
    // the range, page step and position to tell where the thumb lies; a press beside the thumb
    // would page instead of starting a drag.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QPoint thumb =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    for (int dx = 5; dx <= 30; dx += 5)
        QTest::mouseMove(bar, thumb + QPoint(dx, 0));
    EXPECT_EQ(changes.count(), 0);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(30, 0));
    ASSERT_EQ(changes.count(), 1);
    // How far 30 pixels move the bar depends on the style and the bar's length, so only the
    // direction is checked, and that Value is a tenth of the position.
    EXPECT_GT(bar->value(), 1234);
    EXPECT_DOUBLE_EQ(control.Value(), bar->value() / 10.0);

    // The arrow keys step by one degree, the right way round.
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Right, 10}, {Qt::Key_Left, -10}};
    // One key press moves the bar 10 positions, which is 10 tenths of a degree.
    for (const auto &[key, step] : keys) {
        changes.clear();
        const int before = bar->value();
        QTest::keyClick(bar, key);
        EXPECT_EQ(bar->value(), before + step) << key;
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST_F(AzimuthControlTest, TypingSetsTheValueKeystrokeByKeystroke)
{
    QLineEdit *edit = azimuthReadout();
    edit->clear();
    // Clearing the text is itself a change that the handler sees, so the record is emptied after
    // it.
    changes.clear();
    QTest::keyClicks(edit, "45");
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).toDouble(), 4);
    EXPECT_EQ(changes.at(1).at(0).toDouble(), 45);
    EXPECT_EQ(control.Value(), 45);
    EXPECT_EQ(scrollBar(control)->value(), 450);
    EXPECT_EQ(edit->text(), "45") << "the typed text is left as it is";

    // Text that is no number counts as 0, and numbers outside 0 to 360 are kept as typed. 1e12 is
    // accepted here although setValue refuses 3e7, since typed text is not formatted back into the
    // readout.
    const std::pair<const char *, double> texts[] = {{"abc", 0}, {"1e12", 1e12}, {"-5", -5}};
    for (const auto &[text, value] : texts) {
        edit->setText(QString::fromLatin1(text)); // the handler runs for the program's changes too
        EXPECT_EQ(control.Value(), value) << text;
    }
    // The last text was -5, which the bar shows as its lowest position.
    EXPECT_EQ(scrollBar(control)->value(), 0);
    edit->setText("1e12");
    EXPECT_EQ(scrollBar(control)->value(), 3600);
}

TEST_F(AzimuthControlTest, ARefusedValueLeavesTheControlWorking)
{
    // The readout cannot show it; the error reaches the caller, the value is
    // kept, and the control still answers the user afterwards.
    EXPECT_THROW(control.setValue(3e7), vantorel::AutomationError);
    // The value is stored before the readout text fails, so it stays in place after the exception.
    EXPECT_EQ(control.Value(), 3e7);
    changes.clear();
    QTest::keyClicks(azimuthReadout(), "1");
    EXPECT_EQ(changes.count(), 1);
    scrollBar(control)->setValue(100);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(control.Value(), 10);
}

TEST_F(AzimuthControlTest, FormatStringChangesNeitherReadoutNorDrawing)
{
    control.setValue(12.346);
    const QImage before = picture(control);
    control.setFormatString("0.0000");
    // 12.346 is still rounded to two decimals; the format string is only stored.
    EXPECT_EQ(azimuthReadout()->text(), " 12.35");
    EXPECT_EQ(picture(control), before);
}

TEST_F(AzimuthControlTest, PaintsNorthMarkPointerAndBackground)
{
    control.setValue(90);
    control.setPointerColor(0x00FF00); // green
    control.setPointerWidth(6);
    control.setBackColor(0x0000FF); // red
    const QImage image = picture(control);
    const auto layout = control.dialLayout();
    // Half the radius straight up lies on the north mark, clear of the pointer, which points east
    // at 90.
    const QPoint north = pixelOf(layout.centre - QPointF(0, layout.radius * 0.5));
    EXPECT_TRUE(paintedNear(image, north, Black));
    EXPECT_TRUE(paintedNear(image, pointerPixel(90, 0.9), QColor(0, 255, 0)));
    // The exact pixel is tested, because paintedNear would accept a thinner line as well.
    EXPECT_EQ(image.pixelColor(pointerPixel(90, 0.9) + QPoint(0, 3)), QColor(0, 255, 0)) << "6 pixels wide";
    // The bottom left corner lies outside the compass, so only the background colour can be there.
    EXPECT_EQ(image.pixelColor(1, image.height() - 2), QColor(255, 0, 0));
    const QLabel *caption = control.findChild<QLabel *>("AzimuthCaption");
    EXPECT_EQ(image.pixelColor(caption->geometry().bottomRight() - QPoint(1, 1)), QColor(255, 0, 0));

    control.setForeColor(0xFF0000); // blue
    EXPECT_TRUE(paintedNear(picture(control), north, Blue));
    EXPECT_EQ(azimuthReadout()->palette().color(QPalette::Text), Blue);
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), Blue);
}

TEST_F(AzimuthControlTest, ALongerCaptionMovesTheReadoutRight)
{
    const int before = azimuthReadout()->x();
    control.setCaption("Orientation of North");
    EXPECT_EQ(control.Caption(), "Orientation of North");
    EXPECT_GT(azimuthReadout()->x(), before);
    // QRect::right() is x + width - 1, so the readout reaches the control's last pixel column.
    EXPECT_EQ(azimuthReadout()->geometry().right(), control.width() - 1);
    EXPECT_EQ(scrollBar(control)->x(), azimuthReadout()->x());
}

// Uses its own control, since it needs other sizes than the fixture's; grabbing a picture works
// without showing the widget.
TEST(AzimuthControl, TooSmallForACompassOrAPenStillPaints)
{
    AzimuthControl control;
    // 30 pixels are 450 twips, less than the 750 that the layout keeps above the compass, so no
    // room is left for a circle.
    control.resize(40, 30);
    control.setValue(90);
    EXPECT_FALSE(picture(control).isNull());

    control.resize(202, 200);
    control.setPointerWidth(-3);
    // The negative width is kept as given; only the drawing replaces it.
    EXPECT_EQ(control.PointerWidth(), -3);
    const auto layout = control.dialLayout();
    const QPoint end = pixelOf(towards(layout.centre, vantorel::dial::azimuth::pointerEnd(layout, 90), 0.9));
    EXPECT_TRUE(paintedNear(picture(control), end, Blue)) << "drawn one pixel wide";
}
