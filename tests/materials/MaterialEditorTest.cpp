/*
 * Drives the material editor the way a user would and checks what reaches the record, the
 * drawing's material list and the library folder. The editor is modal, so each test first queues
 * handlers by window name; they run while the editor or a message box is open, and show() returns
 * once a handler has led to the editor closing. It yields the record that holds the values, or
 * null when the edit was cancelled or given up. The dialog and the list outlive a single test, so
 * the fixture unloads and empties them around each one.
 */
#include "LibraryFixture.h"
#include "engine/TestEngineAccess.h"

#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include "controls/ColorButton.h"
#include "controls/KavoFrame.h"
#include "frame/LastImageDirectory.h"
#include "frame/dialogs/PagedFrames.h"
#include "materials/ColorMapSlider.h"
#include "materials/MaterialEditorDialog.h"
#include "materials/MaterialEditorForm.h"
#include "materials/MaterialFile.h"
#include "testkit/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTimer>

using namespace vantorel;

namespace {

class Editor : public LibraryTest {
protected:
    // Runs once, before the first test asks for the dialog.
    static void SetUpTestSuite() { testengine::install(); }
    // The base class goes first because it prepares the library folder. RenamingADrawingMaterial
    // also calls this by hand between its cases, so it has to work when repeated within one test.
    void SetUp() override
    {
        LibraryTest::SetUp();
        dialog().unload();
        list().clear();
    }
    // GoogleTest runs this after a failed assertion too, which keeps a half-finished edit in the
    // shared dialog from reaching the next test.
    void TearDown() override
    {
        testengine::hold(false);
        dialog().unload();
        list().clear();
    }

    static MaterialEditorDialog &dialog() { return MaterialEditorDialog::instance(); }
    static MaterialEditorForm &form() { return dialog().form(); }
    static clsMaterialList &list() { return *ApplicationGlobal::materialList(); }

    // Blocks until the editor closes, so the handlers have to be queued before the call. An empty
    // name opens the editor for a new material.
    static std::shared_ptr<clsMaterial> show(const QString &name = QString(), const QString &handle = QString(),
                                             bool light = false, bool background = false)
    {
        return dialog().ShowDialog(name, handle, QStringLiteral("vantorel.qch"), light, background, nullptr);
    }

    // A material of the drawing: in the list with a handle, its file in
    // the library.
    static std::shared_ptr<clsMaterial> drawingMaterial(const QString &name, const QString &handle)
    {
        std::shared_ptr<clsMaterial> m = list().create();
        m->settexturepreset(name);
        m->sethandle(handle);
        // Differs from the default "Solid Color", so tests can tell from the type that this
        // material's values were carried over.
        m->setTextureType(QStringLiteral("Marble"));
        m->save(false);
        return m;
    }

    // Share sliders count in percent: position 40 ends up as 0.4 in the record. The result of the
    // search is dereferenced, so name has to be that of an existing slider.
    static QSlider &slider(QWidget &w, const char *name) { return *testkit::find<QSlider>(w, QString::fromLatin1(name)); }
    static bool exists(const QString &relative) { return QFile::exists(pathOf(relative)); }
};

// Answers the next message box called name with button, keeping its text.
void answerBox(testkit::ModalDriver &driver, const char *name, QMessageBox::StandardButton button,
               QString *text = nullptr)
{
    // The handler runs later and holds only the pointer, so the string behind text has to live
    // until the box has been answered.
    driver.on(QString::fromLatin1(name), [button, text](QWidget &box) {
        if (text)
            *text = static_cast<QMessageBox &>(box).text();
        testkit::answer(box, button);
    });
}

} // namespace

// For a new material the name can be typed or browsed for and there is nothing to rename. The
// typed "Oak" comes back as "Oak.tex", and the list holds the very record that is returned.
TEST_F(Editor, NewMaterialSavedUnderItsNameLandsInTheLibraryAndTheList)
{
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        EXPECT_TRUE(testkit::find<QLineEdit>(w, "MaterialName")->isEnabled());
        EXPECT_TRUE(testkit::find<QWidget>(w, "BrowseMaterialName")->isVisible());
        EXPECT_FALSE(testkit::find<QWidget>(w, "RenameButton")->isVisible());
        EXPECT_EQ(w.windowTitle(), "Material Editor");
        testkit::type(w, "MaterialName", "Oak");
        testkit::click(w, "OKButton");
    });
    const std::shared_ptr<clsMaterial> saved = show();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->texturepreset(), "Oak.tex");
    EXPECT_EQ(saved->edited(), 1);
    EXPECT_EQ(list().find(QStringLiteral("Oak.tex")), saved);
    // lines() gives the lines without their ends, so the last line end has to be added to match
    // the file byte for byte.
    EXPECT_EQ(MaterialFile::lines(*saved).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
              QString::fromUtf8(readFile(QStringLiteral("Oak.tex"))));
    EXPECT_TRUE(readFile(QStringLiteral("Oak.tex")).startsWith("200501\r\nSolid Color\r\n"));
}

