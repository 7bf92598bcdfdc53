// What the keyboard does in the dialogs: Enter and the default button, a
// focused button's own Enter, Tab in reading order and into option groups,
// the page keys, the access keys, and the message boxes and Qt's own texts in
// German.
#include "frame/dialogs/AccessKeys.h"
#include "frame/dialogs/MessageBoxes.h"
#include "frame/strings/Strings.h"
#include "testkit/LibraryFixture.h"
#include "testkit/ModalDriver.h"
#include "testkit/TestEnvironment.h"

#include <vantorel/ColorSelection.h>
#include <vantorel/Lighting.h>
#include <vantorel/MaterialsProperties.h>
#include <vantorel/RenderOptions.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

const QString Render = QStringLiteral("RenderOptionsDialog");

QWidget *focused() { return QApplication::focusWidget(); }
QString focusedName() { return focused() ? focused()->objectName() : QStringLiteral("(nothing)"); }

// The focused widget is looked up anew at each call, so a run of presses follows the focus as a
// user's typing would: after a Tab, the next key goes to the widget that Tab reached.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(focused(), key, modifiers); }

// Alt and the access key of the control called name.
void pressAccessKey(QWidget &w, const QString &name, int tab = -1)
{
    // tab picks one tab of a tab bar, counted from 0; the default -1 is for a control with a
    // single key.
    const QChar key = AccessKeys::keyOf(w.findChild<QWidget *>(name), tab);
    ASSERT_FALSE(key.isNull()) << name.toStdString();
    // mnemonic takes the letter behind the ampersand and gives Alt with it, so "&C" becomes Alt+C.
    // The keys go to the focused widget and not to the control called name, since finding that
    // control is what is being tested.
    QTest::keySequence(focused(), QKeySequence::mnemonic(QStringLiteral("&") + key));
}

// Gives each test a RenderOptions and a driver of its own. Show returns only when its dialog is
// closed, so a test first hands the driver the steps for that window's name, then calls Show and
// compares the command it returns. The steps therefore end with a key or click that closes the
// dialog.
class Keyboard : public LibraryTest {
protected:
    void TearDown() override
    {
        options->DoUnload();
        // The test in German puts a translation here. It has to be gone before the library is
        // reopened, or the next test would start in German; where there is none, remove just
        // returns false.
        QFile::remove(testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm"));
        reopenStringLibrary();
    }
    std::shared_ptr<RenderOptions> options = std::make_shared<RenderOptions>();
    testkit::ModalDriver driver;
};

TEST_F(Keyboard, EnterPressesOKUnlessAPushButtonHasTheFocus)
{
    driver.on(Render, [](QWidget &) {
        EXPECT_EQ(focusedName(), QStringLiteral("RenderingQuality")) << "the focus starts where the user types first";
        press(Qt::Key_Return);
    });
    EXPECT_EQ(options->Show(QString()), CommandOK);

    driver.on(Render, [](QWidget &w) {
        // The page is turned first, as Qt does not focus a hidden widget. Key_Enter with
        // KeypadModifier is the number pad's Enter, Key_Return above the main one.
        testkit::find<QTabBar>(w, QStringLiteral("SettingsTabs"))->setCurrentIndex(4);
        testkit::find<QLineEdit>(w, QStringLiteral("ImageWidth"))->setFocus();
        press(Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(options->Show(QString()), CommandOK) << "on every page";

    driver.on(Render, [](QWidget &w) {
        // The focused button must get Enter before the default button does, so Show returns its
        // command and not CommandOK.
        testkit::find<QPushButton>(w, QStringLiteral("RedisplayImage"))->setFocus();
        press(Qt::Key_Return);
    });
    EXPECT_EQ(options->Show(QString()), CommandRedisplay) << "a focused push button runs on Enter";

    driver.on(Render, [](QWidget &w) {
        testkit::find<QPushButton>(w, QStringLiteral("CancelButton"))->setFocus();
        press(Qt::Key_Space);
    });
    EXPECT_EQ(options->Show(QString()), CommandCancel) << "and on Space";
}

TEST_F(Keyboard, PageKeysAccessKeysAndTabFollowWhatTheUserReads)
{
    driver.on(Render, [](QWidget &w) {
        auto *tabs = testkit::find<QTabBar>(w, QStringLiteral("SettingsTabs"));
        // From page 0, two steps forward reach 2 and one back gives 1. Two more back go by way of
        // 0 to 4, the last of the five pages.
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), 2);
        press(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), 1);
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(tabs->currentIndex(), 4) << "the page keys go round";

        pressAccessKey(w, QStringLiteral("SettingsTabs"), 3);
        EXPECT_EQ(tabs->currentIndex(), 3) << "a tab's key selects it";
        pressAccessKey(w, QStringLiteral("Label12"));
        EXPECT_EQ(focusedName(), QStringLiteral("LongitudeEntry")) << "a label's key focuses its input";
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), QStringLiteral("TimeZone")) << "Tab reads row by row";
        // Shift+Tab reaches a widget as Key_Backtab with Shift held. The two steps lead from
        // TimeZone over LongitudeEntry to LatitudeEntry.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedName(), QStringLiteral("LatitudeEntry"));

        pressAccessKey(w, QStringLiteral("CancelButton"));
    });
    EXPECT_EQ(options->Show(QString()), CommandCancel) << "a button's key presses it";
}

