// The library page's thumbnails and its grid: a picture beside every
// material on screen (the placeholder until it is drawn), the grid of the
// open folder with the tree's choice, its folders opened and left by mouse
// and keys, and the commands and the rename acting on what the grid chose.
#include "AssignmentFixture.h"

#include "assignment/MaterialLibraryPage.h"
#include "frame/dialogs/AccessKeys.h"
#include "preview/ThumbnailCache.h"

#include <QCheckBox>
#include <QDateTime>
#include <QListView>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

using namespace assignmenttests;

namespace {

// Reached through the dialog's single instance instead of the widget a step is handed, so lambdas
// without captures can call it too.
MaterialLibraryPage &pageOf() { return MaterialsPropertiesDialog::instance().form().libraryPage(); }
QListView &gridOf(QWidget &w) { return *testkit::find<QListView>(w, QStringLiteral("PresetGrid")); }

// The labels of the grid's tiles, in order.
QStringList tiles(QWidget &w)
{
    QListView &grid = gridOf(w);
    QStringList labels;
    // Rows are counted under the grid's root index, which is the folder now open, so the same loop
    // reads the top level or a subfolder without being told which.
    for (int row = 0; row < grid.model()->rowCount(grid.rootIndex()); ++row)
        labels << grid.model()->index(row, 0, grid.rootIndex()).data().toString();
    return labels;
}

// The first tile with this label. A missing one records a failure that does not stop the test and
// yields an invalid index, so the caller carries on and the message lists what the grid really
// held.
QModelIndex tile(QWidget &w, const QString &label)
{
    QListView &grid = gridOf(w);
    for (int row = 0; row < grid.model()->rowCount(grid.rootIndex()); ++row)
        if (const QModelIndex index = grid.model()->index(row, 0, grid.rootIndex()); index.data() == label)
            return index;
    ADD_FAILURE() << "no tile " << label.toStdString() << " in " << tiles(w).join(QStringLiteral(", ")).toStdString();
    return {};
}

// Clicks the middle of a tile. Scrolling comes before measuring because visualRect is in viewport
// coordinates, and a tile outside the viewport could not be hit. With twice set, the double click
// follows an ordinary click at the same point, which was measured before the first click could
// open or move anything.
void clickTile(QWidget &w, const QString &label, bool twice = false)
{
    QListView &grid = gridOf(w);
    const QModelIndex index = tile(w, label);
    grid.scrollTo(index);
    const QPoint centre = grid.visualRect(index).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    if (twice)
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
}

// Toggles only when the state differs, so asking for the view already shown does nothing. The
// switch goes through the box's click, as a user's would, and pending events are handled before
// the caller reads visibility or tile positions.
void showGrid(QWidget &w, bool on)
{
    auto *box = testkit::find<QCheckBox>(w, QStringLiteral("GridViewButton"));
    if (box->isChecked() != on)
        box->click();
    QCoreApplication::processEvents();
}

// Compares channel by channel and ignores alpha. The tolerance is inclusive: with 12, a wanted
// channel of 100 accepts 88 to 112, and one channel outside its range is enough to refuse the
// pixel.
bool near(QRgb pixel, QRgb wanted, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(wanted)) <= tolerance && std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

// What the tree draws where the node's picture goes, at the screen's pixel
// ratio.
QImage pictureArea(QTreeWidget &tree, QTreeWidgetItem *node)
{
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.rect = tree.visualItemRect(node);
    // The node has no icon the style could measure, so the decoration flag and size are set by
    // hand; without them the style would reserve no room for a picture and the rectangle would be
    // empty.
    option.features = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
    option.decorationSize = QSize(ThumbnailCache::TreeSize, ThumbnailCache::TreeSize);
    option.text = node->text(0);
    option.widget = &tree;
    const QRect area = tree.style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, &tree);
    // grab paints the area afresh on each call, so a caller can poll this until a picture arrives.
    // The image counts device pixels: at ratio 2 it is twice as wide and high as the area.
    return tree.viewport()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the area show the test engine's picture, and how many
// the placeholder's grey ring.
int engineColoured(const QImage &area)
{
    int count = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            count += near(area.pixel(x, y), TestPixel, 12) ? 1 : 0;
    return count;
}
// Counts pixels with three equal channels strictly between 100 and 230. That leaves out a white
// background (255) and black text (0); 160, 160, 160 counts, while 230, 230, 230 does not.
int grey(const QImage &area)
{
    int count = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb p = area.pixel(x, y);
            count += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 100 && qRed(p) < 230 ? 1 : 0;
        }
    return count;
}

