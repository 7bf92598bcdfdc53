// The material assignment dialog through its public object and the modal
// driver: the tree, choosing, the commands, the variants of the six Show
// methods, what is remembered between runs, and the previews it asks for.
#include "testkit/LibraryFixture.h"
#include "testkit/engine/TestEngineAccess.h"

#include <vantorel/MaterialsProperties.h>
#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include "frame/Help.h"
#include "frame/dialogs/PagedFrames.h"
#include "assignment/MaterialTree.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "assignment/MaterialsPropertiesForm.h"
#include "frame/strings/Strings.h"
#include "testkit/ModalDriver.h"
#include "testkit/TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace vantorel;

namespace {

const QString Form = QStringLiteral("MaterialsPropertiesDialog");

// A sample material file whose texture type tells it apart.
QByteArray materialFile(const char *type)
{
    clsMaterial m;
    m.setTextureType(QString::fromLatin1(type));
    m.settexturepreset(QStringLiteral("probe-%1.tex").arg(QString::fromLatin1(type)));
    m.save(false);
    QFile file(vantorel::libraryFolder() + QLatin1Char('/') + m.texturepreset());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.remove();
    return bytes;
}

// The tree as text: label, "=" and the tag for a leaf, children in braces,
// siblings separated by ", ".
QString shape(const QTreeWidgetItem &parent)
{
    QStringList nodes;
    for (int i = 0; i < parent.childCount(); ++i) {
        const QTreeWidgetItem &node = *parent.child(i);
        QString text = node.text(0);
        if (!MaterialTree::tag(node).isEmpty())
            text += QLatin1Char('=') + MaterialTree::tag(node);
        if (node.childCount() > 0)
            text += QLatin1Char('{') + shape(node) + QLatin1Char('}');
        nodes << text;
    }
    return nodes.join(QStringLiteral(", "));
}

QTreeWidget &treeOf(QWidget &w) { return *testkit::find<QTreeWidget>(w, QStringLiteral("PresetTree")); }
QString shapeOf(QWidget &w) { return shape(*treeOf(w).invisibleRootItem()); }
QString textOf(QWidget &w, const char *label) { return testkit::find<QLabel>(w, QString::fromLatin1(label))->text(); }
bool isShown(QWidget &w, const char *name) { return testkit::find<QWidget>(w, QString::fromLatin1(name))->isVisible(); }
// Whether a control is shown once its page is (the mapping page's controls
// stand on a page that may be hidden).
bool isOffered(QWidget &w, const char *name) { return !testkit::find<QWidget>(w, QString::fromLatin1(name))->isHidden(); }

// The node of the tree whose path of labels is path ("Wood/Oak.tex").
QTreeWidgetItem *nodeAt(QWidget &w, const QString &path)
{
    QTreeWidgetItem *node = treeOf(w).invisibleRootItem();
    for (const QString &label : path.split(QLatin1Char('/'))) {
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < node->childCount() && !next; ++i)
            if (node->child(i)->text(0) == label)
                next = node->child(i);
        if (!next) {
            ADD_FAILURE() << "no node " << path.toStdString() << " in " << shapeOf(w).toStdString();
            return nullptr;
        }
        node = next;
    }
    return node;
}

