// The color chooser over Qt's color dialog.
#include "frame/ColorDlg.h"
#include "testkit/ModalDriver.h"

#include <QColorDialog>

#include <gtest/gtest.h>

namespace {

using vantorel::ColorDlg;

TEST(ColorDlg, AcceptingSetsTheColorAndCancellingLeavesIt)
{
    testkit::ModalDriver driver;
    // Cast aside the usual web order: the value is stored blue first, so reading it as red, green,
    // blue would open the dialog on the wrong color.
    int32_t color = 0x336699; // blue 0x33, green 0x66, red 0x99
    driver.on(QStringLiteral("QColorDialog"), [](QWidget &w) {
        EXPECT_EQ(static_cast<QColorDialog &>(w).currentColor(), QColor(0x99, 0x66, 0x33)) << "opens on the given color";
        testkit::chooseColor(w, QColor(10, 20, 30));
    });
    ASSERT_TRUE(ColorDlg().Show(color));
    // The red value takes the low byte: 10 + 5120 + 1966080 = 1971210, or 0x1E140A.
    EXPECT_EQ(color, 10 + 256 * 20 + 65536 * 30);

    driver.on(QStringLiteral("QColorDialog"), [](QWidget &w) {
        // Picks another color before cancelling; with the color left alone, a Show that wrote it
        // back on cancel would go unnoticed.
        static_cast<QColorDialog &>(w).setCurrentColor(Qt::red);
        testkit::cancel(w);
    });
    EXPECT_FALSE(ColorDlg().Show(color));
    EXPECT_EQ(color, 10 + 256 * 20 + 65536 * 30);
}

TEST(ColorDlg, CustomColorsAreSharedByEveryChooser)
{
    EXPECT_EQ(ColorDlg::customColors()[3], 0) << "black until the user adds one";
    testkit::ModalDriver driver;
    driver.on(QStringLiteral("QColorDialog"), [](QWidget &w) {
        EXPECT_EQ(QColorDialog::customColor(3), QColor(Qt::black));
        QColorDialog::setCustomColor(3, QColor(1, 2, 3)); // as "Add to Custom Colors" does
        testkit::cancel(w);
    });
    int32_t color = 0;
    // The run is cancelled, yet the custom color added during it must still be recorded.
    ColorDlg().Show(color);
    EXPECT_EQ(ColorDlg::customColors()[3], 1 + 256 * 2 + 65536 * 3);

    // Overwrites entry 3, so the next run passes only if Show loads its own record into Qt's table
    // before opening.
    QColorDialog::setCustomColor(3, Qt::white); // Qt's table is not the record
    driver.on(QStringLiteral("QColorDialog"), [](QWidget &w) {
        EXPECT_EQ(QColorDialog::customColor(3), QColor(1, 2, 3)) << "a later chooser shows the added color";
        testkit::cancel(w);
    });
    ColorDlg().Show(color);
}

} // namespace