class LibraryViews : public Assignment {
protected:
    void SetUp() override
    {
        Assignment::SetUp();
        // A cache of this test's own: every thumbnail starts undrawn.
        m_cacheHome = qgetenv("XDG_CACHE_HOME");
        // Set before any test runs the dialog, so that the pictures it draws land in the temporary
        // folder, which is deleted with the fixture.
        qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
        for (const char *file : {"Stone.tex", "Wood/Ash.tex", "Wood/Oak.tex", "Wood/Deep/Elm.tex"})
            writeFile(QString::fromLatin1(file), materialFile("Marble"));
    }
    void TearDown() override
    {
        // The base unloads the dialog first, while the test's own cache folder is still the
        // current one.
        Assignment::TearDown();
        // A variable that was not set before comes back set but empty; the XDG base directory
        // rules treat the two alike.
        qputenv("XDG_CACHE_HOME", m_cacheHome);
    }

private:
    QTemporaryDir m_cache;
    QByteArray m_cacheHome;
};

} // namespace

TEST_F(LibraryViews, ThumbnailsShowBesideTheMaterialsOnScreenOnceDrawn)
{
    show([](QWidget &w) {
        QTreeWidget &tree = treeOf(w);
        QSignalSpy ready(&pageOf().thumbnails(), &ThumbnailCache::thumbnailReady);
        QTreeWidgetItem *oak = nullptr;
        {
            // The block bounds the hold: the placeholder is checked inside it, and the wait for
            // the drawn picture comes after it has ended.
            testengine::HeldEngine held;
            nodeAt(w, QStringLiteral("Wood"))->setExpanded(true);
            oak = nodeAt(w, QStringLiteral("Wood/Oak.tex"));
            const QImage waiting = pictureArea(tree, oak);
            EXPECT_EQ(engineColoured(waiting), 0);
            EXPECT_GT(grey(waiting), 0) << "the placeholder shows until the picture is drawn";
        }
        const QString file = pathOf(QStringLiteral("Wood/Oak.tex"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return engineColoured(pictureArea(tree, oak)) > 0; }, 5000))
            << "the drawn picture replaces the placeholder";
        bool told = false;
        // The spy collects signals for every material drawn, so Oak.tex is picked out by file.
        // Comparing QFileInfo objects instead of strings keeps a different spelling of the same
        // path from hiding a match.
        for (const QList<QVariant> &signal : ready)
            if (QFileInfo(signal.at(0).toString()) == QFileInfo(file)) {
                told = true;
                // Drawn in device pixels: as sharp as the text at 200 %.
                EXPECT_EQ(signal.at(1).toInt(), qRound(ThumbnailCache::TreeSize * tree.devicePixelRatioF()));
            }
        // Without this, the size check in the loop would pass unnoticed if no signal for Oak.tex
        // had come.
        EXPECT_TRUE(told);
        // Nodes carry no image of their own: the view draws it.
        EXPECT_TRUE(oak->icon(0).isNull());
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

// The whole library is drawn behind the screen: materials in closed folders
// have their pictures drawn before they are opened.
TEST_F(LibraryViews, TheWholeLibraryIsDrawnInTheBackground)
{
    // Contents no earlier picture was drawn from, so none comes from disk.
    const double unseen = 0.01 + (QDateTime::currentMSecsSinceEpoch() % 9973) / 1e6;
    // Raised before use, so the four files get offsets 0.1 to 0.4 and no two have the same
    // contents. With a clock remainder of 5000, unseen is 0.015 and the diffuse shares are 0.115,
    // 0.215, 0.315 and 0.415.
    int i = 0;
    for (const char *file : {"Stone.tex", "Wood/Ash.tex", "Wood/Oak.tex", "Wood/Deep/Elm.tex"})
        writeFile(QString::fromLatin1(file), materialFile("Marble", unseen + 0.1 * ++i));
    // The engine counts all its calls and, apart from them, those for previews; the difference is
    // the thumbnails. Twelve calls with three previews make nine.
    const auto thumbnailsDrawn = [] {
        return testengine::count("testEngineCalls") - testengine::count("testEnginePreviewCalls");
    };
    // The difference to this starting value is what counts, as earlier tests may have used the
    // engine already.
    const int before = thumbnailsDrawn();
    show([&](QWidget &w) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return thumbnailsDrawn() - before == 4; }, 5000))
            << thumbnailsDrawn() - before << " drawn: Stone.tex on screen and the three in the closed folders";
        // Reaching four is not enough: the count is read again once the cache is idle, so a fifth,
        // repeated drawing would show.
        EXPECT_TRUE(QTest::qWaitFor([] { return pageOf().thumbnails().isIdle(); }, 5000));
        EXPECT_EQ(thumbnailsDrawn() - before, 4) << "each drawn once";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

TEST_F(LibraryViews, AMaterialSavedAgainGetsItsThumbnailDrawnAgain)
{
    std::shared_ptr<clsMaterial> drawn = ApplicationGlobal::materialList()->create();
    drawn->load(QStringLiteral("Wood\\Oak.tex"));
    drawn->sethandle(QStringLiteral("H1"));
    testkit::ModalDriver driver;
    driver.on(Form, [&](QWidget &w) {
        chooseNode(w, QStringLiteral("Wood/Oak.tex"));
        const QString file = pathOf(QStringLiteral("Wood/Oak.tex"));
        QSignalSpy ready(&pageOf().thumbnails(), &ThumbnailCache::thumbnailReady);
        const auto toldOf = [&] {
            return std::any_of(ready.begin(), ready.end(), [&](const QList<QVariant> &signal) {
                return QFileInfo(signal.at(0).toString()) == QFileInfo(file);
            });
        };
        ASSERT_TRUE(QTest::qWaitFor(toldOf, 5000));
        // Forgets the first drawing, which has been waited for just above. Otherwise its signal
        // would satisfy the second wait whether or not saving had any effect.
        ready.clear();
        // Changes only the drawing's material in memory; the file in the library gets the new type
        // through the Save button.
        drawn->setTextureType(QStringLiteral("Granite"));
        testkit::click(w, QStringLiteral("SaveButton"));
        EXPECT_TRUE(QTest::qWaitFor(toldOf, 5000)) << "the saved material's picture is drawn again";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    // The question opens inside the click on Save, so its answer has to be registered before the
    // dialog runs.
    driver.on(QStringLiteral("SaveMaterialOverwrite"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
    props->Show(QStringLiteral("Wall"), QString());
    EXPECT_TRUE(readFile(QStringLiteral("Wood/Oak.tex")).contains("Granite"));
}

TEST_F(LibraryViews, TheGridShowsTheOpenFolderAndOpensAndLeavesFolders)
{
    show([](QWidget &w) {
        showGrid(w, true);
        EXPECT_TRUE(gridOf(w).isVisible());
        EXPECT_FALSE(treeOf(w).isVisible());
        EXPECT_EQ(tiles(w), (QStringList{"Stone.tex", "Wood"}));
        auto *up = testkit::find<QPushButton>(w, QStringLiteral("FolderUpButton"));
        EXPECT_FALSE(up->isEnabled()) << "nothing is above the top level";

        clickTile(w, QStringLiteral("Wood"), true);
        EXPECT_EQ(tiles(w), (QStringList{"Ash.tex", "Deep", "Oak.tex"}));
        EXPECT_EQ(textOf(w, "GridFolder"), QStringLiteral("Wood"));
        EXPECT_EQ(gridOf(w).accessibleName(), QStringLiteral("Wood"));
        EXPECT_TRUE(up->isEnabled());
        EXPECT_TRUE(textOf(w, "CurrSelection").isEmpty()) << "a folder chooses no material";

        // The keys: the arrows choose, Enter opens a folder and keeps the
        // dialog open, Backspace goes back with the folder left chosen.
        QListView &grid = gridOf(w);
        grid.setFocus();
        // From Ash.tex, Deep, Oak.tex the first Right reaches Ash.tex and the second Deep. The
        // selection text is empty on Deep because a folder is no material.
        QTest::keyClick(&grid, Qt::Key_Right);
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Wood\\Ash.tex"));
        QTest::keyClick(&grid, Qt::Key_Right);
        EXPECT_TRUE(textOf(w, "CurrSelection").isEmpty());
        QTest::keyClick(&grid, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible()) << "Enter on a folder opens it instead of pressing OK";
        EXPECT_EQ(tiles(w), QStringList{"Elm.tex"});
        EXPECT_EQ(textOf(w, "GridFolder"), QStringLiteral("Wood\\Deep"));
        QTest::keyClick(&grid, Qt::Key_Backspace);
        EXPECT_EQ(tiles(w), (QStringList{"Ash.tex", "Deep", "Oak.tex"}));
        EXPECT_EQ(grid.currentIndex().data().toString(), QStringLiteral("Deep"));
        up->click();
        EXPECT_EQ(tiles(w), (QStringList{"Stone.tex", "Wood"}));
        EXPECT_EQ(grid.currentIndex().data().toString(), QStringLiteral("Wood"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

TEST_F(LibraryViews, TreeAndGridShareTheChoice)
{
    show([](QWidget &w) {
        chooseNode(w, QStringLiteral("Wood/Oak.tex"));
        showGrid(w, true);
        EXPECT_EQ(tiles(w), (QStringList{"Ash.tex", "Deep", "Oak.tex"})) << "the grid opens the chosen node's folder";
        EXPECT_EQ(gridOf(w).currentIndex().data().toString(), QStringLiteral("Oak.tex"));
        // The current tile and the selected ones are separate in a Qt view, so both are checked.
        EXPECT_EQ(gridOf(w).selectionModel()->selectedIndexes().size(), 1);

        clickTile(w, QStringLiteral("Ash.tex"));
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Wood\\Ash.tex"));
        EXPECT_EQ(previewed().materialFile, "Wood\\Ash.tex") << "the grid's choice is previewed";

        showGrid(w, false);
        EXPECT_TRUE(treeOf(w).isVisible());
        // The tree has to follow a choice made in the grid, with the folder opened around it; OK
        // then takes that material although the tree is on screen again.
        EXPECT_EQ(treeOf(w).currentItem(), nodeAt(w, QStringLiteral("Wood/Ash.tex")));
        EXPECT_TRUE(nodeAt(w, QStringLiteral("Wood"))->isExpanded());
        testkit::click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(props->textureName(), QStringLiteral("Wood\\Ash.tex"));
}

TEST_F(LibraryViews, CommandsAndTheRenameActOnTheGridsChoiceAndTheGridStaysInItsFolder)
{
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        showGrid(w, true);
        clickTile(w, QStringLiteral("Wood"), true);
        clickTile(w, QStringLiteral("Oak.tex"));
        testkit::click(w, QStringLiteral("RemoveButton"));
        EXPECT_EQ(tiles(w), (QStringList{"Ash.tex", "Deep"}));

        // F2 on the chosen tile, the new name, Enter.
        clickTile(w, QStringLiteral("Ash.tex"));
        QListView &grid = gridOf(w);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_F2);
        QLineEdit *editor = nullptr;
        // The view's editor is a child of its viewport. Only a visible one counts, since an editor
        // that has been closed may still exist until its deferred deletion.
        for (QLineEdit *line : grid.viewport()->findChildren<QLineEdit *>())
            if (line->isVisible())
                editor = line;
        ASSERT_NE(editor, nullptr) << "the tile's label does not open for editing";
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Pine.tex"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The second pass handles what the first one queued, so the rename is complete before
        // labels and tiles are read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Wood\\Pine.tex"));
        // Ash.tex stood before Deep and Pine.tex stands after it, so the order shows that the
        // tiles were sorted again.
        EXPECT_EQ(tiles(w), (QStringList{"Deep", "Pine.tex"}));
        EXPECT_EQ(textOf(w, "GridFolder"), QStringLiteral("Wood"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    driver.on(QStringLiteral("RemoveMaterialQuestion"), [](QWidget &box) {
        // answer returns the question's text, so one call both presses Yes and checks the wording.
        EXPECT_EQ(testkit::answer(box, QMessageBox::Yes),
                  QStringLiteral("Are you sure you'd like to remove the material Wood\\Oak.tex from this drawing?"));
    });
    props->Show(QStringLiteral("Wall"), QString());
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Wood/Oak.tex"))));
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Wood/Ash.tex"))));
    EXPECT_TRUE(QFileInfo::exists(pathOf(QStringLiteral("Wood/Pine.tex"))));
}

TEST_F(LibraryViews, TheGridIsReachedByKeyAndRememberedWithTheChoiceShown)
{
    EXPECT_EQ(show([](QWidget &w) {
                  // The key is looked up on the running dialog instead of being written here, so
                  // the test holds whichever letter the box has. For G, the sequence sent below is
                  // Alt+G.
                  const QChar key = AccessKeys::keyOf(w.findChild<QWidget *>(QStringLiteral("GridViewButton")));
                  ASSERT_FALSE(key.isNull());
                  QTest::keySequence(&w, QKeySequence::mnemonic(QStringLiteral("&") + key));
                  QCoreApplication::processEvents();
                  EXPECT_TRUE(gridOf(w).isVisible());
                  // Tab reaches the grid after the switch.
                  QWidget *box = w.findChild<QWidget *>(QStringLiteral("GridViewButton"));
                  bool reached = false;
                  // Thirty presses bound the search, so a grid missing from the tab order fails
                  // the test instead of looping for ever.
                  for (int i = 0; i < 30 && !reached; ++i) {
                      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Tab);
                      reached = QApplication::focusWidget() == &gridOf(w);
                  }
                  ASSERT_TRUE(reached) << "Tab never reaches the grid";
                  // Stone.tex is already current when the grid gets the focus, so Right moves on
                  // to Wood and Left comes back.
                  QTest::keyClick(&gridOf(w), Qt::Key_Right);
                  EXPECT_EQ(gridOf(w).currentIndex().data().toString(), QStringLiteral("Wood"));
                  QTest::keyClick(&gridOf(w), Qt::Key_Left);
                  EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Stone.tex"));
                  // Enter on a material is the dialog's OK, as in the tree.
                  QTest::keyClick(&gridOf(w), Qt::Key_Return);
              }),
              MatOkay);
    EXPECT_EQ(props->textureName(), QStringLiteral("Stone.tex"));

    // The next run opens in the grid, at the folder of the chosen material.
    props->DoUnload();
    // Set after the unload and before the next run, which has to find the folder from this name:
    // Wood opens with Oak.tex as its current tile.
    props->settextureName(QStringLiteral("Wood\\Oak.tex"));
    show([](QWidget &w) {
        EXPECT_TRUE(gridOf(w).isVisible());
        EXPECT_EQ(tiles(w), (QStringList{"Ash.tex", "Deep", "Oak.tex"}));
        EXPECT_EQ(gridOf(w).currentIndex().data().toString(), QStringLiteral("Oak.tex"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}