// A click on the node at path, opening its folders first.
void chooseNode(QWidget &w, const QString &path)
{
    QTreeWidget &tree = treeOf(w);
    QTreeWidgetItem *node = nodeAt(w, path);
    if (!node)
        return;
    for (QTreeWidgetItem *up = node->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

// Edits the label of the node at path in place, as the user does: F2, the
// new text, Enter. What the rename asks is answered by the driver's queue.
void editLabel(QWidget &w, const QString &path, const QString &label)
{
    QTreeWidget &tree = treeOf(w);
    // A second click on the chosen node would start a delayed edit of its own.
    if (tree.currentItem() != nodeAt(w, path))
        chooseNode(w, path);
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_F2);
    // Editors of earlier edits linger, hidden, until they are deleted later.
    QLineEdit *editor = nullptr;
    for (QLineEdit *line : tree.viewport()->findChildren<QLineEdit *>())
        if (line->isVisible())
            editor = line;
    ASSERT_NE(editor, nullptr) << "the label does not open for editing";
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, label);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt commits the editor's text from the event loop, and the rename runs
    // after that, once the editor has closed.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

class Assignment : public LibraryTest {
protected:
    static void SetUpTestSuite() { testengine::install(); }

    void SetUp() override
    {
        LibraryTest::SetUp();
        MaterialsProperties().DoUnload();
        MaterialsPropertiesDialog::instance().rememberedBrightness = 0;
        MaterialsPropertiesDialog::instance().rememberedShape = 0;
        MaterialsPropertiesDialog::instance().textureHandle.clear();
        ApplicationGlobal::materialList()->clear();
        props = std::make_shared<MaterialsProperties>();
    }
    void TearDown() override
    {
        props->DoUnload();
        ApplicationGlobal::materialList()->clear();
    }

    static std::shared_ptr<clsMaterial> drawingMaterial(const QString &preset, const QString &handle)
    {
        std::shared_ptr<clsMaterial> m = ApplicationGlobal::materialList()->create();
        m->settexturepreset(preset);
        m->sethandle(handle);
        return m;
    }

    // The request of the picture the dialog shows, once it has come (the
    // preview is drawn on the preview thread).
    static const RecordedPreviewRequest &previewed()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !MaterialsPropertiesDialog::instance().form().previewPending(); }, 5000));
        return testengine::last();
    }
    // The picture the preview box shows, once the one asked for has come.
    static QPixmap previewShown(QWidget &w)
    {
        previewed();
        return testkit::find<QLabel>(w, QStringLiteral("PreviewImage"))->pixmap();
    }

    // Runs Show for entity "Wall" with step as the dialog's step.
    MaterialsPropertiesDialogResults show(const testkit::ModalDriver::Action &step)
    {
        testkit::ModalDriver driver;
        driver.on(Form, step);
        return props->Show(QStringLiteral("Wall"), QString());
    }

    std::shared_ptr<MaterialsProperties> props;
};

struct TreeCase {
    const char *what;
    QStringList library;
    QList<QPair<QString, QString>> drawing; // texturepreset, handle; a handle "-" is marked removed
    const char *filter;
    QString tree;
};

