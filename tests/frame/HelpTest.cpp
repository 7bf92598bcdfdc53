// The help window over the component's own help file, and the fallback.
#include "frame/Help.h"
#include "frame/HelpWindow.h"
#include "frame/strings/Strings.h"
#include "testkit/TestEnvironment.h"

#include <QAction>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Records one request to start the stand-alone viewer, which these tests catch instead of running
// it.
struct Launch {
    QString program;
    QStringList arguments;
};

// SetUp installs the English and German help files and replaces the launcher, so a fallback to the
// viewer lands in launches. The tests then drive the real window and read it back through browser,
// shownPage and part, which look it up anew at each call because it can be closed and opened again
// in between.
class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::installComponentData({QStringLiteral("vantorel.qch"), QStringLiteral("vantorel_de.qch")});
        vantorel::setHelpLauncher([this](const QString &program, const QStringList &arguments) {
            launches.push_back({program, arguments});
        });
    }
    void TearDown() override
    {
        vantorel::closeHelpWindow();
        // The launcher holds this, so it has to go before the fixture does.
        vantorel::setHelpLauncher({});
    }
    std::vector<Launch> launches;
};

QTextBrowser *browser()
{
    QWidget *window = vantorel::helpWindow();
    return window ? window->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser")) : nullptr;
}

QString shownTitle() { return browser() ? browser()->documentTitle() : QString(); }

// Gives the file name without the rest of the URL, or an empty string when there is no window.
std::string shownPage() { return browser() ? browser()->source().fileName().toStdString() : std::string(); }