TEST_F(Editor, EditingAndSavingAsksBeforeReplacingItsFile)
{
    writeFile(QStringLiteral("Oak.tex"), "200501\r\nWood\r\n");
    // No has to come before Yes: it leaves the file as it was for the second pass. After a Yes the
    // file would already hold the 40 that No must not write.
    for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
        testkit::ModalDriver driver;
        QString question;
        driver.on("MaterialEditorDialog", [](QWidget &w) {
            EXPECT_FALSE(testkit::find<QLineEdit>(w, "MaterialName")->isEnabled());
            EXPECT_TRUE(testkit::find<QWidget>(w, "RenameButton")->isVisible());
            slider(w, "Ambient").setValue(40);
            testkit::click(w, "OKButton");
        });
        answerBox(driver, "SaveMaterialOverwrite", button, &question);
        const std::shared_ptr<clsMaterial> saved = show(QStringLiteral("Oak.tex"));
        EXPECT_EQ(question, "File 'Oak.tex' Exists, Do you want to overwrite it?");
        ASSERT_TRUE(saved) << "the record holds the new values either way";
        EXPECT_EQ(saved->Ambient(), 0.4);
        EXPECT_EQ(saved->TextureType(), "Wood");
        // The line ends on both sides make this match a whole line, the ambient share written as a
        // percentage with its leading blank.
        EXPECT_EQ(readFile(QStringLiteral("Oak.tex")).contains("\r\n 40\r\n"), button == QMessageBox::Yes);
    }
}

// No handler for a message box is queued, since this name has to be stored without any question
// about a file.
TEST_F(Editor, DefaultMaterialIsStoredWithoutAFile)
{
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        slider(w, "Diffuse").setValue(55);
        testkit::click(w, "OKButton");
    });
    const std::shared_ptr<clsMaterial> saved = show(QStringLiteral("DEFAULT"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Diffuse(), 0.55);
    EXPECT_TRUE(QDir(library()).isEmpty());
}

// Edits stay in the dialog until OK. The record, its file and the list are each compared, because
// a change could slip into one of them alone.
TEST_F(Editor, CancelChangesNothing)
{
    const std::shared_ptr<clsMaterial> m = drawingMaterial(QStringLiteral("Stone.tex"), QStringLiteral("H7"));
    const QByteArray before = readFile(QStringLiteral("Stone.tex"));
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        slider(w, "Ambient").setValue(90);
        testkit::choose(w, "TextureType", "Checker");
        testkit::click(w, "CancelButton");
    });
    EXPECT_FALSE(show(QStringLiteral("Stone.tex"), QStringLiteral("H7")));
    // The value a new record starts with; the slider stood at 90.
    EXPECT_EQ(m->Ambient(), 0.25);
    EXPECT_EQ(m->TextureType(), "Marble");
    EXPECT_EQ(readFile(QStringLiteral("Stone.tex")), before);
    EXPECT_EQ(list().Count(), 1);
}

TEST_F(Editor, EmptyNameKeepsTheDialogOpenWithAMessage)
{
    testkit::ModalDriver driver;
    QString message;
    driver.on("MaterialEditorDialog", [](QWidget &w) { testkit::click(w, "OKButton"); });
    driver.on("NoMaterialName", [&](QWidget &box) {
        message = static_cast<QMessageBox &>(box).text();
        EXPECT_EQ(box.windowTitle(), "No Material Name");
        EXPECT_EQ(static_cast<QMessageBox &>(box).icon(), QMessageBox::Warning);
        testkit::answer(box, QMessageBox::Ok);
    });
    // Handlers of the same name are used in order. This second one gets its turn only because the
    // editor is still open after the message.
    driver.on("MaterialEditorDialog", [](QWidget &w) { testkit::click(w, "CancelButton"); });
    EXPECT_FALSE(show());
    EXPECT_EQ(message, "Please enter a name for the new material.");
}

