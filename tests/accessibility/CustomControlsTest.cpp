// The component's own controls as the keyboard and a screen reader meet
// them: the dials tell their angle, the color map strip moves its markers by
// the arrows and goes from marker to marker by Tab.
#include "controls/AzimuthControl.h"
#include "editor/ColorMapSlider.h"
#include "frame/dialogs/Accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(CustomControls, TheDialAndItsScrollBarTellTheAngleInDegrees)
{
    // install comes before the first query, because Qt keeps the accessible interface it has made
    // for an object and hands out the same one again.
    Accessibility::install();
    QDialog form;
    AzimuthControl dial(&form);
    dial.setCaption(QStringLiteral("North"));
    dial.setValue(8);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&dial);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Dial);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("North"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("8°"));
    EXPECT_EQ(face->valueInterface()->currentValue().toDouble(), 8);

    // The scroll bar inside the dial counts in tenths of a degree, so 8 degrees is position 80; a
    // screen reader must be told the angle all the same.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(dial.findChild<QScrollBar *>());
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("8°")) << "not the position 80";
}

TEST(CustomControls, TheColorMapMarkersMoveByTheArrowsAndTabGoesFromOneToTheNext)
{
    Accessibility::install();
    QWidget window;
    ColorMapSlider strip(&window);
    strip.resize(strip.sizeHint());
    window.show();
    // Qt gives a widget the focus only in the active window, so the window is shown and activated
    // before the strip asks for it.
    QApplication::setActiveWindow(&window);
    strip.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(strip.hasFocus());

    // Marker 1 is the one the keys move at first. After Tab the same strip still has the focus,
    // but PageDown below must move marker 2.
    QTest::keyClick(&strip, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(strip.Value(1), 0.31);
    QTest::keyClick(&strip, Qt::Key_Tab);
    EXPECT_TRUE(strip.hasFocus());
    EXPECT_EQ(strip.focusedMarker(), 2);
    QTest::keyClick(&strip, Qt::Key_PageDown);
    EXPECT_DOUBLE_EQ(strip.Value(2), 0.5);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&strip);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("2: .5"));

    // The strip uses Tab itself while another marker follows; from marker 2, two more are enough
    // to get out.
    QTest::keyClick(&strip, Qt::Key_Tab);
    QTest::keyClick(&strip, Qt::Key_Tab);
    EXPECT_FALSE(strip.hasFocus()) << "Tab leaves after the last marker";
}

} // namespace
