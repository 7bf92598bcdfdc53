// Pages behind a tab strip, through a small dialog with three pages built the
// way the component's dialogs build theirs.
#include "frame/Twips.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/DialogHost.h"
#include "frame/dialogs/PagedFrames.h"
#include "testkit/ModalDriver.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace vantorel;

// The least a page needs: a frame's caption and border.
class ProbePage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
public:
    using QWidget::QWidget;
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    int BorderStyle() const { return m_border; }
    void setBorderStyle(int border) { m_border = border; }

private:
    QString m_caption;
    // Starts with a border, so the 0 found on the shown page must have been set from outside.
    int m_border = 1;
};

// Declared ahead because the dialog names its form as a template argument. ShowWithoutStrip uses
// the form's members and so is defined after the form.
class PagesForm;

class PagesDialog : public DialogHostOf<PagesDialog, PagesForm> {
public:
    void ShowForm() { runModal(QString(), nullptr); }
    void ShowWithoutStrip();
    // Written by the form's Help button and kept in the dialog, so a test can read it once the run
    // is over.
    QString topicAtHelp;
};

// In twips. The same constant goes to PagedFrames and into the geometry check, so the two cannot
// drift apart.
constexpr TwipsRect PagePlace{240, 480, 3000, 2000};

class PagesForm : public DialogForm {
public:
    // The driver steps below wait for the window by this same text.
    static constexpr QLatin1StringView FormName{"PagesDialog"};

    explicit PagesForm(PagesDialog &dialog) : DialogForm(FormName)
    {
        setFixedSize(Twips::sizeToPixels(4000, 3500));
        pages = new PagedFrames(*this, {.stripName = QStringLiteral("PageTabs"),
                                        .framesName = QStringLiteral("PageFrame"),
                                        .strip = {120, 120, 3500, 2600},
                                        .page = PagePlace,
                                        .hiddenStripTopic = QStringLiteral("settings.htm")});
        // Captions from the string table: the tabs must show the translated
        // frame captions, not the texts the frames were built with.
        const Sid captions[] = {Sid::Rendering, Sid::Shadows, Sid::Floor};
        // Shares its index with captions: entry 2 gives the third tab both the Floor caption and
        // floor.htm.
        const char *const topics[] = {"rendering.htm", "shadows.htm", "floor.htm"};
        for (int i = 0; i < 3; ++i) {
            auto *page = pages->addPage(new ProbePage(this), QString::fromLatin1(topics[i]));
            // The tag is set only after addPage has returned, so the tab cannot have its final
            // caption at that point and must pick it up later.
            Controls::setTag(page, captions[i]);
        }
        auto *help = Controls::named(new QPushButton(QStringLiteral("Help"), this), QStringLiteral("HelpButton"));
        Twips::place(help, {120, 2900, 1000, 375});
        // The topic is read before hide() because hiding ends the modal run, and after a run
        // without the strip the guard then brings the strip back. Read later, the topic would be
        // that of the selected tab and not the fallback.
        connect(help, &QPushButton::clicked, this, [this, &dialog] {
            dialog.topicAtHelp = pages->helpTopic();
            hide();
        });
    }

    PagedFrames *pages;
};

void PagesDialog::ShowWithoutStrip()
{
    // The returned guard needs a name: the strip stays hidden for as long as it lives, which must
    // span the whole of runModal. As an unnamed temporary it would end before the dialog opens.
    const auto hidden = form().pages->hideStripForRun();
    runModal(QString(), nullptr);
}

PagesDialog &pagesDialog()
{
    PagesDialog &dialog = PagesDialog::instance();
    // The instance is shared by the tests, so the form is dropped first. Otherwise the selected
    // page and the strip's state would carry over from one test to the next.
    dialog.unload();
    return dialog;
}

// number counts from 1 like the page names, so tab 3 belongs to PageFrame_3. QTabBar counts from
// 0, hence the subtraction.
void clickTab(QWidget &window, int number)
{
    auto &tabs = *testkit::find<QTabBar>(window, QStringLiteral("PageTabs"));
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(number - 1).center());
}