// Renaming a drawing material, by the answer to "remove the old one?" and
// to the overwrite question when the new name's file exists already.
TEST_F(Editor, RenamingADrawingMaterial)
{
    // NoButton in overwrite means that no overwrite question is expected. When returnsNewRecord
    // and returnsOldRecord are both false, show() has to return null.
    struct Case {
        const char *what;
        QMessageBox::StandardButton removeOld;
        bool newFileExists;
        QMessageBox::StandardButton overwrite;
        bool returnsNewRecord, returnsOldRecord, oldFileKept, newFileWritten, oldMarkedRemoved;
    };
    // With Yes the values go into a new record, and the old one stays behind marked as removed.
    // With No the old record itself takes the new name while Old.tex remains on disk. A declined
    // overwrite cancels the whole rename, including the removal already agreed to.
    const Case cases[] = {
        {"Yes: old file trashed, new record", QMessageBox::Yes, false, QMessageBox::NoButton, true, false, false, true, true},
        {"No: old file and record kept, record renamed", QMessageBox::No, false, QMessageBox::NoButton, false, true, true, true, false},
        {"Yes, overwrite declined: nothing changes", QMessageBox::Yes, true, QMessageBox::No, false, false, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves New.tex behind, and the second expects no overwrite question, so
        // each case has to start from a fresh library, list and dialog.
        SetUp();
        const std::shared_ptr<clsMaterial> old = drawingMaterial(QStringLiteral("Old.tex"), QStringLiteral("H1"));
        if (c.newFileExists)
            writeFile(QStringLiteral("New.tex"), "someone else's");
        testkit::ModalDriver driver;
        QString question;
        driver.on("MaterialEditorDialog", [](QWidget &w) {
            // The name of an existing material is locked until Rename is clicked, so this has to
            // come before the typing.
            testkit::click(w, "RenameButton");
            EXPECT_TRUE(testkit::find<QLineEdit>(w, "MaterialName")->isEnabled());
            testkit::type(w, "MaterialName", "New");
            slider(w, "Transparency").setValue(30);
            testkit::click(w, "OKButton");
        });
        answerBox(driver, "RemoveMaterialQuestion", c.removeOld, &question);
        // Queued only where the question is due.
        if (c.overwrite != QMessageBox::NoButton)
            answerBox(driver, "SaveMaterialOverwrite", c.overwrite);
        const std::shared_ptr<clsMaterial> saved = show(QStringLiteral("Old.tex"), QStringLiteral("H1"));

        EXPECT_EQ(question, "Are you sure you'd like to remove the material Old.tex from this drawing?");
        EXPECT_EQ(exists(QStringLiteral("Old.tex")), c.oldFileKept);
        // The text put there beforehand does not start this way, so this tells a replaced file
        // from an untouched one. "Marble" shows that the type came along from the old material.
        EXPECT_EQ(readFile(QStringLiteral("New.tex")).startsWith("200501\r\nMarble"), c.newFileWritten);
        EXPECT_EQ(old->remove_flag(), c.oldMarkedRemoved ? 1 : 0);
        EXPECT_EQ(saved && saved != old, c.returnsNewRecord);
        EXPECT_EQ(saved == old, c.returnsOldRecord);
        if (saved) {
            EXPECT_EQ(saved->texturepreset(), "New.tex");
            EXPECT_EQ(saved->Transparency(), 0.3);
            EXPECT_EQ(list().find(QStringLiteral("New.tex")), saved);
        } else {
            // The new name and the slider's 30 percent were only in the dialog, so the old record
            // shows neither.
            EXPECT_EQ(old->texturepreset(), "Old.tex");
            EXPECT_EQ(old->Transparency(), 0);
            EXPECT_EQ(list().Count(), 1);
        }
    }
}

TEST_F(Editor, AFileThatCannotBeWrittenIsReportedWithTheReason)
{
    testkit::ModalDriver driver;
    QString message;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        // The folder does not exist and saving does not create it, so the write fails.
        testkit::type(w, "MaterialName", "No Such Folder\\Oak");
        testkit::click(w, "OKButton");
    });
    driver.on("SaveMaterialFailed", [&](QWidget &box) {
        message = static_cast<QMessageBox &>(box).text();
        EXPECT_EQ(box.windowTitle(), "Save Material");
        testkit::answer(box, QMessageBox::Ok);
    });
    const std::shared_ptr<clsMaterial> saved = show();
    EXPECT_TRUE(message.contains(QStringLiteral("No Such Folder/Oak.tex"))) << message.toStdString();
    // Takes everything after the first line break of the message.
    EXPECT_GT(message.section(QLatin1Char('\n'), 1).size(), 3) << "the system's reason follows the name";
    ASSERT_TRUE(saved) << "the values are kept in the record";
    // The record keeps the backslash as typed, while the message shows the path with a forward
    // slash.
    EXPECT_EQ(saved->texturepreset(), "No Such Folder\\Oak.tex");
}