TEST_F(Keyboard, TheMappingPageIsReadRowByRowAndOptionGroupsAreEnteredAtTheCheckedOption)
{
    auto materials = std::make_shared<MaterialsProperties>();
    // Set before Show, so that the dialog opens with SphericalButton checked; the second half of
    // the steps depends on it.
    materials->setprojectionType(MatSpherical);
    driver.on(QStringLiteral("MaterialsPropertiesDialog"), [](QWidget &w) {
        testkit::find<QTabBar>(w, QStringLiteral("TextureTabs"))->setCurrentIndex(1);
        testkit::find<QLineEdit>(w, QStringLiteral("CenterVec_0"))->setFocus();
        QStringList order{focusedName()};
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_Tab);
            order << focusedName();
        }
        EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(), "CenterVec_0 CenterVec_1 CenterVec_2 AutoCenter ScaleVec_0");

        auto *spherical = testkit::find<QRadioButton>(w, QStringLiteral("SphericalButton"));
        ASSERT_TRUE(spherical->isChecked());
        // The limit of 40 steps makes an unreachable group fail the check below instead of looping
        // for ever.
        for (int i = 0; i < 40 && focused() != spherical; ++i)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), spherical) << "Tab enters the projection group at its checked option";
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(qobject_cast<QRadioButton *>(focused()), nullptr) << "and leaves the group at once";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    materials->Show(QStringLiteral("Wall"), QString());
    // TearDown unloads only options, so a test that opens another dialog unloads it itself.
    materials->DoUnload();
}

TEST_F(Keyboard, LightingRenamesWithoutLosingTheFocusAndAddGoesToTheNewName)
{
    auto lighting = std::make_shared<Lighting>();
    lighting->AddLight(QStringLiteral("Lamp"), PointLight, ViewCoord, 0xFFFFFF, 80, 30, 10, 20, 5, Date{45000.5});
    driver.on(QStringLiteral("LightingDialog"), [](QWidget &w) {
        // Leaving the box with Tab must bring the new name into the list, and the change to the
        // list must not pull the focus away from the next control.
        testkit::type(w, QStringLiteral("LightName"), QStringLiteral("Desk lamp"));
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), QStringLiteral("optPoint")) << "Tab from the name goes on to the light's type";
        EXPECT_EQ(testkit::find<QListWidget>(w, QStringLiteral("LightList"))->item(0)->text(), QStringLiteral("Desk lamp"));

        // The renamed lamp is the only light, so one deletion empties the list and disables the
        // button until a light is added.
        testkit::click(w, QStringLiteral("DeleteLight"));
        EXPECT_FALSE(testkit::find<QWidget>(w, QStringLiteral("DeleteLight"))->isEnabled()) << "nothing left to delete";
        testkit::click(w, QStringLiteral("AddLight"));
        EXPECT_EQ(focusedName(), QStringLiteral("LightName")) << "the new light is named first";
        EXPECT_TRUE(testkit::find<QWidget>(w, QStringLiteral("DeleteLight"))->isEnabled());
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    lighting->Show(QString());
    lighting->DoUnload();
}

TEST_F(Keyboard, ASwatchIsReachedByTheArrowsAndChosenWithSpaceOrEnter)
{
    auto colors = std::make_shared<ColorSelection>();
    const struct {
        Qt::Key key;
        int32_t chosen;
    } cases[] = {{Qt::Key_Space, 2}, {Qt::Key_Return, 2}};
    for (const auto &c : cases) {
        driver.on(QStringLiteral("ColorDialog"), [&c](QWidget &w) {
            EXPECT_EQ(focusedName(), QStringLiteral("NumberPreview")) << "the focus starts where the index is typed";
            // Starting on swatch 1 makes the arrow count: a result of 2 shows that Right moved the
            // focus before the key chose. That key closes the dialog too, so no click on a button
            // follows.
            testkit::find<QWidget>(w, QStringLiteral("ColorBtn_1"))->setFocus(Qt::TabFocusReason);
            press(Qt::Key_Right);
            EXPECT_EQ(focusedName(), QStringLiteral("ColorBtn_2"));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(focused())->text(QAccessible::Name), QStringLiteral("2"));
            press(c.key);
        });
        EXPECT_EQ(colors->Show(QString()), c.chosen);
    }
    colors->DoUnload();
}

TEST_F(Keyboard, InGermanTheMessageBoxesAndQtsOwnTextsAreGerman)
{
    // QFile::copy does not overwrite, so a translation left in place would stop the test here. The
    // copy comes before the reopening, which is what puts it to use.
    ASSERT_TRUE(QFile::copy(testkit::builtComponentFolder() + QStringLiteral("/VantorelStrings_de.qm"),
                            testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm")));
    reopenStringLibrary();
    QStringList answers;
    driver.on(QStringLiteral("Question"), [&answers](QWidget &box) {
        // Each answer is a button's text and its access key, such as "Ja/J". They are sorted
        // before the comparison, so the order in which the box holds its buttons does not matter.
        for (QAbstractButton *button : box.findChildren<QAbstractButton *>())
            answers << button->text() + QLatin1Char('/') + AccessKeys::keyOf(button);
        testkit::answer(box, QMessageBox::No);
    });
    EXPECT_FALSE(askYesNo({"Question", QMessageBox::Question, QStringLiteral("Titel"), QStringLiteral("Text")}));
    answers.sort();
    EXPECT_EQ(answers.join(QLatin1Char(' ')).toStdString(), "Ja/J Nein/N");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"))
        << "Qt's own translation is loaded beside ours";

    // Removed within the test to check the way back to English; the removal in TearDown then finds
    // nothing to do.
    QFile::remove(testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm"));
    reopenStringLibrary();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"))
        << "and leaves with ours";
}

} // namespace