// Finds a widget or action by type and object name, so renaming an object in the window breaks the
// tests. A miss is recorded as a failure but does not stop the test, and the result is then null.
template <class T>
T *part(const char *name)
{
    QWidget *window = vantorel::helpWindow();
    T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST_F(Help, ShowsTheTopicInTheHelpWindowAndClosesIt)
{
    vantorel::showHelp(QStringLiteral("vantorel.qch"), QStringLiteral("materials.htm"));
    ASSERT_NE(vantorel::helpWindow(), nullptr);
    EXPECT_TRUE(vantorel::helpWindow()->isVisible());
    EXPECT_EQ(shownTitle(), QStringLiteral("Choosing a material"));

    QWidget *window = vantorel::helpWindow();
    vantorel::showHelp(QStringLiteral("vantorel.qch"), QString());
    EXPECT_EQ(vantorel::helpWindow(), window) << "the open window is reused";
    EXPECT_EQ(shownTitle(), QStringLiteral("Vantorel rendering")) << "no topic: the default page";

    vantorel::closeHelpWindow();
    EXPECT_EQ(vantorel::helpWindow(), nullptr);
    // The closed window is still read here, so closeHelpWindow may hide and forget it but must not
    // delete it before returning.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(launches.empty());
}

TEST_F(Help, AFileTheWindowCannotShowGoesToTheStandAloneViewerSilently)
{
    vantorel::showHelp(QStringLiteral("vantorel.qch"), QStringLiteral("materials.htm"));
    QWidget *window = vantorel::helpWindow();
    vantorel::showHelp(QStringLiteral("missing.qch"), QStringLiteral("lighting.htm"));
    EXPECT_EQ(vantorel::helpWindow(), window) << "a failed showHelp leaves the help window as it was";
    // One launch in all: the window served the first showHelp, and only the missing file went to
    // the viewer.
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_TRUE(launches[0].program.endsWith(QStringLiteral("assistant")));
    EXPECT_EQ(launches[0].arguments.value(0), QStringLiteral("-register"));
    EXPECT_TRUE(launches[0].arguments.value(1).endsWith(QStringLiteral("/missing.qch")));
}

TEST_F(Help, ContentsIndexAndSearchOpenPagesAndBackAndForwardReturn)
{
    vantorel::showHelp(QStringLiteral("vantorel.qch"), QStringLiteral("materials.htm"));

    // Contents: the pages under the start page; a click opens one.
    auto *contents = part<QHelpContentWidget>("HelpContents");
    ASSERT_NE(contents, nullptr);
    // The help engine fills this model in the background, so the test waits for rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return contents->model()->rowCount() > 0; }));
    const QModelIndex start = contents->model()->index(0, 0);
    EXPECT_EQ(start.data().toString(), QStringLiteral("Vantorel rendering"));
    QStringList titles;
    for (int row = 0; row < contents->model()->rowCount(start); ++row)
        titles << contents->model()->index(row, 0, start).data().toString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Choosing a layer"))) << titles.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Choosing a color")));
    EXPECT_EQ(contents->currentIndex().data().toString(), QStringLiteral("Choosing a material"))
        << "the contents show where the open page is";
    // titles was filled in row order, so a position in it is also the row under the start page.
    const QModelIndex layers = contents->model()->index(static_cast<int>(titles.indexOf(QStringLiteral("Choosing a layer"))), 0, start);
    // visualRect gives a place that can be clicked only once the row is in view, and item views
    // take clicks on their viewport.
    contents->scrollTo(layers);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(layers).center());
    EXPECT_EQ(shownPage(), "layers.htm");

    // Index: typing filters the keywords, Enter opens the page.
    auto *tabs = part<QTabWidget>("HelpTabs");
    auto *filter = part<QLineEdit>("HelpIndexFilter");
    auto *index = part<QHelpIndexWidget>("HelpIndex");
    ASSERT_TRUE(tabs && filter && index);
    tabs->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return index->model()->rowCount() > 0; }));
    // Typing mapp is enough to make mapping the current keyword, and Return then opens its page
    // without a click in the list.
    QTest::keyClicks(filter, QStringLiteral("mapp"));
    EXPECT_EQ(index->currentIndex().data().toString(), QStringLiteral("mapping"));
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(shownPage(), "materialmapping.htm");

    // Back and Forward walk the pages read.
    auto *back = part<QAction>("HelpBack");
    auto *forward = part<QAction>("HelpForward");
    ASSERT_TRUE(back && forward);
    // The pages read so far are materials, layers and materialmapping. Opening a page leaves
    // nothing ahead, so Forward is off; two steps back reach the first page, where Back goes off.
    EXPECT_FALSE(forward->isEnabled());
    back->trigger();
    EXPECT_EQ(shownPage(), "layers.htm");
    back->trigger();
    EXPECT_EQ(shownPage(), "materials.htm");
    EXPECT_FALSE(back->isEnabled());
    forward->trigger();
    EXPECT_EQ(shownPage(), "layers.htm");

    // Search: words anywhere in the pages; a result opens its page.
    tabs->setCurrentIndex(2);
    auto *query = part<QHelpSearchQueryWidget>("HelpSearchQuery");
    auto *results = part<QHelpSearchResultWidget>("HelpSearchResults");
    ASSERT_TRUE(query && results);
    auto *input = query->findChild<QLineEdit *>();
    ASSERT_NE(input, nullptr);
    QSignalSpy requested(results, &QHelpSearchResultWidget::requestShowLink);
    auto *resultText = results->findChild<QTextBrowser *>();
    ASSERT_NE(resultText, nullptr);
    // The full-text index is built in the background after the file is registered.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            input->clear();
            QTest::keyClicks(input, QStringLiteral("cylinder"));
            QTest::keyClick(input, Qt::Key_Return);
            return QTest::qWaitFor([&] { return resultText->toPlainText().contains(QStringLiteral("Mapping a material")); }, 500);
        },
        10000));
    const QUrl found = QUrl(QStringLiteral("qthelp://org.vantorel.help/doc/materialmapping.htm"));
    // The page shown until now is layers.htm, so the change proves that the window follows the
    // link. The spy checks the step between, where the result widget passes the click on as
    // requestShowLink.
    Q_EMIT resultText->anchorClicked(found); // what a click on the result's link sends
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(shownPage(), "materialmapping.htm");
}

TEST_F(Help, EscapeAndCtrlWCloseTheWindow)
{
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL, Qt::Key_W)}) {
        vantorel::showHelp(QStringLiteral("vantorel.qch"), QStringLiteral("materials.htm"));
        QWidget *window = vantorel::helpWindow();
        ASSERT_NE(window, nullptr);
        // Shortcuts work in the active window, so the key press waits for that. It goes to the
        // text browser, which must not swallow it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(browser(), keys.key(), keys.keyboardModifiers());
        EXPECT_FALSE(window->isVisible()) << QKeySequence(keys).toString().toStdString();
        EXPECT_EQ(vantorel::helpWindow(), nullptr);
    }
}

