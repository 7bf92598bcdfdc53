// The library page of the material assignment dialog: the tree the library
// and the drawing's materials make, choosing and previewing a material, the
// search field, and the commands on the library (New, Rename, Remove, Save,
// Reload and Reload All).
#include "AssignmentFixture.h"

#include <QPushButton>

using namespace assignmenttests;

namespace {

// Edits the label of the node at path in place, as the user does: F2, the
// new text, Enter. What the rename asks is answered by the driver's queue.
void editLabel(QWidget &w, const QString &path, const QString &label)
{
    QTreeWidget &tree = treeOf(w);
    // A second click on the chosen node would start a delayed edit of its own.
    if (tree.currentItem() != nodeAt(w, path))
        chooseNode(w, path);
    tree.setFocus();
    // F2 edits the current item, so the node has to be chosen before the key is sent.
    QTest::keyClick(&tree, Qt::Key_F2);
    // Editors of earlier edits linger, hidden, until they are deleted later.
    QLineEdit *editor = nullptr;
    for (QLineEdit *line : tree.viewport()->findChildren<QLineEdit *>())
        if (line->isVisible())
            editor = line;
    // A fatal assertion returns only from this helper. The calling lambda runs on with the label
    // unchanged, and its own expectations then fail as well.
    ASSERT_NE(editor, nullptr) << "the label does not open for editing";
    // Select and Delete empty the field before typing. An empty label sends no keys at all, so
    // without this step the old text would stay and the empty-label case would test nothing.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, label);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt commits the editor's text from the event loop, and the rename runs
    // after that, once the editor has closed.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// One row of the tree test. The expected tree is written as leaf=name, with |handle added for a
// material taken from the drawing. A folder holds its children in braces and siblings are parted
// by a comma and a space, so "Wood{Oak.tex=Wood\Oak.tex|H1}" is one folder with one drawing
// material in it.
struct TreeCase {
    const char *what;
    // Files to write, with forward slashes. The tree names the same files with backslashes.
    QStringList library;
    QList<QPair<QString, QString>> drawing; // texturepreset, handle; a handle "-" is marked removed
    // Object name of the filter button clicked before the tree is read.
    const char *filter;
    QString tree;
};

// Joins the fixture's helpers with the row parameter, so that one test body can run for each row.
class TreeCases : public Assignment, public ::testing::WithParamInterface<TreeCase> {};

// Where entries meet in one leaf, the first one wins: "Wood\oak.tex" with H1 and "WOOD\Oak.tex"
// with H2 give one folder spelled Wood and one leaf spelled oak.tex with H1. Only the placing in
// folders is normalised. The name after the equals sign keeps a leading or doubled backslash,
// while a forward slash in it becomes a backslash.
const TreeCase treeCases[] = {
    {"a drawing material naming a library file shows once, as the file",
     {"Wood/Oak.tex"}, {{"Wood\\Oak.tex", "H1"}}, "ShowAllButton", "Wood{Oak.tex=Wood\\Oak.tex}"},
    {"under Drawing the leaf carries the handle",
     {"Wood/Oak.tex"}, {{"Wood\\Oak.tex", "H1"}}, "ShowDrawingButton", "Wood{Oak.tex=Wood\\Oak.tex|H1}"},
    {"names differing in case share the folder and one leaf",
     {}, {{"Wood\\oak.tex", "H1"}, {"WOOD\\Oak.tex", "H2"}}, "ShowDrawingButton", "Wood{oak.tex=Wood\\oak.tex|H1}"},
    {"of two drawing materials of one name the first handle stays",
     {}, {{"A.tex", "H2"}, {"A.tex", "H1"}}, "ShowDrawingButton", "A.tex=A.tex|H1"},
    {"a leading separator and slashes place as backslashes",
     {}, {{"\\Wood/Oak.tex", "H1"}}, "ShowDrawingButton", "Wood{Oak.tex=\\Wood\\Oak.tex|H1}"},
    {"two backslashes make no empty folder",
     {}, {{"Wood\\\\Oak.tex", "H1"}}, "ShowDrawingButton", "Wood{Oak.tex=Wood\\\\Oak.tex|H1}"},
    {"Library leaves out the drawing; removed materials never show",
     {"Stone.tex"}, {{"Drawn.tex", "H1"}, {"Gone.tex", "-"}}, "ShowLibraryButton", "Stone.tex=Stone.tex"},
    {"All shows both, siblings sorted without regard to case",
     {"b.tex", "Woods/c.tex", "A.tex", "Woods/B.tex"}, {{"a2.tex", "H1"}, {"Gone.tex", "-"}}, "ShowAllButton",
     "A.tex=A.tex, a2.tex=a2.tex|H1, b.tex=b.tex, Woods{B.tex=Woods\\B.tex, c.tex=Woods\\c.tex}"},
};

INSTANTIATE_TEST_SUITE_P(Tree, TreeCases, ::testing::ValuesIn(treeCases));

} // namespace

TEST_P(TreeCases, EntriesBecomeTheTree)
{
    const TreeCase &c = GetParam();
    // The files all get the same content, since only their names matter to the tree.
    for (const QString &file : c.library)
        writeFile(file, materialFile("Marble"));
    // The "-" does double duty: it is passed on as the material's handle and also sets the removal
    // flag. Other handles set the flag to 0.
    for (const auto &[preset, handle] : c.drawing)
        drawingMaterial(preset, handle)->setremove_flag(handle == QLatin1String("-") ? 1 : 0);
    // Kept outside the lambda so that the comparison is made after the dialog has closed, with the
    // row's description as the message.
    QString tree;
    show([&](QWidget &w) {
        testkit::click(w, QString::fromLatin1(c.filter));
        tree = shapeOf(w);
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    EXPECT_EQ(tree, c.tree) << c.what;
}

TEST_F(Assignment, NodesAreKeyedInTheOrderMadeAndFoldersStartClosed)
{
    // Written in an order that differs from the sorted one, so the keys checked below cannot come
    // from the order of writing.
    for (const char *file : {"Wood/Pine.tex", "Stone.tex", "Wood/Oak.tex"})
        writeFile(QString::fromLatin1(file), materialFile("Wood"));
    show([](QWidget &w) {
        QStringList keys;
        // The paths are listed as the sorted tree runs from top to bottom: Stone.tex before Wood,
        // then Oak before Pine inside Wood. The folder takes a number of its own, which is why Oak
        // is 3 and not 2.
        for (const char *path : {"Stone.tex", "Wood", "Wood/Oak.tex", "Wood/Pine.tex"})
            keys << MaterialTree::key(*nodeAt(w, QString::fromLatin1(path)));
        EXPECT_EQ(keys, (QStringList{"1 Node", "2 Node", "3 Node", "4 Node"}));
        EXPECT_FALSE(nodeAt(w, QStringLiteral("Wood"))->isExpanded());
        // A folder stands for no material, so its tag is empty.
        EXPECT_TRUE(MaterialTree::tag(*nodeAt(w, QStringLiteral("Wood"))).isEmpty());
        // Leaves a choice inside the folder behind, so that the next run has something it must not
        // carry over.
        chooseNode(w, QStringLiteral("Wood/Pine.tex"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    // The next run's tree is new again: folders closed, nothing chosen.
    show([](QWidget &w) {
        EXPECT_FALSE(nodeAt(w, QStringLiteral("Wood"))->isExpanded());
        EXPECT_EQ(treeOf(w).currentItem(), nullptr);
        EXPECT_TRUE(treeOf(w).selectedItems().isEmpty());
        // The numbering starts again with each run: the last leaf is 4 once more, not 8.
        EXPECT_EQ(MaterialTree::key(*nodeAt(w, QStringLiteral("Wood/Pine.tex"))), QStringLiteral("4 Node"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

TEST_F(Assignment, ChoosingANodeSetsTheChoiceAndPreviewsIt)
{
    writeFile(QStringLiteral("Wood/Oak.tex"), materialFile("Wood"));
    std::shared_ptr<clsMaterial> drawn = drawingMaterial(QStringLiteral("Wood\\Oak.tex"), QStringLiteral("H7"));
    // The file says Wood and the drawing's material says Granite, under the same name. The texture
    // type in the preview therefore tells which of the two was drawn.
    drawn->setTextureType(QStringLiteral("Granite"));
    EXPECT_EQ(show([](QWidget &w) {
                  // The library file: no handle; previewed from its file.
                  chooseNode(w, QStringLiteral("Wood/Oak.tex"));
                  EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Wood\\Oak.tex"));
                  EXPECT_FALSE(previewShown(w).isNull());
                  // The drawing's material: its handle, and its own values.
                  testkit::click(w, QStringLiteral("ShowDrawingButton"));
                  chooseNode(w, QStringLiteral("Wood/Oak.tex"));
                  // Granite can only come from the drawing's material, because the file still says
                  // Wood.
                  EXPECT_EQ(previewed().textureType, "Granite");
                  EXPECT_EQ(previewed().scene, "sphere");
                  testkit::click(w, QStringLiteral("OKButton"));
              }),
              MatOkay);
    EXPECT_EQ(props->textureName(), QStringLiteral("Wood\\Oak.tex"));
    // The handle shows that OK took the node chosen under Drawing and not the library file of the
    // same name chosen before it.
    EXPECT_EQ(props->textureHandle(), QStringLiteral("H7"));
    EXPECT_EQ(ApplicationGlobal::materialList()->Count(), 1) << "a drawing material is not added again";

    // A folder node clears the choice; OK then clears the assignment.
    EXPECT_EQ(show([](QWidget &w) {
                  chooseNode(w, QStringLiteral("Wood"));
                  EXPECT_TRUE(textOf(w, "CurrSelection").isEmpty());
                  EXPECT_TRUE(previewShown(w).isNull());
                  // Moving with the keyboard chooses as a click does.
                  QTest::keyClick(&treeOf(w), Qt::Key_Right);
                  // Right opens the closed folder and Down then moves to its only leaf. Up goes
                  // back to the folder, which clears the choice again.
                  QTest::keyClick(&treeOf(w), Qt::Key_Down);
                  EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Wood\\Oak.tex"));
                  QTest::keyClick(&treeOf(w), Qt::Key_Up);
                  EXPECT_TRUE(textOf(w, "CurrSelection").isEmpty());
                  testkit::click(w, QStringLiteral("OKButton"));
              }),
              MatClear);
    // The first run left H7 here, so an empty handle shows that OK on a folder really clears the
    // earlier assignment.
    EXPECT_TRUE(props->textureHandle().isEmpty());
}

TEST_F(Assignment, ASlowPictureNeverHoldsUpTheDialog)
{
    writeFile(QStringLiteral("Ash.tex"), materialFile("Marble"));
    writeFile(QStringLiteral("Elm.tex"), materialFile("Granite"));
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    show([](QWidget &w) {
        auto &form = static_cast<MaterialsPropertiesForm &>(w);
        // Counts the pictures that reach the dialog, as opposed to the engine calls counted below.
        // The two differ when a drawn picture is no longer wanted.
        QSignalSpy shown(&form, &MaterialsPropertiesForm::previewShown);
        // Thumbnails may still be drawn in the background: only the
        // previews' calls count here.
        thumbnailsDrawn(w);
        // The counter may already stand above zero, so the check further down compares with this
        // starting value.
        const int calls = testengine::count("testEnginePreviewCalls");
        // Holds the engine's drawing until release, which makes the slow picture repeatable
        // without relying on timing.
        testengine::HeldEngine held;
        chooseNode(w, QStringLiteral("Oak.tex"));
        // Waits up to five seconds for Oak's drawing to reach the held engine. Without this wait
        // the keys below could replace the choice before Oak's drawing had begun, and the count of
        // two calls would not hold.
        ASSERT_TRUE(QTest::qWaitFor([] { return testengine::count("testEngineWaiting") == 1; }, 5000))
            << "the click waited for the picture instead of handing it to the preview thread";
        // The dialog follows the keys while the engine draws.
        QTest::keyClick(&treeOf(w), Qt::Key_Up);
        // The leaves are sorted Ash, Elm, Oak, so two steps up from Oak pass over Elm and end on
        // Ash.
        QTest::keyClick(&treeOf(w), Qt::Key_Up);
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Ash.tex"));
        // The choice has moved on to Ash although no picture has arrived since the click.
        EXPECT_TRUE(shown.isEmpty());
        held.release();
        EXPECT_EQ(previewed().textureType, "Marble") << "the newest choice";
        // The two calls are Oak, which was already in the engine when the keys came, and Ash. Elm
        // was chosen and left while the engine was held, so it costs no call.
        EXPECT_EQ(testengine::count("testEnginePreviewCalls"), calls + 2) << "the choice passed over is never drawn";
        // Oak's picture is finished too late, when Ash is already chosen, and is dropped. The one
        // signal belongs to Ash.
        EXPECT_EQ(shown.count(), 1) << "the picture held up is not shown";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

TEST_F(Assignment, RenamingALeafRenamesItsFile)
{
    // The two files differ in content, so the end of the test can tell which of them survived the
    // renames.
    writeFile(QStringLiteral("Wood/Oak.tex"), materialFile("Wood"));
    writeFile(QStringLiteral("Wood/Ash.tex"), materialFile("Marble"));
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        editLabel(w, QStringLiteral("Wood/Oak.tex"), QStringLiteral("Pine.tex"));
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Wood\\Pine.tex"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Wood{Ash.tex=Wood\\Ash.tex, Pine.tex=Wood\\Pine.tex}"));
        // A label with a folder separator is refused and keeps its text.
        editLabel(w, QStringLiteral("Wood/Pine.tex"), QStringLiteral("Other/Pine.tex"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Wood{Ash.tex=Wood\\Ash.tex, Pine.tex=Wood\\Pine.tex}"));
        // An emptied label renames nothing.
        editLabel(w, QStringLiteral("Wood/Pine.tex"), QString());
        EXPECT_EQ(shapeOf(w), QStringLiteral("Wood{Ash.tex=Wood\\Ash.tex, Pine.tex=Wood\\Pine.tex}"));
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Wood\\Pine.tex"));
        // Onto an existing file: asked, and kept on No.
        editLabel(w, QStringLiteral("Wood/Pine.tex"), QStringLiteral("Ash.tex"));
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Wood\\Pine.tex"));
        // On Yes the file there goes to the trash and this one takes its name.
        editLabel(w, QStringLiteral("Wood/Pine.tex"), QStringLiteral("Ash.tex"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Wood{Ash.tex=Wood\\Ash.tex}"));
        // The name Pine.tex is free again, so this rename asks nothing. Both queued answers to the
        // replace question were used by the two renames onto Ash.tex above.
        editLabel(w, QStringLiteral("Wood/Ash.tex"), QStringLiteral("Pine.tex"));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    driver.on(QStringLiteral("RenameFolderError"), [](QWidget &box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Error in Material Name"));
        EXPECT_EQ(testkit::answer(box, QMessageBox::Ok),
                  QStringLiteral("You may not change the folder location of the material using the rename command."));
    });
    // The two handlers for this box answer in the order they are queued: the first rename onto
    // Ash.tex gets No, the second gets Yes.
    driver.on(QStringLiteral("RenameReplace"), [](QWidget &box) { testkit::answer(box, QMessageBox::No); });
    driver.on(QStringLiteral("RenameReplace"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatOkay);
    EXPECT_EQ(props->textureName(), QStringLiteral("Wood\\Pine.tex"));
    // The content that began as Oak.tex went through the names Pine, Ash and Pine again. Marble
    // here would mean that the replaced file had survived instead.
    EXPECT_EQ(readFile(QStringLiteral("Wood/Pine.tex")), materialFile("Wood"));
    // No file is left under an old name.
    EXPECT_EQ(QDir(pathOf(QStringLiteral("Wood"))).entryList(QDir::Files), QStringList{"Pine.tex"});
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
    // Looks for part of the name, because the trash may alter a file's name when it already holds
    // one of that name.
    EXPECT_FALSE(QDir(trash).entryList().filter(QStringLiteral("Ash")).isEmpty()) << "the replaced file is in the trash";
}

TEST_F(Assignment, RenamingADrawingMaterialKeepsTheOldFileUntilTheNewOneIsWritten)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    writeFile(QStringLiteral("Pine.tex"), materialFile("Marble"));
    std::shared_ptr<clsMaterial> drawn = drawingMaterial(QStringLiteral("Oak.tex"), QStringLiteral("H1"));
    // Makes the material differ from its file. Granite in the renamed file then proves that it was
    // written from the material's values and not just moved.
    drawn->setTextureType(QStringLiteral("Granite"));
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        testkit::click(w, QStringLiteral("ShowDrawingButton"));
        // Declined at the overwrite question: nothing moves.
        editLabel(w, QStringLiteral("Oak.tex"), QStringLiteral("Pine.tex"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Oak.tex=Oak.tex|H1"));
        // A new name: written, then the old file goes to the trash.
        editLabel(w, QStringLiteral("Oak.tex"), QStringLiteral("Birch"));
        // The label was typed without an extension, and the rename added ".tex". The handle stays,
        // so this is still the same material of the drawing.
        EXPECT_EQ(shapeOf(w), QStringLiteral("Birch.tex=Birch.tex|H1"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    // One answer is enough: Pine.tex exists and raises the question, while Birch.tex does not
    // exist yet and raises none.
    driver.on(QStringLiteral("SaveMaterialOverwrite"), [](QWidget &box) { testkit::answer(box, QMessageBox::No); });
    // Cancel gives up the choice only. The rename was done at once, and the checks below find it
    // still in place.
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatCancel);

    EXPECT_EQ(readFile(QStringLiteral("Pine.tex")), materialFile("Marble"));
    EXPECT_EQ(drawn->texturepreset(), QStringLiteral("Birch.tex"));
    EXPECT_EQ(drawn->edited(), 1);
    EXPECT_TRUE(readFile(QStringLiteral("Birch.tex")).contains("Granite"));
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Oak.tex"))));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
    // Asks for at least one match, since the trash may hold files of this name from earlier runs.
    EXPECT_TRUE(QDir(trash).entryList().filter(QStringLiteral("Oak")).size() >= 1);
}

TEST_F(Assignment, RemoveAsksThenTrashesTheFileAndFlagsTheMaterial)
{
    writeFile(QStringLiteral("Doomed.tex"), materialFile("Bozo"));
    std::shared_ptr<clsMaterial> drawn = drawingMaterial(QStringLiteral("Doomed.tex"), QStringLiteral("H3"));
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        chooseNode(w, QStringLiteral("Doomed.tex"));
        testkit::click(w, QStringLiteral("RemoveButton")); // No: nothing changes
        EXPECT_EQ(shapeOf(w), QStringLiteral("Doomed.tex=Doomed.tex"));
        EXPECT_FALSE(previewShown(w).isNull());
        testkit::click(w, QStringLiteral("RemoveButton"));
        // The file has gone and the drawing's material is flagged, so neither source gives a node.
        // If only one of the two were done, the All view would still show Doomed.tex.
        EXPECT_TRUE(shapeOf(w).isEmpty());
        EXPECT_TRUE(textOf(w, "CurrSelection").isEmpty());
        EXPECT_TRUE(previewShown(w).isNull()) << "the removed material's picture goes";
        testkit::click(w, QStringLiteral("OKButton"));
    });
    // The first of two queued answers. This one also checks the wording and the buttons before it
    // says No; the handler after it says Yes to the second click.
    driver.on(QStringLiteral("RemoveMaterialQuestion"), [](QWidget &box) {
        auto &question = static_cast<QMessageBox &>(box);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Remove Material from Drawing?"));
        EXPECT_EQ(question.icon(), QMessageBox::Warning);
        // The two calls return different pointer types, so the default button is cast to the base
        // class for the comparison. The cast needs the full QPushButton type, hence the include at
        // the top.
        EXPECT_EQ(static_cast<QAbstractButton *>(question.defaultButton()), question.button(QMessageBox::No))
            << "Enter keeps the file";
        EXPECT_EQ(question.informativeText(),
                  QStringLiteral("The file '%1' goes to the trash.").arg(pathOf(QStringLiteral("Doomed.tex"))));
        EXPECT_EQ(testkit::answer(box, QMessageBox::No),
                  QStringLiteral("Are you sure you'd like to remove the material Doomed.tex from this drawing?"));
    });
    driver.on(QStringLiteral("RemoveMaterialQuestion"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
    // The removal left nothing chosen, so OK clears the assignment.
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatClear);
    // The material is only marked as removed; the object itself is still there to be asked.
    EXPECT_EQ(drawn->remove_flag(), 1);
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Doomed.tex"))));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/Doomed.tex")));
}

TEST_F(Assignment, SearchNarrowsTheTreeAndAnEmptyFieldRestoresIt)
{
    for (const char *file : {"Woods/Oak.tex", "Woods/Dark Oak.tex", "Woods/Pine.tex", "Stones/Oakstone.tex", "Glass.tex"})
        writeFile(QString::fromLatin1(file), materialFile("Wood"));
    show([](QWidget &w) {
        const QString full = shapeOf(w);
        testkit::type(w, QStringLiteral("TreeFilter"), QStringLiteral("OAK"));
        // The search ignores case and matches anywhere in the name: "OAK" finds "Dark Oak.tex" and
        // "Oakstone.tex" too. Glass.tex and Pine.tex drop out, and a folder stays only while
        // something in it matches.
        EXPECT_EQ(shapeOf(w), QStringLiteral("Stones{Oakstone.tex=Stones\\Oakstone.tex}, "
                                             "Woods{Dark Oak.tex=Woods\\Dark Oak.tex, Oak.tex=Woods\\Oak.tex}"));
        // Folders with matches are opened so that the matches can be seen. They are closed again
        // once the field is emptied.
        EXPECT_TRUE(nodeAt(w, QStringLiteral("Woods"))->isExpanded());
        testkit::type(w, QStringLiteral("TreeFilter"), QStringLiteral("woods\\p"));
        // The text is matched against the whole path with backslashes. "woods\p" runs across the
        // separator and fits only "Woods\Pine.tex"; no file name alone contains it.
        EXPECT_EQ(shapeOf(w), QStringLiteral("Woods{Pine.tex=Woods\\Pine.tex}"));
        testkit::type(w, QStringLiteral("TreeFilter"), QString());
        EXPECT_EQ(shapeOf(w), full);
        EXPECT_FALSE(nodeAt(w, QStringLiteral("Woods"))->isExpanded());
        EXPECT_EQ(testkit::find<QLineEdit>(w, QStringLiteral("TreeFilter"))->placeholderText(),
                  QStringLiteral("Search materials"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

// Each run starts with an empty search, whatever the last one typed.
TEST_F(Assignment, EachRunStartsWithAnEmptySearch)
{
    for (const char *file : {"Woods/Oak.tex", "Glass.tex"})
        writeFile(QString::fromLatin1(file), materialFile("Wood"));
    QString full;
    show([&full](QWidget &w) {
        // Taken before anything is typed, as the measure for the second run.
        full = shapeOf(w);
        testkit::type(w, QStringLiteral("TreeFilter"), QStringLiteral("Glass"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Glass.tex=Glass.tex"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    show([&full](QWidget &w) {
        // Both the field and the tree are checked, since an emptied field above a tree that is
        // still narrowed would be just as wrong.
        EXPECT_EQ(testkit::find<QLineEdit>(w, QStringLiteral("TreeFilter"))->text(), QString());
        EXPECT_EQ(shapeOf(w), full);
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

TEST_F(Assignment, NewOpensTheEditorAndTheTreeShowsWhatItSaved)
{
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        // The editor is modal, so its handler below runs inside this click. When the click
        // returns, the material has been saved and the tree made anew.
        testkit::click(w, QStringLiteral("NewButton"));
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Fresh.tex"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Fresh.tex=Fresh.tex"));
        // OK in the editor must not count as OK in this dialog: its result stays at Cancel until
        // its own button is pressed.
        EXPECT_EQ(MaterialsPropertiesDialog::instance().DialogResult, MatCancel);
        testkit::click(w, QStringLiteral("OKButton"));
    });
    driver.on(QStringLiteral("MaterialEditorDialog"), [](QWidget &editor) {
        testkit::type(editor, QStringLiteral("MaterialName"), QStringLiteral("Fresh"));
        testkit::click(editor, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatOkay);
    EXPECT_EQ(props->textureName(), QStringLiteral("Fresh.tex"));
    EXPECT_TRUE(QFileInfo::exists(pathOf(QStringLiteral("Fresh.tex"))));
}

// New, then Cancel in the editor, gives back the choice made before New: OK
// then keeps the object's material. A save that failed on the way leaves no
// folder or material behind in the tree.
TEST_F(Assignment, NewCancelledKeepsTheChoiceMadeBefore)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        chooseNode(w, QStringLiteral("Oak.tex"));
        // Three boxes are answered within this one click: the editor with OK, the message that the
        // save failed, and the editor again, this time with Cancel.
        testkit::click(w, QStringLiteral("NewButton"));
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Oak.tex"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Oak.tex=Oak.tex")) << "only what is on disk";
        EXPECT_FALSE(previewShown(w).isNull()) << "its preview is back";
        // The preview has to be that of the restored choice, not just any picture left over from
        // the editor.
        EXPECT_EQ(previewed().materialFile, "Oak.tex");
        testkit::click(w, QStringLiteral("OKButton"));
    });
    driver.on(QStringLiteral("MaterialEditorDialog"), [](QWidget &editor) {
        // The name asks for a folder that was never made, so the save fails. Neither Test nor Sub
        // may then show up in the tree.
        testkit::type(editor, QStringLiteral("MaterialName"), QStringLiteral("Test/Sub"));
        testkit::click(editor, QStringLiteral("OKButton"));
    });
    driver.on(QStringLiteral("SaveMaterialFailed"), [](QWidget &box) { testkit::answer(box, QMessageBox::Ok); });
    driver.on(QStringLiteral("MaterialEditorDialog"),
              [](QWidget &editor) { testkit::click(editor, QStringLiteral("CancelButton")); });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatOkay);
    EXPECT_EQ(props->textureName(), QStringLiteral("Oak.tex"));
    EXPECT_EQ(ApplicationGlobal::materialList()->Count(), 1) << "Oak.tex, loaded by OK";
}

// Renaming a drawing material to a name that reaches its own file (a link
// to it) saves it in place: the file is never trashed.
TEST_F(Assignment, RenamingOntoALinkToTheSameFileKeepsIt)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    ASSERT_TRUE(QFile::link(pathOf(QStringLiteral("Oak.tex")), pathOf(QStringLiteral("Link.tex"))));
    std::shared_ptr<clsMaterial> drawn = drawingMaterial(QStringLiteral("Oak.tex"), QStringLiteral("H1"));
    drawn->setTextureType(QStringLiteral("Granite"));
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        testkit::click(w, QStringLiteral("ShowDrawingButton"));
        // The label becomes Link.tex, which leads to Oak.tex itself. An ordinary rename writes the
        // new file and then trashes the old one; here that would trash the very file just written
        // and leave a link to nothing.
        editLabel(w, QStringLiteral("Oak.tex"), QStringLiteral("Link"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Oak.tex=Oak.tex|H1"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    driver.on(QStringLiteral("SaveMaterialOverwrite"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatCancel);
    // The material keeps its old name, because the rename turned into a save in place.
    EXPECT_EQ(drawn->texturepreset(), QStringLiteral("Oak.tex"));
    EXPECT_TRUE(readFile(QStringLiteral("Oak.tex")).contains("Granite")) << "saved in place";
    EXPECT_TRUE(readFile(QStringLiteral("Link.tex")).contains("Granite")) << "the link still reaches it";
}

TEST_F(Assignment, SaveReloadAndReloadAllActOnTheDrawingsMaterials)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    writeFile(QStringLiteral("Ash.tex"), materialFile("Marble"));
    writeFile(QStringLiteral("Gone.tex"), materialFile("Wood"));
    const std::shared_ptr<clsMaterial> oak = drawingMaterial(QStringLiteral("Oak.tex"), QStringLiteral("H1"));
    const std::shared_ptr<clsMaterial> ash = drawingMaterial(QStringLiteral("Ash.tex"), QStringLiteral("H2"));
    const std::shared_ptr<clsMaterial> gone = drawingMaterial(QStringLiteral("Gone.tex"), QStringLiteral("H3"));
    // Its folder does not exist, so saving this material fails. That is the error case at the end
    // of the run.
    drawingMaterial(QStringLiteral("No Such Folder\\Pine.tex"), QStringLiteral("H4"));
    // A host may add Nothing to the list; "Reload All" passes over it.
    ApplicationGlobal::materialList()->add(nullptr);
    // Gives the materials a value that none of the files holds, so that a save or a reload can be
    // seen by its result.
    for (const auto &m : {oak, ash, gone})
        m->setTextureType(QStringLiteral("Granite"));
    gone->setremove_flag(1);

    testkit::ModalDriver driver;
    QString failure;
    driver.on(Form, [&](QWidget &w) {
        // Nothing chosen: Edit opens nothing.
        testkit::click(w, QStringLiteral("EditButton"));
        chooseNode(w, QStringLiteral("Oak.tex"));
        testkit::click(w, QStringLiteral("SaveButton"));
        // The node was chosen without switching to the Drawing view, yet Save writes the values of
        // the drawing's material of that name.
        EXPECT_TRUE(readFile(QStringLiteral("Oak.tex")).contains("Granite"));
        chooseNode(w, QStringLiteral("Ash.tex"));
        testkit::click(w, QStringLiteral("ReloadButton"));
        EXPECT_EQ(ash->TextureType(), QStringLiteral("Marble"));

        // Checker is in neither file, so both materials must change again for the reload to show.
        oak->setTextureType(QStringLiteral("Checker"));
        ash->setTextureType(QStringLiteral("Checker"));
        testkit::click(w, QStringLiteral("ReloadAllButton"));
        // Oak.tex was saved with Granite above, so reloading gives Granite and not the Wood it
        // began with. Ash.tex was never saved and gives Marble.
        EXPECT_EQ(oak->TextureType(), QStringLiteral("Granite"));
        EXPECT_EQ(ash->TextureType(), QStringLiteral("Marble"));
        // Its file still says Wood, so Granite means that the file was not read.
        EXPECT_EQ(gone->TextureType(), QStringLiteral("Granite")) << "flagged for removal: not reloaded";

        // A file that cannot be written is reported.
        chooseNode(w, QStringLiteral("No Such Folder/Pine.tex"));
        testkit::click(w, QStringLiteral("SaveButton"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    // Answered once, for Oak.tex. The save of Pine.tex finds no file to overwrite and goes
    // straight to the failure message.
    driver.on(QStringLiteral("SaveMaterialOverwrite"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
    driver.on(QStringLiteral("SaveMaterialFailed"), [&](QWidget &box) { failure = testkit::answer(box, QMessageBox::Ok); });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatCancel);
    // The message names the path with forward slashes, as on disk, although the material's own
    // name has a backslash.
    EXPECT_TRUE(failure.contains(QStringLiteral("No Such Folder/Pine.tex"))) << failure.toStdString();
}

// The dialog on an installed component: the shipped library under the
// user's own, which is where every change goes.
class InstalledAssignment : public Assignment {
protected:
    void SetUp() override
    {
        Assignment::SetUp();
        // The layers are set before the folder is removed, because user() takes its path from the
        // current list of library folders. Removing the folder makes each test start without a
        // user's library.
        setComponentFolder(testkit::componentFolder(), LibraryLayers::UserOverShipped);
        QDir(user()).removeRecursively();
    }
    void TearDown() override
    {
        Assignment::TearDown();
        // Must come before the single-folder setting is put back, while the first entry of the
        // list is still the user's folder.
        QDir(user()).removeRecursively();
        setComponentFolder(testkit::componentFolder());
    }
    // The user's folder comes first in the list and the shipped one last.
    static QString user() { return libraryFolders().constFirst(); }
    static QString shipped() { return libraryFolders().constLast(); }
};

TEST_F(InstalledAssignment, RemovingAShippedMaterialIsRefusedAndRemovingTheUsersCopyShowsTheShippedOneAgain)
{
    EXPECT_EQ(props->LibraryPath(), user());
    EXPECT_FALSE(QFileInfo::exists(user())) << "the user's library is made by the first write only";
    testkit::writeLibraryFile(shipped(), QStringLiteral("Oak.tex"), materialFile("Wood"));
    std::shared_ptr<clsMaterial> drawn = drawingMaterial(QStringLiteral("Oak.tex"), QStringLiteral("H1"));

    // Serves both runs, as the tree ends up the same in each: first because the removal is
    // refused, then because the shipped file shows again once the user's copy has gone.
    auto removeOak = [](QWidget &w) {
        chooseNode(w, QStringLiteral("Oak.tex"));
        testkit::click(w, QStringLiteral("RemoveButton"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Oak.tex=Oak.tex"));
        testkit::click(w, QStringLiteral("CancelButton"));
    };
    testkit::ModalDriver refused;
    refused.on(Form, removeOak);
    refused.on(QStringLiteral("ShippedMaterialCannotBeRemoved"), [](QWidget &box) {
        EXPECT_EQ(testkit::answer(box, QMessageBox::Ok),
                  QStringLiteral("The material 'Oak.tex' comes with the component and cannot be removed. Your own "
                                 "materials are kept in '%1'; those can be removed.")
                      .arg(user()));
    });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatCancel);
    // A refused removal must leave the drawing's material alone as well as the file.
    EXPECT_EQ(drawn->remove_flag(), 0);
    EXPECT_EQ(testkit::readLibraryFile(shipped(), QStringLiteral("Oak.tex")), materialFile("Wood"));

    // The user's copy has the same name but other content, so it covers the shipped file without
    // changing it.
    testkit::writeLibraryFile(user(), QStringLiteral("Oak.tex"), materialFile("Marble"));
    testkit::ModalDriver removed;
    removed.on(Form, removeOak);
    removed.on(QStringLiteral("RemoveMaterialQuestion"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatCancel);
    EXPECT_FALSE(QFileInfo::exists(user() + QStringLiteral("/Oak.tex")));
    // The shipped file is untouched: only the copy in the user's folder was removed.
    EXPECT_EQ(testkit::readLibraryFile(shipped(), QStringLiteral("Oak.tex")), materialFile("Wood"));
}
