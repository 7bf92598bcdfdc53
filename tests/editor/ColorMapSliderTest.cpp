/*
 * Tests the color map slider through mouse events, child widgets and grabbed pixels. Before each
 * test the fixture shows a slider 400 pixels wide, and its helpers turn map positions into
 * columns, so expected pixels and drag targets follow from one geometry. Drags go through press,
 * moves and release, and the five stored values are compared afterwards. Row 36 lies inside the
 * strip and on the bars, which is why most drags and color checks use it.
 */
#include "editor/ColorMapSlider.h"

#include "controls/ColorButton.h"
#include "frame/ColorValue.h"
#include "testkit/ModalDriver.h"

#include <vantorel/Object.h>

#include <QColorDialog>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

using vantorel::ColorMapSlider;

// Collects what a widget repaints.
class RepaintWatch : public QObject {
public:
    // Qt forgets a filter object when it is destroyed, so a watch on the test's stack may go
    // before the slider it watches.
    explicit RepaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    // Regions add up over several paint events; a test assigns an empty region to start anew.
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning true would swallow the event and the widget would not be painted.
        return false;
    }
};
using vantorel::ColorValue::rgb;

namespace {

// 400 pixels wide: position 0 at x 20, position 1 at x 380; the inner bars
// start at 128, 236 and 308.
class ColorMapSliderTest : public ::testing::Test {
protected:
    // The slider has its final size and is exposed before the test body runs, since grabs and
    // mouse positions depend on the layout. A failed wait stops the test here.
    void SetUp() override
    {
        slider.resize(400, 200);
        slider.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    }

    // Gives null for an unknown name, which valueText would dereference, so names must match the
    // widget's children.
    QLabel *label(const char *name) const { return slider.findChild<QLabel *>(QString::fromLatin1(name)); }
    QString valueText(int i) const { return label(qPrintable(QStringLiteral("MapValue_%1").arg(i)))->text(); }
    QImage picture() { return slider.grab().toImage(); }
    // The strip already gives whole columns, so the cast drops no fraction.
    int column(double value) const { return static_cast<int>(slider.strip().x(value)); }

    // Presses at from, moves through the given columns in the same row and releases at the last
    // one, so the release adds no movement of its own. With an empty list it is a plain click.
    void drag(QPoint from, std::initializer_list<int> xs)
    {
        QTest::mousePress(&slider, Qt::LeftButton, {}, from);
        int lastX = from.x();
        for (int x : xs) {
            QTest::mouseMove(&slider, QPoint(x, from.y()));
            lastX = x;
        }
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(lastX, from.y()));
    }

    std::vector<double> values() const
    {
        return {slider.Value(0), slider.Value(1), slider.Value(2), slider.Value(3), slider.Value(4)};
    }

    ColorMapSlider slider;
};

} // namespace

TEST_F(ColorMapSliderTest, StartsWithTheCreationMapAndItsLabels)
{
    EXPECT_EQ(values(), (std::vector<double>{0, 0.3, 0.6, 0.8, 1}));
    const char *texts[] = {" 0", " .3", " .6", " .8", " 1"};
    for (int i = 0; i < 5; ++i) {
        // The texts keep a space where a minus sign would stand and no zero before the point.
        EXPECT_EQ(valueText(i).toStdString(), texts[i]);
        EXPECT_TRUE(slider.findChild<vantorel::ColorButton *>(QStringLiteral("MapColor_%1").arg(i)));
    }
    EXPECT_EQ(label("LabelZero")->text(), "0");
    EXPECT_EQ(label("LabelOne")->text(), "1");
}

TEST_F(ColorMapSliderTest, OutOfRangeIndicesAreIgnoredAndReadAsZero)
{
    // The two ends stay fixed at 0 and 1, so indices 0 and 4 are as closed to setValue as 5 and
    // -1. Colors differ: only indices outside 0 to 4 are ignored there.
    slider.setValue(0, 0.5);
    slider.setValue(4, 0.5);
    slider.setValue(5, 0.5);
    slider.setValue(-1, 0.5);
    EXPECT_EQ(slider.Value(0), 0);
    EXPECT_EQ(slider.Value(4), 1);
    EXPECT_EQ(slider.Value(5), 0);
    EXPECT_EQ(slider.Value(-1), 0);
    EXPECT_EQ(valueText(0).toStdString(), " 0");

    slider.setColor(2, rgb(1, 2, 3));
    slider.setColor(5, rgb(9, 9, 9));
    slider.setColor(-1, rgb(9, 9, 9));
    EXPECT_EQ(slider.Color(2), rgb(1, 2, 3));
    EXPECT_EQ(slider.Color(5), 0);
    EXPECT_EQ(slider.Color(-1), 0);
    EXPECT_EQ(slider.findChild<vantorel::ColorButton *>("MapColor_2")->BackColor(), rgb(1, 2, 3))
        << "the button's face is where the color lives";
}