TEST_F(Help, GermanTextsBringTheGermanHelp)
{
    // The component reads its texts from the file without a language suffix, so the German ones
    // are copied to that name and the library is reopened. The help follows: vantorel.qch is asked
    // for, but the German pages appear.
    QFile::copy(testkit::builtComponentFolder() + QStringLiteral("/VantorelStrings_de.qm"),
                testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm"));
    vantorel::reopenStringLibrary();
    const struct {
        const char *topic;
        QString title;
    } pages[] = {
        {"layers.htm", QStringLiteral("Einen Layer wählen")},
        {"rendering.htm", QStringLiteral("Renderqualität, Kantenglättung und Oberflächen")},
        {"lighting.htm", QStringLiteral("Lichter und die Sonne")},
        {"surfacefinish.htm", QStringLiteral("Die Oberflächengüte eines Materials")},
    };
    for (const auto &page : pages) {
        vantorel::showHelp(QStringLiteral("vantorel.qch"), QString::fromLatin1(page.topic));
        EXPECT_EQ(shownTitle(), page.title) << page.topic;
    }
    EXPECT_TRUE(launches.empty());

    // The window's own texts follow the component's.
    EXPECT_EQ(part<QAction>("HelpBack")->text(), QStringLiteral("Zurück"));
    EXPECT_EQ(part<QTabWidget>("HelpTabs")->tabText(0), QStringLiteral("&Inhalt"));
    EXPECT_EQ(part<QHelpSearchQueryWidget>("HelpSearchQuery")->findChild<QPushButton *>()->text(),
              QStringLiteral("Suchen"));

    // A page not in German yet shows in English, not the German start page:
    // partial.qch is the English help, partial_de.qch a German one that
    // holds only its start page.
    vantorel::closeHelpWindow();
    // QFile::copy reports failure only through its result, and without partial_de.qch the English
    // page would appear for the wrong reason.
    ASSERT_TRUE(QFile::copy(testkit::componentFolder() + QStringLiteral("/vantorel.qch"),
                            testkit::componentFolder() + QStringLiteral("/partial.qch")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTOREL_PARTIAL_GERMAN_HELP),
                            testkit::componentFolder() + QStringLiteral("/partial_de.qch")));
    vantorel::showHelp(QStringLiteral("partial.qch"), QStringLiteral("rendering.htm"));
    EXPECT_EQ(shownTitle(), QStringLiteral("Rendering quality, antialiasing and surfaces"));
    EXPECT_TRUE(launches.empty());

    // The window goes first, so that the next showHelp builds one with the texts of the reopened
    // library. Removing the German file also puts the string library back to English.
    vantorel::closeHelpWindow();
    QFile::remove(testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm"));
    vantorel::reopenStringLibrary();
    vantorel::showHelp(QStringLiteral("vantorel.qch"), QStringLiteral("layers.htm"));
    EXPECT_EQ(shownTitle(), QStringLiteral("Choosing a layer"));
    EXPECT_EQ(part<QAction>("HelpBack")->text(), QStringLiteral("Back"));
}

// Beside the dialog, never over it while the screen has room.
TEST(HelpPlacement, BesideTheDialogThatAsked)
{
    const QRect screen(0, 0, 1400, 900);
    const QSize wanted(760, 560);
    // A gap of 8 stays beside the dialog: 100 + 400 + 8 = 508, which leaves 892 for the 760
    // wanted. In the second case only 92 is left there, and 900 - 8 - 760 gives 132. In the third
    // both sides have 442, and the tie goes to the right. In the fourth both have 292, but the
    // window stays 360 wide, so it starts at 1040 and covers 60 of the dialog. In the last, 900 -
    // 560 puts the top at 340.
    const struct {
        QRect dialog;
        QRect expected;
        const char *why;
    } cases[] = {
        {{100, 100, 400, 300}, {508, 100, 760, 560}, "room on the right"},
        {{900, 100, 400, 300}, {132, 100, 760, 560}, "room only on the left"},
        {{450, 100, 500, 300}, {958, 100, 442, 560}, "narrowed to the room on the right"},
        {{300, 100, 800, 300}, {1040, 100, 360, 560}, "no side has room: the roomier one, overlapping least"},
        {{100, 700, 400, 150}, {508, 340, 760, 560}, "kept on the screen"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vantorel::placeBeside(screen, c.dialog, wanted), c.expected) << c.why;
}

} // namespace
