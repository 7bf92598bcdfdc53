// The demo window and its own dialogs as a user handles them with the mouse
// and the keyboard: the log keeps up, tables fill their width, the window
// fits the screen and comes back where it was, the sun calculator and the
// city list answer the keys a user presses, failures are told.
#include "CityPickerDialog.h"
#include "HostActions.h"
#include "TestActions.h"
#include "MainWindow.h"
#include "SunCalculatorDialog.h"

#include "DrawingView.h"
#include "document/SampleDrawing.h"

#include "testkit/ModalDriver.h"

#include <vantorel/Lighting.h>

#include <QAction>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace demo;

namespace {


// Two names begin with "Lond", so a filter can leave more than one match, and London comes before
// Londrina. Tokyo is last, at row 3, where the double click test looks for it.
std::vector<HostSession::City> someCities()
{
    return {{QStringLiteral("New York, USA"), 40.71, -74.01, -5},
            {QStringLiteral("London, UK"), 51.51, -0.13, 0},
            {QStringLiteral("Londrina, Brazil"), -23.3, -51.16, -3},
            {QStringLiteral("Tokyo, Japan"), 35.65, 139.74, 9}};
}

// An empty name stands for no selection, so tests can compare plain text.
QString cityOf(CityPickerDialog &dialog)
{
    const auto city = dialog.selectedCity();
    return city ? city->name : QString();
}

} // namespace

TEST(HostWindow, TheLogFollowsNewLinesUnlessTheUserScrolledUp)
{
    MainWindow window;
    window.show();
    auto *pane = window.findChild<QPlainTextEdit *>(QStringLiteral("CallLog"));
    ASSERT_NE(pane, nullptr);
    QScrollBar *bar = pane->verticalScrollBar();
    // 200 lines are meant to be more than the pane can show. The ASSERT on the maximum below makes
    // sure of it, since without a scroll range the position would prove nothing.
    for (int i = 0; i < 200; ++i)
        window.log().note(QStringLiteral("line %1").arg(i));
    // The pane's layout and scrolling may wait for the event loop, so pending events are handled
    // before the bar is read.
    QApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the newest line is in view";

    // Any position short of the end counts as reading. The next note must then leave the bar
    // exactly here.
    bar->setValue(10); // the user reads older lines
    window.log().note(QStringLiteral("one more"));
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 10) << "an older line being read stays in view";

    // Moving the bar back to its end is all it takes to follow again; there is no separate switch.
    bar->setValue(bar->maximum());
    for (int i = 0; i < 20; ++i)
        window.log().note(QStringLiteral("again %1").arg(i));
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum()) << "back at the end, it follows again";
}

TEST(HostWindow, TablesFillTheirWidthAfterEveryChange)
{
    MainWindow window;
    window.show();
    auto *view = window.findChild<DrawingView *>(QStringLiteral("DrawingView"));
    ASSERT_NE(view, nullptr);
    for (int tab = 0; tab < view->count(); ++tab) {
        // The change comes while the table is in view, as when the user
        // watches it.
        view->setCurrentIndex(tab);
        QApplication::processEvents();
        testkit::ModalDriver driver;
        // Registered before the command runs, because run() comes back only after the dialog has
        // been answered. Odd and even tabs choose different layers, so each round asks for another
        // layer than the one before it.
        driver.on(QStringLiteral("LayerDialog"), [tab](QWidget &w) {
            testkit::choose(w, QStringLiteral("LayerList"), tab % 2 ? QStringLiteral("Roof") : QStringLiteral("Walls"));
        });
        window.run(action("LayerDialog"));
        QApplication::processEvents();
        // Every page of the view has to be a table; any other widget stops the test here.
        auto *table = qobject_cast<QTableWidget *>(view->widget(tab));
        ASSERT_NE(table, nullptr);
        const QHeaderView *header = table->horizontalHeader();
        // The header's length is the sum of its column widths. If it were smaller than the
        // viewport, an empty strip would show at the right. A larger one is allowed, as the table
        // can then scroll.
        EXPECT_GE(header->length(), header->viewport()->width())
            << view->tabText(tab).toStdString() << ": the last column reaches the right edge";
    }
}

// The first window lives in an inner block, so it is closed and destroyed before the second is
// made. The position can therefore only come from what was stored.
TEST(HostWindow, FitsTheScreenAndReopensWhereTheUserLeftIt)
{
    QRect left;
    {
        MainWindow window;
        window.show();
        const QRect available = window.screen()->availableGeometry();
        // The frame geometry includes title bar and borders, so the whole window has to fit and
        // not just its contents.
        EXPECT_TRUE(available.contains(window.frameGeometry())) << "no larger than the screen";
        window.setGeometry(QRect(available.topLeft() + QPoint(20, 30), QSize(500, 400)));
        // Read back instead of reusing the numbers above, because the window system or a minimum
        // size may have adjusted them.
        left = window.geometry();
        window.close();
    }
    MainWindow again;
    again.show();
    EXPECT_EQ(again.geometry(), left);
}