TEST_F(ColorMapSliderTest, ValuesAreStoredAsGivenAndTheStripSkipsReversedPairs)
{
    slider.setColor(1, rgb(255, 0, 0));
    slider.setColor(2, rgb(0, 255, 0));
    slider.setColor(3, rgb(0, 0, 255));
    slider.setColor(4, rgb(0, 0, 0));
    slider.setValue(2, 0.95);
    EXPECT_EQ(slider.Value(2), 0.95);
    EXPECT_EQ(slider.Value(3), 0.8);
    EXPECT_EQ(valueText(2).toStdString(), " .95");

    // Between 0.8 and 0.95 the strip shows entries 3 to 4 (drawn last) over
    // entries 1 to 2; entries 2 and 3 are not blended anywhere.
    const QImage image = picture();
    // Column 344 lies halfway between 308 and 380, so blue to black gives half the blue. Green
    // from entry 2 would show up here if a reversed pair were blended or drawn last.
    const int x = column(0.9);
    const QColor expected = vantorel::colormap::blend(QColor(0, 0, 255), Qt::black, column(0.8), column(1), x);
    EXPECT_EQ(image.pixelColor(x, 36), expected);
}

TEST_F(ColorMapSliderTest, PaintsStripBarsTicksOutlineAndLeaderLines)
{
    slider.setColor(0, rgb(255, 0, 0));
    slider.setColor(1, rgb(0, 0, 255));
    const QImage image = picture();
    // From x 20 (red) to x 128 (blue): at 47 the weights are 81/108 and 27/108.
    EXPECT_EQ(image.pixelColor(47, 36), QColor(191, 0, 64));
    EXPECT_EQ(image.pixelColor(47, 24), QColor(Qt::white)) << "outline";
    EXPECT_EQ(image.pixelColor(47, 49), QColor(Qt::white)) << "outline";
    // Each handle reaches 5 pixels to both sides and from row 19 to row 54; the two offset points
    // are opposite corners. The check at 128 + 6 below shows that it ends there.
    for (const int bar : {20, 128, 236, 308, 380}) {
        EXPECT_EQ(image.pixelColor(bar, 36), QColor(128, 128, 128)) << bar;
        EXPECT_EQ(image.pixelColor(bar + 5, 19), QColor(128, 128, 128)) << bar;
        EXPECT_EQ(image.pixelColor(bar - 5, 54), QColor(128, 128, 128)) << bar;
        EXPECT_EQ(image.pixelColor(bar, 58), slider.palette().color(QPalette::WindowText)) << "leader of " << bar;
    }
    EXPECT_NE(image.pixelColor(128 + 6, 36), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(65, 15), QColor(Qt::black)) << "first tick, at 20 + 360 / 8";
    EXPECT_EQ(image.pixelColor(200, 12), QColor(Qt::black)) << "middle tick";
    EXPECT_NE(image.pixelColor(66, 15), QColor(Qt::black));
    const QWidget *button = slider.findChild<QWidget *>("MapColor_1");
    EXPECT_EQ(image.pixelColor(button->geometry().center()), QColor(0, 0, 255)) << "the button's face";
}

TEST_F(ColorMapSliderTest, ResizingCentresTheLabelsAndButtonsOnSixths)
{
    slider.resize(600, 200);
    for (int i = 0; i < 5; ++i) {
        // Five centres share the width in sixths: at 600 pixels they lie at 100, 200, 300, 400 and
        // 500. Half a pixel is allowed because a widget of odd width cannot be centred exactly.
        const double cx = (i + 1) * 100.0;
        const QWidget *button = slider.findChild<QWidget *>(QStringLiteral("MapColor_%1").arg(i));
        EXPECT_NEAR(button->x() + button->width() / 2.0, cx, 0.5) << i;
        const QLabel *value = label(qPrintable(QStringLiteral("MapValue_%1").arg(i)));
        EXPECT_NEAR(value->x() + value->width() / 2.0, cx, 0.5) << i;
        EXPECT_LT(value->geometry().bottom(), button->y());
    }
    EXPECT_NEAR(label("LabelZero")->geometry().center().x(), 30, 1);
    EXPECT_NEAR(label("LabelOne")->geometry().center().x(), 570, 1);
    EXPECT_DOUBLE_EQ(slider.strip().left, 30);
    EXPECT_DOUBLE_EQ(slider.strip().span, 540);
}

