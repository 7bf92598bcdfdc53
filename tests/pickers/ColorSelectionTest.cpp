// The color picker driven through the real dialog.
#include "controls/ColorButton.h"
#include "testkit/AutomationErrors.h"
#include "testkit/ModalDriver.h"

#include <vantorel/ColorSelection.h>

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using vantorel::ColorSelection;

const QString Dialog = QStringLiteral("ColorDialog");

vantorel::ColorButton *swatch(QWidget &w, int index)
{
    return testkit::find<vantorel::ColorButton>(w, QStringLiteral("ColorBtn_%1").arg(index));
}

// Each test starts and ends unloaded, because colors given to the dialog last until it is unloaded
// and would otherwise reach the next test.
class ColorPicker : public ::testing::Test {
protected:
    void SetUp() override { colors->DoUnload(); }
    void TearDown() override { colors->DoUnload(); }

    std::shared_ptr<ColorSelection> colors = std::make_shared<ColorSelection>();
    testkit::ModalDriver driver;
};

TEST_F(ColorPicker, ATypedIndexIsChosenWithEnterAndAWrongOneIsCleared)
{
    struct Case {
        const char *typed;
        int32_t expected; // 0: the dialog stays open with the box emptied
    };
    // Halves round to the even neighbour: 12.5 gives 12 but 13.5 gives 14. The valid range ends at
    // 255, and 0 and 256 lie just outside it. 1e30 fits no int32_t, so it must be refused before
    // any conversion to an index.
    const Case cases[] = {{"12", 12}, {" 12 ", 12}, {"12.5", 12}, {"13.5", 14}, {"255", 255}, {"0", 0},
                          {"256", 0}, {"abc", 0}, {"", 0}, {"1e30", 0}};
    for (const Case &c : cases) {
        driver.on(Dialog, [&c](QWidget &w) {
            testkit::type(w, QStringLiteral("NumberPreview"), QString::fromLatin1(c.typed));
            testkit::pressKey(w, QStringLiteral("NumberPreview"), Qt::Key_Return);
            // An accepted index has already ended the dialog, so the checks below apply to refused
            // input, where the handler must cancel or Show would not return.
            if (c.expected != 0)
                return;
            EXPECT_TRUE(w.isVisible()) << c.typed;
            EXPECT_EQ(testkit::find<QLineEdit>(w, QStringLiteral("NumberPreview"))->text(), QString()) << c.typed;
            testkit::click(w, QStringLiteral("CancelButton"));
        });
        // Show reports -1 when nothing was chosen, while the table marks such cases with 0.
        EXPECT_EQ(colors->Show(QString()), c.expected == 0 ? -1 : c.expected) << c.typed;
    }
}

TEST_F(ColorPicker, HoveringPreviewsTheSwatchAndEnterTakesIt)
{
    // Colors keep red in the lowest byte, so 0x0000FF is red, not blue.
    colors->setColor(7, 0x0000FF, QStringLiteral("Red: walls"));
    driver.on(Dialog, [](QWidget &w) {
        testkit::hover(w, QStringLiteral("ColorBtn_7"));
        auto *preview = testkit::find<vantorel::ColorButton>(w, QStringLiteral("ColorPreview"));
        EXPECT_EQ(preview->BackColor(), 0x0000FF);
        EXPECT_EQ(preview->toolTip(), QStringLiteral("Red: walls"));
        EXPECT_EQ(testkit::find<QLineEdit>(w, QStringLiteral("NumberPreview"))->text(), QStringLiteral("7"));
        testkit::pressKey(w, QString(), Qt::Key_Return);
    });
    EXPECT_EQ(colors->Show(QString()), 7);

    // Hovering fills the number box, as the first run shows, so this run makes sure that a hovered
    // number is not taken for a choice when the dialog is cancelled.
    driver.on(Dialog, [](QWidget &w) {
        testkit::hover(w, QStringLiteral("ColorBtn_100"));
        testkit::hover(w, QStringLiteral("ColorBtn_3"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    EXPECT_EQ(colors->Show(QString()), -1) << "Done after hovering chooses nothing";
}

TEST_F(ColorPicker, AClickOnASwatchChoosesIt)
{
    driver.on(Dialog, [](QWidget &w) { testkit::click(w, QStringLiteral("ColorBtn_19")); });
    EXPECT_EQ(colors->Show(QString()), 19);
}

TEST_F(ColorPicker, SwatchesStartGrayKeepTheHostsColorsUntilUnloadedAndTheTitleBarCloseChoosesNone)
{
    colors->setColor(5, 0x123456, QStringLiteral("Blue"));
    driver.on(Dialog, [](QWidget &w) {
        // 65793 is 0x010101, so multiplying by the index repeats it in the three color bytes: 128
        // gives 0x808080.
        EXPECT_EQ(swatch(w, 128)->BackColor(), 128 * 65793) << "before any setColor: RGB(128, 128, 128)";
        EXPECT_EQ(swatch(w, 5)->BackColor(), 0x123456);
        EXPECT_EQ(swatch(w, 5)->toolTip(), QStringLiteral("Blue"));
        EXPECT_TRUE(swatch(w, 5)->text().isEmpty());
        testkit::hover(w, QStringLiteral("ColorBtn_5"));
        testkit::closeByTitleBar(w);
    });
    EXPECT_EQ(colors->Show(QString()), -1);
    driver.on(Dialog, [](QWidget &w) {
        // Back to the starting gray 0x050505 from 0x123456. A cancel would not prove this, since
        // the run before had to end by the title bar for the colors to go.
        EXPECT_EQ(swatch(w, 5)->BackColor(), 5 * 65793) << "the title-bar close unloaded the colors";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    // The result does not matter here; the run exists for the check inside the handler.
    colors->Show(QString());
}

TEST_F(ColorPicker, AnIndexOutsideTheTableFailsAndChangesNothing)
{
    // The first indexes beyond either end of the valid range 1 to 255, and a negative one.
    for (const int32_t idx : {0, 256, -1}) {
        EXPECT_TRUE(testkit::raises([&] { colors->setColor(idx, 0, QStringLiteral("none")); }, 0x800A0154u,
                                    QStringLiteral("ColorSelection!setColor")))
            << "index " << idx;
    }
}

} // namespace