TEST(HostWindow, TheSunFollowsTheInputsAndEnterCalculates)
{
    CallLog log;
    HostSession session(log);
    SunCalculatorDialog dialog(session, sampleDrawing());
    dialog.show();
    auto *azimuth = dialog.findChild<QLabel *>(QStringLiteral("AzimuthResult"));
    auto *latitude = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("Latitude"));
    ASSERT_TRUE(azimuth && latitude);
    const QString before = azimuth->text();
    // Picks a latitude in the other hemisphere from the current one, so the value is certain to
    // change whatever the dialog starts with. No button is pressed: the result has to follow by
    // itself.
    latitude->setValue(latitude->value() > 0 ? -33.9 : 51.5);
    EXPECT_NE(azimuth->text(), before) << "a new latitude, a new sun";

    const QString now = azimuth->text();
    latitude->setFocus();
    // With everything selected, the typed digits replace the old number instead of being added to
    // it.
    latitude->selectAll();
    QTest::keyClicks(latitude, QStringLiteral("10"));
    // In a QDialog, Enter normally presses the default button, which could close the window. Here
    // it must only take over the typed latitude.
    QTest::keyClick(latitude, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter keeps the dialog open";
    EXPECT_NE(azimuth->text(), now);
}

// Plays the filter text and then the keys one after another. Enter alone takes the first match,
// London; two presses of Down lead to the second; Tab first moves the focus away from the filter,
// and Enter still works from there.
TEST(HostWindow, TheCityListTakesTheMatchOnEnterAndCountsWhatItShows)
{
    const struct {
        const char *typed;
        std::vector<Qt::Key> keys;
        bool accepted;
        const char *city;
    } cases[] = {
        {"tokyo", {Qt::Key_Return}, true, "Tokyo, Japan"},
        {"lond", {Qt::Key_Return}, true, "London, UK"},
        {"lond", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, true, "Londrina, Brazil"},
        {"lond", {Qt::Key_Tab, Qt::Key_Return}, true, "London, UK"},
        {"nowhere", {Qt::Key_Return}, false, ""},
    };
    for (const auto &c : cases) {
        // Opens with New York as the current city. The "nowhere" case shows that this choice does
        // not survive a filter that leaves no match.
        CityPickerDialog dialog(someCities(), QStringLiteral("New York, USA"));
        dialog.show();
        auto *filter = dialog.findChild<QLineEdit *>(QStringLiteral("CityFilter"));
        auto *count = dialog.findChild<QLabel *>(QStringLiteral("CityCount"));
        ASSERT_TRUE(filter && count);
        EXPECT_EQ(count->text(), QStringLiteral("4 cities from the component's Cities.txt"));
        filter->setFocus();
        QTest::keyClicks(filter, QString::fromLatin1(c.typed));
        // Asks for the focus again before each key, since Tab or Down may have moved it. The
        // filter is the fallback when no widget in the dialog has it.
        for (Qt::Key key : c.keys)
            QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : filter, key);
        // The result stays at Rejected until the dialog is accepted, so pressing Enter without a
        // match must leave it there.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.typed;
        EXPECT_EQ(cityOf(dialog), QString::fromLatin1(c.city)) << c.typed;
        // With a filter the label names both numbers, matches and total; without one it names only
        // the total, as checked above.
        if (QString::fromLatin1(c.typed) == QLatin1String("lond")) {
            EXPECT_EQ(count->text(), QStringLiteral("2 of 4 cities from the component's Cities.txt"));
        }
    }
}

TEST(HostWindow, ADoubleClickOnACityTakesIt)
{
    CityPickerDialog dialog(someCities(), QStringLiteral("New York, USA"));
    dialog.show();
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("CityTable"));
    ASSERT_NE(table, nullptr);
    QApplication::processEvents(); // the table laid out
    // Item rectangles are in the coordinates of the table's viewport, so the clicks must go to the
    // viewport and not to the table itself.
    const QPoint tokyo = table->visualItemRect(table->item(3, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, tokyo);
    EXPECT_EQ(cityOf(dialog), QStringLiteral("Tokyo, Japan")) << "the first click selects the row";
    // A double click both takes the row and closes the dialog, and the city must still be readable
    // afterwards.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, tokyo);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(cityOf(dialog), QStringLiteral("Tokyo, Japan"));
}