TEST_F(ColorMapSliderTest, DraggingABarPushesTheOthersAndStopsAtTheEnds)
{
    // Column 350 is position (350 - 20) / 360, about 0.917 and shown as .92. Bars 2 and 3 stood at
    // 0.6 and 0.8 and are carried along when bar 1 reaches them.
    drag({128, 36}, {200, 300, 350});
    EXPECT_EQ(values(), (std::vector<double>{0, 330.0 / 360, 330.0 / 360, 330.0 / 360, 1}));
    EXPECT_EQ(valueText(1).toStdString(), " .92");
    EXPECT_EQ(valueText(3).toStdString(), " .92");

    drag({350, 36}, {399}); // bar 1, the first of the three
    EXPECT_EQ(values(), (std::vector<double>{0, 1, 1, 1, 1}));
    // Bars 1 to 3 now share column 380 with the fixed end. The lowest inner bar is taken, and
    // moving left it leaves the other two at 1.
    drag({380, 36}, {0}); // bar 1 again, to the far left
    EXPECT_EQ(values(), (std::vector<double>{0, 0, 1, 1, 1}));

    // After the release, moving no longer drags.
    QTest::mouseMove(&slider, QPoint(200, 36));
    EXPECT_EQ(slider.Value(1), 0);
}

TEST_F(ColorMapSliderTest, PressesBesideOrAboveTheBarsStartNoDrag)
{
    // Two points lie 6 pixels beside bar 1, one is a row above the handle and one is below it.
    const QPoint starts[] = {{134, 36}, {122, 36}, {128, 18}, {128, 60}};
    for (const QPoint &start : starts) {
        drag(start, {200});
        EXPECT_EQ(values(), (std::vector<double>{0, 0.3, 0.6, 0.8, 1})) << start.x() << "," << start.y();
    }
}

TEST_F(ColorMapSliderTest, CoincidingBarsPickTheLowerIndex)
{
    slider.setValue(1, 0.5);
    slider.setValue(2, 0.5);
    drag({200, 36}, {110}); // 0.25: bar 1 goes left alone
    EXPECT_EQ(values(), (std::vector<double>{0, 0.25, 0.5, 0.8, 1}));
}

TEST_F(ColorMapSliderTest, ValuesFarOutsideTheStripAreSafe)
{
    // 2e7 times 360 columns is more than a 32-bit int holds, so painting has to cope with the size
    // before it converts to pixels.
    slider.setValue(2, 2e7); // seven billion columns to the right
    EXPECT_FALSE(picture().isNull());
    // The value is stored before the label fails, as the next line shows; the exception does not
    // undo it.
    EXPECT_THROW(slider.setValue(3, 1e9), vantorel::AutomationError); // its label cannot show it
    EXPECT_EQ(slider.Value(3), 1e9);
    EXPECT_FALSE(picture().isNull());
    drag({128, 36}, {200}); // bar 1 runs up to bar 2 and the labels are shown anew
    EXPECT_EQ(values(), (std::vector<double>{0, 0.5, 2e7, 1e9, 1}));
    EXPECT_EQ(valueText(1), " .5");
}

TEST_F(ColorMapSliderTest, AColorButtonOpensTheChooserOnItsColorAndRedrawsEitherWay)
{
    slider.setColor(2, rgb(200, 100, 50));
    // Lets the repaint caused by setColor happen before the watch starts, so that it is not
    // counted as the chooser's.
    QTest::qWait(1);
    RepaintWatch watch(&slider);
    // 361 columns, from 20 to 380 with both ends included.
    const QRect stripArea(20, vantorel::colormap::TickTop, 361, vantorel::colormap::BarBottom);
    testkit::ModalDriver driver;
    driver.on("QColorDialog", [](QWidget &w) {
        EXPECT_EQ(static_cast<QColorDialog &>(w).currentColor(), QColor(200, 100, 50));
        testkit::chooseColor(w, QColor(10, 20, 30));
    });
    // The click returns only after the chooser has closed, so its handler is queued first and the
    // color can be read right after.
    QTest::mouseClick(slider.findChild<QWidget *>("MapColor_2"), Qt::LeftButton);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(slider.Color(2), rgb(10, 20, 30));
    QTest::qWait(1);
    EXPECT_TRUE(watch.painted.contains(stripArea));

    watch.painted = QRegion();
    driver.on("QColorDialog", [](QWidget &w) {
        // Red is picked but not accepted, so a color taken over while choosing would show in the
        // check below.
        static_cast<QColorDialog &>(w).setCurrentColor(Qt::red);
        testkit::cancel(w);
    });
    QTest::mouseClick(slider.findChild<QWidget *>("MapColor_2"), Qt::LeftButton);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(slider.Color(2), rgb(10, 20, 30));
    QTest::qWait(1);
    EXPECT_TRUE(watch.painted.contains(stripArea)) << "a cancelled choice still redraws the strip";
}