TEST(PagedFrames, TabsShowTheTranslatedCaptionsAndAClickShowsItsPageAloneAtThePagePlace)
{
    PagesDialog &dialog = pagesDialog();
    // The form is loaded but not yet shown, so the captions must be in place before the first run.
    QTabBar &tabs = dialog.form().pages->strip();
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Rendering"));
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("Floor"));
    EXPECT_GE(tabs.height(), tabs.tabRect(0).height()) << "the tabs are as tall as their captions need";
    EXPECT_GT(tabs.tabRect(0).height(), QFontMetrics(tabs.font()).height());

    testkit::ModalDriver driver;
    // Registered before ShowForm, which blocks until the Help click hides the form. The visibility
    // checks sit inside the step because a widget in a hidden window never counts as visible.
    driver.on(QStringLiteral("PagesDialog"), [](QWidget &w) {
        EXPECT_TRUE(testkit::find<ProbePage>(w, QStringLiteral("PageFrame_1"))->isVisible());
        clickTab(w, 3);
        auto *floor = testkit::find<ProbePage>(w, QStringLiteral("PageFrame_3"));
        EXPECT_TRUE(floor->isVisible());
        EXPECT_EQ(floor->geometry(), PagePlace.toPixels());
        EXPECT_EQ(floor->BorderStyle(), 0) << "the shown page is drawn without border";
        EXPECT_FALSE(testkit::find<ProbePage>(w, QStringLiteral("PageFrame_1"))->isVisible());
        EXPECT_FALSE(testkit::find<ProbePage>(w, QStringLiteral("PageFrame_2"))->isVisible());
        testkit::click(w, QStringLiteral("HelpButton"));
    });
    dialog.ShowForm();
    EXPECT_EQ(dialog.form().pages->selectedPage(), 3);
    EXPECT_EQ(dialog.topicAtHelp, QStringLiteral("floor.htm")) << "Help opens the selected tab's topic";
}

TEST(PagedFrames, AStripHiddenForOneRunGivesTheFallbackTopicAndComesBackAfterIt)
{
    PagesDialog &dialog = pagesDialog();
    // Selected before the run, to show that hiding the strip does not send the pages back to the
    // first one.
    dialog.form().pages->selectPage(2);

    testkit::ModalDriver driver;
    driver.on(QStringLiteral("PagesDialog"), [](QWidget &w) {
        EXPECT_FALSE(testkit::find<QTabBar>(w, QStringLiteral("PageTabs"))->isVisible());
        EXPECT_TRUE(testkit::find<ProbePage>(w, QStringLiteral("PageFrame_2"))->isVisible())
            << "the selected page stays shown without the strip";
        testkit::click(w, QStringLiteral("HelpButton"));
    });
    dialog.ShowWithoutStrip();
    EXPECT_EQ(dialog.topicAtHelp, QStringLiteral("settings.htm"));
    // Asked while the form is hidden, so this is the strip's own setting and not whether it can be
    // seen on screen.
    EXPECT_TRUE(dialog.form().pages->isStripVisible()) << "the strip is back after the run";

    // A run the title bar ends unloads the form under the guard.
    driver.on(QStringLiteral("PagesDialog"), [](QWidget &w) { testkit::closeByTitleBar(w); });
    dialog.ShowWithoutStrip();
    EXPECT_TRUE(dialog.form().pages->isStripVisible()) << "a new load starts with the strip shown";

    // A strip already hidden stays hidden after such a run.
    dialog.form().pages->setStripVisible(false);
    // The guard therefore has to restore the state it found; simply showing the strip at the end
    // would fail here.
    driver.on(QStringLiteral("PagesDialog"), [](QWidget &w) { testkit::click(w, QStringLiteral("HelpButton")); });
    dialog.ShowWithoutStrip();
    EXPECT_FALSE(dialog.form().pages->isStripVisible());
}

} // namespace

#include "PagedFramesTest.moc"