TEST(HostWindow, MenusHaveAccessKeysAndShortcuts)
{
    MainWindow window;
    QMenu *component = nullptr;
    // Menus are found by their title, which includes the & that marks the access key.
    for (QAction *menu : window.menuBar()->actions())
        if (menu->text() == QLatin1String("&Component"))
            component = menu->menu();
    ASSERT_NE(component, nullptr);
    QSet<QChar> keys;
    for (QAction *item : component->actions()) {
        if (item->isSeparator())
            continue;
        // The letter after & is the access key: "&Save" gives s. Letters are compared in lower
        // case because Alt works the same for both, and two items with one letter would leave it
        // ambiguous.
        const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << item->text().toStdString() << " has an access key";
        EXPECT_FALSE(keys.contains(item->text()[amp + 1].toLower())) << item->text().toStdString() << ": its own key";
        keys.insert(item->text()[amp + 1].toLower());
        // Tool tips are for users, so names from the programming interface may not appear in them.
        // The comparison minds upper and lower case: "show" in a sentence is fine, "Show" is not.
        for (const char *apiWord : {"Selection", "MaterialsProperties", "RenderOptions", "Lighting", "clsCityList", "Show"})
            EXPECT_FALSE(item->toolTip().contains(QLatin1String(apiWord))) << item->toolTip().toStdString() << ": for users";
    }
    EXPECT_EQ(component->actions().constFirst()->shortcut().isEmpty(), false);
}

TEST(HostWindow, TheUnsavedChangesQuestionAnswersItsAccessKeys)
{
    MainWindow window;
    window.show();
    // Marks the document as changed, which makes close() ask before it goes on.
    window.setWindowModified(true);
    testkit::ModalDriver driver;
    QStringList buttons;
    // Runs while close() is waiting for an answer. The captured references stay valid because
    // close() returns before this test ends.
    driver.on(QStringLiteral("UnsavedChanges"), [&](QWidget &box) {
        for (QAbstractButton *b : static_cast<QMessageBox &>(box).buttons())
            buttons << b->text();
        // Alt+D belongs to "&Discard"; pressing it shows that the access key really answers the
        // box and is not only part of the text.
        QTest::keyClick(&box, Qt::Key_D, Qt::AltModifier);
    });
    window.close();
    EXPECT_FALSE(window.isVisible()) << "Alt+D discarded the changes and the window closed";
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Save"))) << buttons.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Discard")));
}

TEST(HostWindow, TheFirstSaveProposesTheDocumentsFolder)
{
    MainWindow window;
    testkit::ModalDriver driver;
    QString folder;
    driver.on(QStringLiteral("QFileDialog"), [&](QWidget &dialog) {
        folder = static_cast<QFileDialog &>(dialog).directory().absolutePath();
        // The folder is noted first; cancelling then closes the dialog without writing a file.
        testkit::cancel(dialog);
    });
    QAction *save = nullptr;
    // Looks for the action by the platform's standard Save shortcut, so the wording of the menu
    // may change freely.
    for (QAction *a : window.findChildren<QAction *>())
        if (a->shortcut() == QKeySequence(QKeySequence::Save))
            save = a;
    ASSERT_NE(save, nullptr);
    save->trigger();
    // Both sides pass through absolutePath(), so they are compared in the same notation.
    EXPECT_EQ(folder, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
}

TEST(HostWindow, ACommandThatFailsSaysSoInAMessageBox)
{
    MainWindow window;
    // An action built to fail: a new Lighting has no light 5, so getLight(5) is refused. The call
    // goes through the window's log like any other, and its reason has to reach the user from
    // there.
    const HostAction failing{QStringLiteral("&Broken..."), {}, QString(), QString(), QStringLiteral("Broken"),
                             [&window](HostSession &, Drawing &, std::size_t, QWidget *) {
                                 window.log().call(QStringLiteral("Lighting.getLight(5)"), [] {
                                     vantorel::Lighting().getLight(5);
                                     return QString();
                                 });
                                 return false;
                             }};
    testkit::ModalDriver driver;
    QString told;
    driver.on(QStringLiteral("CommandFailed"), [&](QWidget &box) {
        // The text is copied before Ok is pressed, because the answer closes the box.
        told = static_cast<QMessageBox &>(box).informativeText();
        testkit::answer(box, QMessageBox::Ok);
    });
    window.run(failing);
    // The component's own reason must be in the message, not just a general notice that something
    // failed.
    EXPECT_TRUE(told.contains(QStringLiteral("Invalid Light Index"))) << told.toStdString();
}