class TreeCases : public Assignment, public ::testing::WithParamInterface<TreeCase> {};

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
    for (const QString &file : c.library)
        writeFile(file, materialFile("Marble"));
    for (const auto &[preset, handle] : c.drawing)
        drawingMaterial(preset, handle)->setremove_flag(handle == QLatin1String("-") ? 1 : 0);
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
    for (const char *file : {"Wood/Pine.tex", "Stone.tex", "Wood/Oak.tex"})
        writeFile(QString::fromLatin1(file), materialFile("Wood"));
    show([](QWidget &w) {
        QStringList keys;
        for (const char *path : {"Stone.tex", "Wood", "Wood/Oak.tex", "Wood/Pine.tex"})
            keys << MaterialTree::key(*nodeAt(w, QString::fromLatin1(path)));
        EXPECT_EQ(keys, (QStringList{"1 Node", "2 Node", "3 Node", "4 Node"}));
        EXPECT_FALSE(nodeAt(w, QStringLiteral("Wood"))->isExpanded());
        EXPECT_TRUE(MaterialTree::tag(*nodeAt(w, QStringLiteral("Wood"))).isEmpty());
        chooseNode(w, QStringLiteral("Wood/Pine.tex"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    // The next run's tree is new again: folders closed, nothing chosen.
    show([](QWidget &w) {
        EXPECT_FALSE(nodeAt(w, QStringLiteral("Wood"))->isExpanded());
        EXPECT_EQ(treeOf(w).currentItem(), nullptr);
        EXPECT_TRUE(treeOf(w).selectedItems().isEmpty());
        EXPECT_EQ(MaterialTree::key(*nodeAt(w, QStringLiteral("Wood/Pine.tex"))), QStringLiteral("4 Node"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

TEST_F(Assignment, ChoosingANodeSetsTheChoiceAndPreviewsIt)
{
    writeFile(QStringLiteral("Wood/Oak.tex"), materialFile("Wood"));
    std::shared_ptr<clsMaterial> drawn = drawingMaterial(QStringLiteral("Wood\\Oak.tex"), QStringLiteral("H7"));
    drawn->setTextureType(QStringLiteral("Granite"));
    EXPECT_EQ(show([](QWidget &w) {
                  // The library file: no handle; previewed from its file.
                  chooseNode(w, QStringLiteral("Wood/Oak.tex"));
                  EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Wood\\Oak.tex"));
                  EXPECT_FALSE(previewShown(w).isNull());
                  // The drawing's material: its handle, and its own values.
                  testkit::click(w, QStringLiteral("ShowDrawingButton"));
                  chooseNode(w, QStringLiteral("Wood/Oak.tex"));
                  EXPECT_EQ(previewed().textureType, "Granite");
                  EXPECT_EQ(previewed().scene, "sphere");
                  testkit::click(w, QStringLiteral("OKButton"));
              }),
              MatOkay);
    EXPECT_EQ(props->textureName(), QStringLiteral("Wood\\Oak.tex"));
    EXPECT_EQ(props->textureHandle(), QStringLiteral("H7"));
    EXPECT_EQ(ApplicationGlobal::materialList()->Count(), 1) << "a drawing material is not added again";

    // A folder node clears the choice; OK then clears the assignment.
    EXPECT_EQ(show([](QWidget &w) {
                  chooseNode(w, QStringLiteral("Wood"));
                  EXPECT_TRUE(textOf(w, "CurrSelection").isEmpty());
                  EXPECT_TRUE(previewShown(w).isNull());
                  // Moving with the keyboard chooses as a click does.
                  QTest::keyClick(&treeOf(w), Qt::Key_Right);
                  QTest::keyClick(&treeOf(w), Qt::Key_Down);
                  EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Wood\\Oak.tex"));
                  QTest::keyClick(&treeOf(w), Qt::Key_Up);
                  EXPECT_TRUE(textOf(w, "CurrSelection").isEmpty());
                  testkit::click(w, QStringLiteral("OKButton"));
              }),
              MatClear);
    EXPECT_TRUE(props->textureHandle().isEmpty());
}

TEST_F(Assignment, ASlowPictureNeverHoldsUpTheDialog)
{
    writeFile(QStringLiteral("Ash.tex"), materialFile("Marble"));
    writeFile(QStringLiteral("Elm.tex"), materialFile("Granite"));
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    show([](QWidget &w) {
        auto &form = static_cast<MaterialsPropertiesForm &>(w);
        QSignalSpy shown(&form, &MaterialsPropertiesForm::previewShown);
        const int calls = testengine::count("testEngineCalls");
        testengine::HeldEngine held;
        chooseNode(w, QStringLiteral("Oak.tex"));
        ASSERT_TRUE(QTest::qWaitFor([] { return testengine::count("testEngineWaiting") == 1; }, 5000))
            << "the click waited for the picture instead of handing it to the preview thread";
        // The dialog follows the keys while the engine draws.
        QTest::keyClick(&treeOf(w), Qt::Key_Up);
        QTest::keyClick(&treeOf(w), Qt::Key_Up);
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Ash.tex"));
        EXPECT_TRUE(shown.isEmpty());
        held.release();
        EXPECT_EQ(previewed().textureType, "Marble") << "the newest choice";
        EXPECT_EQ(testengine::count("testEngineCalls"), calls + 2) << "the choice passed over is never drawn";
        EXPECT_EQ(shown.count(), 1) << "the picture held up is not shown";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

TEST_F(Assignment, OKWithALibraryMaterialLoadsItIntoTheDrawing)
{
    writeFile(QStringLiteral("Stones/Slate.tex"), materialFile("Granite"));
    EXPECT_EQ(show([](QWidget &w) {
                  chooseNode(w, QStringLiteral("Stones/Slate.tex"));
                  testkit::click(w, QStringLiteral("OKButton"));
              }),
              MatOkay);
    const std::shared_ptr<clsMaterial> added = ApplicationGlobal::materialList()->find(QStringLiteral("Stones\\Slate.tex"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->TextureType(), QStringLiteral("Granite"));
    EXPECT_EQ(ApplicationGlobal::materialList()->Count(), 1);
}

TEST_F(Assignment, ClearThenOKClearsAndCancelKeepsNothing)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    props->settextureName(QStringLiteral("Oak.tex"));
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Oak.tex"));
        EXPECT_EQ(textOf(w, "Entity"), QStringLiteral("Wall"));
        testkit::click(w, QStringLiteral("ClearButton"));
        EXPECT_TRUE(textOf(w, "CurrSelection").isEmpty());
        testkit::click(w, QStringLiteral("OKButton"));
    });
    driver.on(QStringLiteral("ClearAssignmentQuestion"), [](QWidget &box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Clear Material Assignment?"));
        testkit::answer(box, QMessageBox::Yes);
    });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatClear);
    EXPECT_TRUE(props->textureName().isEmpty());

    EXPECT_EQ(show([](QWidget &w) {
                  chooseNode(w, QStringLiteral("Oak.tex"));
                  testkit::click(w, QStringLiteral("CancelButton"));
              }),
              MatCancel);
    EXPECT_EQ(ApplicationGlobal::materialList()->Count(), 0);

    // The title bar's close ends the run as Cancel and unloads the dialog.
    EXPECT_EQ(show([](QWidget &w) {
                  chooseNode(w, QStringLiteral("Oak.tex"));
                  testkit::closeByTitleBar(w);
              }),
              MatCancel);
    EXPECT_FALSE(MaterialsPropertiesDialog::instance().isLoaded());
    EXPECT_TRUE(props->textureName().isEmpty());
}

TEST_F(Assignment, RenamingALeafRenamesItsFile)
{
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
        editLabel(w, QStringLiteral("Wood/Ash.tex"), QStringLiteral("Pine.tex"));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    driver.on(QStringLiteral("RenameFolderError"), [](QWidget &box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Error in Material Name"));
        EXPECT_EQ(testkit::answer(box, QMessageBox::Ok),
                  QStringLiteral("You may not change the folder location of the material using the rename command."));
    });
    driver.on(QStringLiteral("RenameReplace"), [](QWidget &box) { testkit::answer(box, QMessageBox::No); });
    driver.on(QStringLiteral("RenameReplace"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatOkay);
    EXPECT_EQ(props->textureName(), QStringLiteral("Wood\\Pine.tex"));
    EXPECT_EQ(readFile(QStringLiteral("Wood/Pine.tex")), materialFile("Wood"));
    EXPECT_EQ(QDir(pathOf(QStringLiteral("Wood"))).entryList(QDir::Files), QStringList{"Pine.tex"});
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
    EXPECT_FALSE(QDir(trash).entryList().filter(QStringLiteral("Ash")).isEmpty()) << "the replaced file is in the trash";
}

TEST_F(Assignment, RenamingADrawingMaterialKeepsTheOldFileUntilTheNewOneIsWritten)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    writeFile(QStringLiteral("Pine.tex"), materialFile("Marble"));
    std::shared_ptr<clsMaterial> drawn = drawingMaterial(QStringLiteral("Oak.tex"), QStringLiteral("H1"));
    drawn->setTextureType(QStringLiteral("Granite"));
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        testkit::click(w, QStringLiteral("ShowDrawingButton"));
        // Declined at the overwrite question: nothing moves.
        editLabel(w, QStringLiteral("Oak.tex"), QStringLiteral("Pine.tex"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Oak.tex=Oak.tex|H1"));
        // A new name: written, then the old file goes to the trash.
        editLabel(w, QStringLiteral("Oak.tex"), QStringLiteral("Birch"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Birch.tex=Birch.tex|H1"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    driver.on(QStringLiteral("SaveMaterialOverwrite"), [](QWidget &box) { testkit::answer(box, QMessageBox::No); });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatCancel);

    EXPECT_EQ(readFile(QStringLiteral("Pine.tex")), materialFile("Marble"));
    EXPECT_EQ(drawn->texturepreset(), QStringLiteral("Birch.tex"));
    EXPECT_EQ(drawn->edited(), 1);
    EXPECT_TRUE(readFile(QStringLiteral("Birch.tex")).contains("Granite"));
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Oak.tex"))));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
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
        testkit::click(w, QStringLiteral("RemoveButton"));
        EXPECT_TRUE(shapeOf(w).isEmpty());
        EXPECT_TRUE(textOf(w, "CurrSelection").isEmpty());
        testkit::click(w, QStringLiteral("OKButton"));
    });
    driver.on(QStringLiteral("RemoveMaterialQuestion"), [](QWidget &box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Remove Material from Drawing?"));
        EXPECT_EQ(testkit::answer(box, QMessageBox::No),
                  QStringLiteral("Are you sure you'd like to remove the material Doomed.tex from this drawing?"));
    });
    driver.on(QStringLiteral("RemoveMaterialQuestion"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatClear);
    EXPECT_EQ(drawn->remove_flag(), 1);
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Doomed.tex"))));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/Doomed.tex")));
}

TEST_F(Assignment, BackgroundPreviewsAsBackgroundOnAPlane)
{
    writeFile(QStringLiteral("Sky.tex"), materialFile("Gradient"));
    props->settextureName(QStringLiteral("Sky.tex"));
    props->setprojectionType(MatSpherical);
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Background Properties"));
        auto *shapes = testkit::find<QComboBox>(w, QStringLiteral("previewShape"));
        EXPECT_EQ(shapes->currentText(), QStringLiteral("Plane"));
        EXPECT_FALSE(shapes->isEnabled());
        EXPECT_EQ(previewed().scene, "background");
        EXPECT_EQ(previewed().projectionType, MatPlanar);
        EXPECT_EQ(previewed().normalType, MatEntNorm);
        EXPECT_EQ(previewed().lightIntensity, 1.5);
        EXPECT_FALSE(testkit::find<QRadioButton>(w, QStringLiteral("SphericalButton"))->isEnabled());
        EXPECT_FALSE(testkit::find<QRadioButton>(w, QStringLiteral("SpecifyButton"))->isEnabled());
        EXPECT_TRUE(isOffered(w, "FitButton"));
        EXPECT_FALSE(isOffered(w, "RenderOptionsFrame"));
        EXPECT_EQ(MaterialsPropertiesDialog::instance().form().pages().helpTopic(), QStringLiteral("backgrounds.htm"));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(props->ShowBG(QString()), MatOkay);
    EXPECT_EQ(props->projectionType(), MatPlanar);
    EXPECT_EQ(MaterialsPropertiesDialog::instance().rememberedShape, 3) << "the plane is remembered";
}

TEST_F(Assignment, LibraryBrowsingHidesTheStripAndClearForItsRunOnly)
{
    writeFile(QStringLiteral("Tiles.tex"), materialFile("Tile"));
    props->settile(false);
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Material Library"));
        EXPECT_FALSE(isShown(w, "TextureTabs"));
        EXPECT_FALSE(isShown(w, "ClearButton"));
        EXPECT_TRUE(isShown(w, "PresetTree"));
        chooseNode(w, QStringLiteral("Tiles.tex"));
        EXPECT_EQ(previewed().tile, -1) << "library browsing previews tiled";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    EXPECT_EQ(props->ShowLibrary(QString()), MatCancel);
    QWidget &form = MaterialsPropertiesDialog::instance().form();
    EXPECT_TRUE(form.findChild<QWidget *>(QStringLiteral("TextureTabs"))->isVisibleTo(&form));
    EXPECT_TRUE(form.findChild<QWidget *>(QStringLiteral("ClearButton"))->isVisibleTo(&form));
}

TEST_F(Assignment, SixShowMethodsRunTheirVariant)
{
    struct Variant {
        const char *method;
        std::function<MaterialsPropertiesDialogResults(MaterialsProperties &)> call;
        const char *title;
        bool renderOptions, fit, strip; // the first two only where the mapping page is offered
    };
    const Variant variants[] = {
        {"Show", [](MaterialsProperties &p) { return p.Show(QStringLiteral("Roof"), QString()); }, "Material Assignment", true, false, true},
        {"ShowLight", [](MaterialsProperties &p) { return p.ShowLight(QStringLiteral("Roof"), QString()); }, "Material Assignment", false, false, true},
        {"ShowBG", [](MaterialsProperties &p) { return p.ShowBG(QString()); }, "Background Properties", false, true, true},
        {"ShowBGLight", [](MaterialsProperties &p) { return p.ShowBGLight(QString()); }, "Background Properties", false, true, true},
        {"ShowLibrary", [](MaterialsProperties &p) { return p.ShowLibrary(QString()); }, "Material Library", true, false, false},
        {"ShowLibraryLight", [](MaterialsProperties &p) { return p.ShowLibraryLight(QString()); }, "Material Library", true, false, false},
    };
    for (const Variant &v : variants) {
        testkit::ModalDriver driver;
        driver.on(Form, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), QString::fromLatin1(v.title)) << v.method;
            EXPECT_EQ(isShown(w, "TextureTabs"), v.strip) << v.method;
            if (v.strip) {
                EXPECT_EQ(isOffered(w, "RenderOptionsFrame"), v.renderOptions) << v.method;
                EXPECT_EQ(isOffered(w, "FitButton"), v.fit) << v.method;
            }
            testkit::click(w, QStringLiteral("CancelButton"));
        });
        EXPECT_EQ(v.call(*props), MatCancel) << v.method;
        EXPECT_EQ(props->DialogResult(), MatCancel) << v.method;
        EXPECT_EQ(MaterialsPropertiesDialog::instance().lightMode, QByteArray(v.method).endsWith("Light")) << v.method;
    }
}

TEST_F(Assignment, BrightnessAndShapeAreRememberedAcrossLoads)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    props->settextureName(QStringLiteral("Oak.tex"));
    show([](QWidget &w) {
        testkit::find<QSlider>(w, QStringLiteral("LightIntensity"))->setValue(200);
        EXPECT_DOUBLE_EQ(previewed().lightIntensity, 4.0);
        testkit::choose(w, QStringLiteral("previewShape"), QStringLiteral("Cube"));
        EXPECT_EQ(previewed().scene, "cube");
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    props->DoUnload();
    show([](QWidget &w) {
        EXPECT_EQ(testkit::find<QSlider>(w, QStringLiteral("LightIntensity"))->value(), 200);
        EXPECT_EQ(testkit::find<QComboBox>(w, QStringLiteral("previewShape"))->currentText(), QStringLiteral("Cube"));
        // The top of the slider is stored as 0, which means "never moved".
        testkit::find<QSlider>(w, QStringLiteral("LightIntensity"))->setValue(0);
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    props->DoUnload();
    show([](QWidget &w) {
        EXPECT_EQ(testkit::find<QSlider>(w, QStringLiteral("LightIntensity"))->value(), 450);
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

TEST_F(Assignment, SearchNarrowsTheTreeAndAnEmptyFieldRestoresIt)
{
    for (const char *file : {"Woods/Oak.tex", "Woods/Dark Oak.tex", "Woods/Pine.tex", "Stones/Oakstone.tex", "Glass.tex"})
        writeFile(QString::fromLatin1(file), materialFile("Wood"));
    show([](QWidget &w) {
        const QString full = shapeOf(w);
        testkit::type(w, QStringLiteral("TreeFilter"), QStringLiteral("OAK"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Stones{Oakstone.tex=Stones\\Oakstone.tex}, "
                                             "Woods{Dark Oak.tex=Woods\\Dark Oak.tex, Oak.tex=Woods\\Oak.tex}"));
        EXPECT_TRUE(nodeAt(w, QStringLiteral("Woods"))->isExpanded());
        testkit::type(w, QStringLiteral("TreeFilter"), QStringLiteral("woods\\p"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Woods{Pine.tex=Woods\\Pine.tex}"));
        testkit::type(w, QStringLiteral("TreeFilter"), QString());
        EXPECT_EQ(shapeOf(w), full);
        EXPECT_FALSE(nodeAt(w, QStringLiteral("Woods"))->isExpanded());
        EXPECT_EQ(testkit::find<QLineEdit>(w, QStringLiteral("TreeFilter"))->placeholderText(),
                  QStringLiteral("Search materials"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

TEST_F(Assignment, NewOpensTheEditorAndTheTreeShowsWhatItSaved)
{
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        testkit::click(w, QStringLiteral("NewButton"));
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Fresh.tex"));
        EXPECT_EQ(shapeOf(w), QStringLiteral("Fresh.tex=Fresh.tex"));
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

TEST_F(Assignment, NewCancelledLeavesNothingChosen)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        chooseNode(w, QStringLiteral("Oak.tex"));
        testkit::click(w, QStringLiteral("NewButton"));
        EXPECT_EQ(textOf(w, "CurrSelection"), QString());
        EXPECT_TRUE(previewShown(w).isNull());
        testkit::click(w, QStringLiteral("OKButton"));
    });
    driver.on(QStringLiteral("MaterialEditorDialog"),
              [](QWidget &editor) { testkit::click(editor, QStringLiteral("CancelButton")); });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatClear);
}

TEST_F(Assignment, SaveReloadAndReloadAllActOnTheDrawingsMaterials)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    writeFile(QStringLiteral("Ash.tex"), materialFile("Marble"));
    writeFile(QStringLiteral("Gone.tex"), materialFile("Wood"));
    const std::shared_ptr<clsMaterial> oak = drawingMaterial(QStringLiteral("Oak.tex"), QStringLiteral("H1"));
    const std::shared_ptr<clsMaterial> ash = drawingMaterial(QStringLiteral("Ash.tex"), QStringLiteral("H2"));
    const std::shared_ptr<clsMaterial> gone = drawingMaterial(QStringLiteral("Gone.tex"), QStringLiteral("H3"));
    drawingMaterial(QStringLiteral("No Such Folder\\Pine.tex"), QStringLiteral("H4"));
    // A host may add Nothing to the list; "Reload All" passes over it.
    ApplicationGlobal::materialList()->add(nullptr);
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
        EXPECT_TRUE(readFile(QStringLiteral("Oak.tex")).contains("Granite"));
        chooseNode(w, QStringLiteral("Ash.tex"));
        testkit::click(w, QStringLiteral("ReloadButton"));
        EXPECT_EQ(ash->TextureType(), QStringLiteral("Marble"));

        oak->setTextureType(QStringLiteral("Checker"));
        ash->setTextureType(QStringLiteral("Checker"));
        testkit::click(w, QStringLiteral("ReloadAllButton"));
        EXPECT_EQ(oak->TextureType(), QStringLiteral("Granite"));
        EXPECT_EQ(ash->TextureType(), QStringLiteral("Marble"));
        EXPECT_EQ(gone->TextureType(), QStringLiteral("Granite")) << "flagged for removal: not reloaded";

        // A file that cannot be written is reported.
        chooseNode(w, QStringLiteral("No Such Folder/Pine.tex"));
        testkit::click(w, QStringLiteral("SaveButton"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    driver.on(QStringLiteral("SaveMaterialOverwrite"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
    driver.on(QStringLiteral("SaveMaterialFailed"), [&](QWidget &box) { failure = testkit::answer(box, QMessageBox::Ok); });
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatCancel);
    EXPECT_TRUE(failure.contains(QStringLiteral("No Such Folder/Pine.tex"))) << failure.toStdString();
}

TEST_F(Assignment, GermanTextsFitOnEveryPageAndVariant)
{
    const QString german = testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm");
    ASSERT_TRUE(QFile::copy(testkit::builtComponentFolder() + QStringLiteral("/VantorelStrings_de.qm"), german));
    reopenStringLibrary();
    props->DoUnload();
    writeFile(QStringLiteral("Holz/Eiche.tex"), materialFile("Wood"));
    props->settextureName(QStringLiteral("Holz\\Eiche.tex"));
    const auto everyPage = [](const char *variant) {
        return [variant](QWidget &w) {
            auto &pages = MaterialsPropertiesDialog::instance().form().pages();
            for (int page = 1; page <= (pages.isStripVisible() ? 2 : 1); ++page) {
                pages.selectPage(page);
                EXPECT_EQ(testkit::cutOffTexts(w).join(QStringLiteral("; ")).toStdString(), "") << variant << ", page " << page;
            }
            if (std::getenv("VANTOREL_GERMAN_SHOTS"))
                w.grab().save(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("VANTOREL_GERMAN_SHOTS"), variant));
            testkit::click(w, QStringLiteral("CancelButton"));
        };
    };
    {
        testkit::ModalDriver driver;
        driver.on(Form, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Materialzuweisung"));
            everyPage("entity")(w);
        });
        props->Show(QStringLiteral("Wand"), QString());
    }
    for (const auto &[variant, run] : std::initializer_list<std::pair<const char *, std::function<void()>>>{
             {"background", [&] { props->ShowBG(QString()); }}, {"library", [&] { props->ShowLibrary(QString()); }}}) {
        testkit::ModalDriver driver;
        driver.on(Form, everyPage(variant));
        run();
    }
    props->DoUnload();
    QFile::remove(german);
    reopenStringLibrary();
}

TEST_F(Assignment, HelpOpensEachPagesTopicAndClosesWithTheDialog)
{
    testkit::installComponentData({QStringLiteral("vantorel.qch")});
    QStringList launched;
    setHelpLauncher([&](const QString &program, const QStringList &) { launched << program; });
    const auto topics = [](QStringList expected) {
        return [expected](QWidget &w) {
            for (int page = 1; page <= expected.size(); ++page) {
                MaterialsPropertiesDialog::instance().form().pages().selectPage(page);
                testkit::click(w, QStringLiteral("HelpButton"));
                ASSERT_TRUE(helpWindow());
                EXPECT_EQ(shownHelpPage().fileName(), expected[page - 1]);
                auto *text = helpWindow()->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
                ASSERT_TRUE(text);
                EXPECT_FALSE(text->toPlainText().isEmpty()) << expected[page - 1].toStdString() << " is in the help file";
            }
            testkit::click(w, QStringLiteral("CancelButton"));
        };
    };
    {
        testkit::ModalDriver driver;
        driver.on(Form, topics({QStringLiteral("materials.htm"), QStringLiteral("materialmapping.htm")}));
        props->Show(QStringLiteral("Wall"), QStringLiteral("vantorel.qch"));
    }
    EXPECT_FALSE(helpWindow()) << "the dialog's help closes with it";
    {
        testkit::ModalDriver driver;
        driver.on(Form, topics({QStringLiteral("backgrounds.htm"), QStringLiteral("materialmapping.htm")}));
        props->ShowBG(QStringLiteral("vantorel.qch"));
    }
    setHelpLauncher({});
    EXPECT_EQ(launched, QStringList()) << "the help window showed every topic";
}

TEST_F(Assignment, TheSkewLabelIsTheDialogsLabel1AndGoesWithTheMappingPage)
{
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        // Every frame's caption is a Label1 as well; a search by name from
        // the dialog must find the skew label.
        auto *skew = testkit::find<QLabel>(w, QStringLiteral("Label1"));
        EXPECT_EQ(skew->text(), QStringLiteral("Skew"));
        EXPECT_FALSE(skew->isVisible()) << "the mapping page is not shown";
        MaterialsPropertiesDialog::instance().form().pages().selectPage(2);
        EXPECT_TRUE(skew->isVisible());
        QWidget *box = testkit::find<QWidget>(w, QStringLiteral("Skew"));
        EXPECT_EQ(skew->geometry().center().y(), box->mapTo(&w, box->rect().center()).y()) << "beside its box";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    props->Show(QStringLiteral("Wall"), QString());
}
