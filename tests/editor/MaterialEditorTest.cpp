/*
 * Drives the material editor against a library folder on disk, the application's material list and
 * a test engine that records preview requests. A test queues handlers for the dialogs and boxes it
 * expects and then calls show(), which runs until the editor closes while the handlers answer in
 * turn. Afterwards it compares the returned record, the list and the bytes of the files. The
 * dialog and the list are shared by the whole process, so the fixture unloads and empties them
 * around each test.
 */
#include "testkit/LibraryFixture.h"
#include "testkit/engine/TestEngineAccess.h"

#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include "controls/ColorButton.h"
#include "controls/KavoFrame.h"
#include "frame/Help.h"
#include "frame/LastImageDirectory.h"
#include "frame/dialogs/PagedFrames.h"
#include "frame/strings/Strings.h"
#include "editor/ColorMapSlider.h"
#include "editor/MaterialEditorDialog.h"
#include "editor/MaterialEditorForm.h"
#include "materials/MaterialFile.h"
#include "testkit/ModalDriver.h"
#include "testkit/TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

using namespace vantorel;

namespace {

// The helpers are static and reach the one dialog and the one list, so handler lambdas can use
// them without capturing the fixture.
class Editor : public LibraryTest {
protected:
    // Installed once, before the first editor can ask for a preview.
    static void SetUpTestSuite() { testengine::install(); }
    void SetUp() override
    {
        LibraryTest::SetUp();
        // A dialog still loaded would bring its old field contents along, and the list must start
        // empty for the tests that count records. Two table tests call SetUp again for each row,
        // so it has to work repeatedly.
        dialog().unload();
        list().clear();
    }
    void TearDown() override
    {
        // The engine is let go before the dialog is unloaded: a preview still held in it could not
        // finish otherwise, for instance after a test that failed halfway.
        testengine::hold(false);
        dialog().unload();
        list().clear();
    }

    static MaterialEditorDialog &dialog() { return MaterialEditorDialog::instance(); }
    static MaterialEditorForm &form() { return dialog().form(); }
    static clsMaterialList &list() { return *ApplicationGlobal::materialList(); }

    // An empty name opens the editor for a new material. The call returns when the editor has
    // closed: the saved record, or null when it was left without saving.
    static std::shared_ptr<clsMaterial> show(const QString &name = QString(), const QString &handle = QString(),
                                             bool light = false, bool background = false)
    {
        return dialog().ShowDialog(name, handle, QStringLiteral("vantorel.qch"), light, background, nullptr);
    }

    // A material of the drawing: in the list with a handle, its file in
    // the library.
    static std::shared_ptr<clsMaterial> drawingMaterial(const QString &name, const QString &handle)
    {
        // The record is created in the list first and then written to the library. Marble differs
        // from the Solid Color of a new material, so tests can tell a loaded record from a fresh
        // one. An empty handle makes it a material of the library only.
        std::shared_ptr<clsMaterial> m = list().create();
        m->settexturepreset(name);
        m->sethandle(handle);
        m->setTextureType(QStringLiteral("Marble"));
        m->save(false);
        return m;
    }

    static QSlider &slider(QWidget &w, const char *name) { return *testkit::find<QSlider>(w, QString::fromLatin1(name)); }
    static bool exists(const QString &relative) { return QFile::exists(pathOf(relative)); }
};

// Answers the next message box called name with button, keeping its text.
void answerBox(testkit::ModalDriver &driver, const char *name, QMessageBox::StandardButton button,
               QString *text = nullptr)
{
    // The button and the pointer are captured by value, because this function has returned long
    // before the box appears. The string behind the pointer has to live until show() returns. One
    // call answers one box, so a second box of the same name needs a second call.
    driver.on(QString::fromLatin1(name), [button, text](QWidget &box) {
        if (text)
            *text = static_cast<QMessageBox &>(box).text();
        testkit::answer(box, button);
    });
}

} // namespace

TEST_F(Editor, NewMaterialSavedUnderItsNameLandsInTheLibraryAndTheList)
{
    testkit::ModalDriver driver;
    // For a new material the name can be typed and browsed for, and there is nothing to rename.
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        EXPECT_TRUE(testkit::find<QLineEdit>(w, "MaterialName")->isEnabled());
        EXPECT_TRUE(testkit::find<QWidget>(w, "BrowseMaterialName")->isVisible());
        EXPECT_FALSE(testkit::find<QWidget>(w, "RenameButton")->isVisible());
        EXPECT_EQ(w.windowTitle(), "Material Editor");
        EXPECT_EQ(testkit::find<QLabel>(w, "NameLabel")->text(), "Material Name");
        testkit::type(w, "MaterialName", "Oak");
        testkit::click(w, "OKButton");
    });
    const std::shared_ptr<clsMaterial> saved = show();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->texturepreset(), "Oak.tex");
    EXPECT_EQ(saved->edited(), 1);
    EXPECT_EQ(list().find(QStringLiteral("Oak.tex")), saved);
    // The file is exactly the record's lines, each ended by CR LF, the last one too. The join puts
    // line ends only between lines, hence the extra one added.
    EXPECT_EQ(MaterialFile::lines(*saved).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
              QString::fromUtf8(readFile(QStringLiteral("Oak.tex"))));
    EXPECT_TRUE(readFile(QStringLiteral("Oak.tex")).startsWith("200501\r\nSolid Color\r\n"));
}

TEST_F(Editor, EditingAndSavingAsksBeforeReplacingItsFile)
{
    // Two lines are enough for the editor to load the material; the type is read from the second.
    writeFile(QStringLiteral("Oak.tex"), "200501\r\nWood\r\n");
    // No comes first on purpose: once Yes has written the 40, the run that declines would find it
    // in the file and its check would fail.
    for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
        testkit::ModalDriver driver;
        QString question;
        driver.on("MaterialEditorDialog", [](QWidget &w) {
            EXPECT_FALSE(testkit::find<QLineEdit>(w, "MaterialName")->isEnabled());
            EXPECT_TRUE(testkit::find<QWidget>(w, "RenameButton")->isVisible());
            // Sliders count in hundredths: 40 becomes 0.4 in the record and the line \" 40\" in
            // the file.
            slider(w, "Ambient").setValue(40);
            testkit::click(w, "OKButton");
        });
        answerBox(driver, "SaveMaterialOverwrite", button, &question);
        const std::shared_ptr<clsMaterial> saved = show(QStringLiteral("Oak.tex"));
        EXPECT_EQ(question, "File 'Oak.tex' Exists, Do you want to overwrite it?");
        ASSERT_TRUE(saved) << "the record holds the new values either way";
        EXPECT_EQ(saved->Ambient(), 0.4);
        EXPECT_EQ(saved->TextureType(), "Wood");
        EXPECT_EQ(readFile(QStringLiteral("Oak.tex")).contains("\r\n 40\r\n"), button == QMessageBox::Yes);
    }
}

// DEFAULT is a name without a file behind it. No message box is queued because the save must not
// ask anything, and the library folder stays empty.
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

TEST_F(Editor, CancelChangesNothing)
{
    const std::shared_ptr<clsMaterial> m = drawingMaterial(QStringLiteral("Stone.tex"), QStringLiteral("H7"));
    const QByteArray before = readFile(QStringLiteral("Stone.tex"));
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        // Both edits differ from the stored 0.25 and Marble, so a form that wrote to the record
        // before OK would be noticed.
        slider(w, "Ambient").setValue(90);
        testkit::choose(w, "TextureType", "Checker");
        testkit::click(w, "CancelButton");
    });
    EXPECT_FALSE(show(QStringLiteral("Stone.tex"), QStringLiteral("H7")));
    EXPECT_EQ(m->Ambient(), 0.25);
    EXPECT_EQ(m->TextureType(), "Marble");
    EXPECT_EQ(readFile(QStringLiteral("Stone.tex")), before);
    EXPECT_EQ(list().Count(), 1);
}

TEST_F(Editor, EmptyNameKeepsTheDialogOpenWithAMessage)
{
    testkit::ModalDriver driver;
    QString message;
    // OK with an empty name opens the message box from within the click. After the box is answered
    // the same editor is still open, so a second editor handler is queued to cancel it; without it
    // show() would not return.
    driver.on("MaterialEditorDialog", [](QWidget &w) { testkit::click(w, "OKButton"); });
    driver.on("NoMaterialName", [&](QWidget &box) {
        message = static_cast<QMessageBox &>(box).text();
        EXPECT_EQ(box.windowTitle(), "No Material Name");
        EXPECT_EQ(static_cast<QMessageBox &>(box).icon(), QMessageBox::Warning);
        testkit::answer(box, QMessageBox::Ok);
    });
    driver.on("MaterialEditorDialog", [](QWidget &w) { testkit::click(w, "CancelButton"); });
    EXPECT_FALSE(show());
    EXPECT_EQ(message, "Please enter a name for the new material.");
}

// Renaming a material, by the answer to "remove the old one?", to the
// overwrite question when the new name's file exists already, and when the
// new file cannot be written.
TEST_F(Editor, RenamingAMaterial)
{
    // One row is one run of the editor: what the user types and answers, then what must be true of
    // the records and files. removeOld answers the question about the old material; overwrite is
    // NoButton where no second question is expected.
    struct Case {
        const char *what;
        const char *handle; // empty: a material of the library only
        const char *typed;
        QMessageBox::StandardButton removeOld;
        bool newFileExists;
        QMessageBox::StandardButton overwrite;
        // The failure itself comes from the typed name, whose folder Nowhere does not exist. This
        // flag only queues the answer to the message.
        bool writeFails;
        bool returnsNewRecord, returnsOldRecord, oldFileKept, newFileWritten, oldMarkedRemoved;
        // Nothing saved yet: the editor is still open with the edits, and
        // the user cancels it.
        bool staysOpen = false;
    };
    const auto No = QMessageBox::No, Yes = QMessageBox::Yes, None = QMessageBox::NoButton;
    // With a handle and Yes, the old record stays in place marked as removed and a new record is
    // returned. With No, or without a handle, the same record gets the new name; the old file is
    // kept only with No. Where nothing could be saved, both record and file stay as they were,
    // although the user had already agreed to the removal.
    const Case cases[] = {
        {"drawing, Yes: old file trashed, new record", "H1", "New", Yes, false, None, false, true, false, false, true, true},
        {"drawing, No: old file kept, record renamed", "H1", "New", No, false, None, false, false, true, true, true, false},
        {"drawing, Yes, overwrite declined: the editor stays open", "H1", "New", Yes, true, No, false, false, false, true, false, false, true},
        {"drawing, Yes, write fails: the editor stays open", "H1", "Nowhere\\New", Yes, false, None, true, false, false, true, false, false, true},
        {"library, Yes: old file trashed, record renamed", "", "New", Yes, false, None, false, false, true, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh library: a New.tex left by the first row would bring up an
        // overwrite question in the second, which queues no answer to it.
        SetUp();
        const QString handle = QString::fromLatin1(c.handle);
        const std::shared_ptr<clsMaterial> old = drawingMaterial(QStringLiteral("Old.tex"), handle);
        // The text does not start like a material file, so the newFileWritten check can tell
        // whether it was replaced.
        if (c.newFileExists)
            writeFile(QStringLiteral("New.tex"), "someone else's");
        testkit::ModalDriver driver;
        QString question;
        driver.on("MaterialEditorDialog", [&c](QWidget &w) {
            testkit::click(w, "RenameButton");
            EXPECT_TRUE(testkit::find<QLineEdit>(w, "MaterialName")->isEnabled());
            testkit::type(w, "MaterialName", QString::fromLatin1(c.typed));
            slider(w, "Transparency").setValue(30);
            testkit::click(w, "OKButton");
        });
        answerBox(driver, "RemoveMaterialQuestion", c.removeOld, &question);
        if (c.overwrite != None)
            answerBox(driver, "SaveMaterialOverwrite", c.overwrite);
        if (c.writeFails)
            answerBox(driver, "SaveMaterialFailed", QMessageBox::Ok);
        if (c.staysOpen) {
            // Queued after the message boxes because it meets the same editor again once they are
            // closed. The typed name and the slider must still stand as the user left them.
            driver.on("MaterialEditorDialog", [&c](QWidget &w) {
                EXPECT_EQ(testkit::find<QLineEdit>(w, "MaterialName")->text(), QString::fromLatin1(c.typed));
                EXPECT_EQ(slider(w, "Transparency").value(), 30);
                testkit::click(w, "CancelButton");
            });
        }
        const std::shared_ptr<clsMaterial> saved = show(QStringLiteral("Old.tex"), handle);

        EXPECT_EQ(question, "Are you sure you'd like to remove the material Old.tex from this drawing?");
        // In the rows that stay open this also pins the order of steps: the old file may go only
        // after the new one is written.
        EXPECT_EQ(exists(QStringLiteral("Old.tex")), c.oldFileKept);
        EXPECT_EQ(readFile(QStringLiteral("New.tex")).startsWith("200501\r\nMarble"), c.newFileWritten);
        EXPECT_EQ(old->remove_flag(), c.oldMarkedRemoved ? 1 : 0);
        EXPECT_EQ(saved && saved != old, c.returnsNewRecord);
        EXPECT_EQ(saved == old, c.returnsOldRecord);
        if (saved) {
            EXPECT_EQ(dialog().material, saved) << "the record edited is the one returned";
            EXPECT_EQ(saved->texturepreset(), "New.tex");
            EXPECT_EQ(saved->Transparency(), 0.3);
            EXPECT_EQ(list().find(QStringLiteral("New.tex")), saved);
        } else {
            // A save that did not happen leaves no trace: the old name, the old transparency of 0
            // and no second record in the list.
            EXPECT_EQ(old->texturepreset(), "Old.tex");
            EXPECT_EQ(old->Transparency(), 0);
            EXPECT_EQ(list().Count(), 1);
        }
    }
}

// A save that fails is told with the system's reason, and the editor stays
// open with every edit: nothing lives on only in memory.
TEST_F(Editor, AFileThatCannotBeWrittenIsReportedAndTheEditorKeepsTheEdits)
{
    // An ordinary file that the third name uses as if it were a folder.
    writeFile(QStringLiteral("Plain"), "a file, not a folder");
    // The typed name and the part of the path expected in the message, which shows forward slashes
    // and the added extension.
    const std::pair<const char *, const char *> names[] = {
        {"No Such Folder\\Oak", "No Such Folder/Oak.tex"},
        {"Test/Sub", "Test/Sub.tex"},
        {"Plain\\Oak", "Plain/Oak.tex"},
    };
    for (const auto &name : names) {
        // Plain pointers, not a structured binding: Clang 14 cannot capture those.
        const char *const typed = name.first;
        const char *const file = name.second;
        SCOPED_TRACE(typed);
        testkit::ModalDriver driver;
        QString message;
        driver.on("MaterialEditorDialog", [typed](QWidget &w) {
            testkit::type(w, "MaterialName", QString::fromLatin1(typed));
            slider(w, "Ambient").setValue(40);
            testkit::choose(w, "TextureType", "Checker");
            testkit::click(w, "OKButton");
        });
        driver.on("SaveMaterialFailed", [&](QWidget &box) {
            message = static_cast<QMessageBox &>(box).text();
            EXPECT_EQ(box.windowTitle(), "Save Material");
            testkit::answer(box, QMessageBox::Ok);
        });
        // The editor seen a second time, after the message: name, slider and type must all be
        // kept, not just the field at fault.
        driver.on("MaterialEditorDialog", [typed](QWidget &w) {
            EXPECT_EQ(testkit::find<QLineEdit>(w, "MaterialName")->text(), QString::fromLatin1(typed));
            EXPECT_EQ(slider(w, "Ambient").value(), 40);
            EXPECT_EQ(testkit::find<QComboBox>(w, "TextureType")->currentText(), "Checker");
            testkit::click(w, "CancelButton");
        });
        EXPECT_FALSE(show());
        EXPECT_TRUE(message.contains(QString::fromLatin1(file))) << message.toStdString();
        // Everything after the first line break of the message; more than three characters there
        // means that a reason was really given.
        EXPECT_GT(message.section(QLatin1Char('\n'), 1).size(), 3) << "the system's reason follows the name";
        EXPECT_EQ(list().Count(), 0) << "no record of a file that is not there";
    }
    // Test/Sub was among the names. A save that created missing folders would have succeeded there
    // and left the folder behind.
    EXPECT_FALSE(exists(QStringLiteral("Test"))) << "no folder made on the way";
}

// A name that reaches the material's own file is no rename: the file is
// saved, never trashed, and the record keeps its name.
TEST_F(Editor, ANameThatReachesTheSameFileSavesIt)
{
    // Each row types another spelling for the file the material already has: without the
    // extension, with a leading separator, through the current folder, in a subfolder, and by a
    // symbolic link.
    struct Case {
        const char *file;
        const char *link; // a symbolic link to file, or empty
        const char *typed;
    };
    const Case cases[] = {
        {"Oak.tex", "", "Oak"},
        {"Oak.tex", "", "\\Oak.tex"},
        {"Oak.tex", "", "./Oak.tex"},
        {"Wood/Oak.tex", "", "Wood/Oak.tex"},
        {"Oak.tex", "Link.tex", "Link"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        // Records name files with backslashes while the disk uses slashes, so Wood/Oak.tex is
        // registered as Wood\\Oak.tex.
        const QString name = QString::fromLatin1(c.file).replace(QLatin1Char('/'), QLatin1Char('\\'));
        // Saving does not create folders, so the one for Wood/Oak.tex has to exist before the
        // material is written.
        QDir().mkpath(QFileInfo(pathOf(QString::fromLatin1(c.file))).absolutePath());
        const std::shared_ptr<clsMaterial> m = drawingMaterial(name, QStringLiteral("H1"));
        const QString link = QString::fromLatin1(c.link);
        if (!link.isEmpty()) {
            ASSERT_TRUE(QFile::link(pathOf(QString::fromLatin1(c.file)), pathOf(link)));
        }
        testkit::ModalDriver driver;
        driver.on("MaterialEditorDialog", [&c](QWidget &w) {
            testkit::click(w, "RenameButton");
            testkit::type(w, "MaterialName", QString::fromLatin1(c.typed));
            slider(w, "Ambient").setValue(40);
            testkit::click(w, "OKButton");
        });
        // Only the overwrite question is expected. A question about removing the old material
        // would mean that the name was taken for a rename, and nothing is queued to answer it.
        answerBox(driver, "SaveMaterialOverwrite", QMessageBox::Yes);
        const std::shared_ptr<clsMaterial> saved = show(name, QStringLiteral("H1"));
        EXPECT_EQ(saved, m) << "the same record";
        ASSERT_TRUE(saved);
        // The record keeps its own name even when the file was reached by another one; typing Link
        // does not turn Oak.tex into Link.tex.
        EXPECT_EQ(saved->texturepreset(), name);
        EXPECT_EQ(saved->remove_flag(), 0);
        EXPECT_EQ(list().Count(), 1);
        EXPECT_TRUE(readFile(QString::fromLatin1(c.file)).contains("\r\n 40\r\n")) << "saved in place";
        if (!link.isEmpty()) {
            // The link must still be a link: a save that replaced it with a plain file would cut
            // it off from the material.
            EXPECT_TRUE(QFileInfo(pathOf(link)).isSymLink());
            EXPECT_TRUE(readFile(link).contains("\r\n 40\r\n")) << "the link still reaches it";
        }
    }
}

// What the pattern page and the color map page show for each type.
TEST_F(Editor, EachTypeShowsItsOwnParameters)
{
    // center and scale tell how many of the three number boxes are shown, counted from the first;
    // colors tells how many color buttons are. The flags stand for single controls or groups.
    struct Layout {
        const char *type;
        int center, scale;
        bool colorMap, imageFile, octaves, omega, lambda, turb;
        int colors;
    };
    const Layout layouts[] = {
        {"Solid Color", 0, 0, false, false, false, false, false, false, 1},
        {"Use Entity Color", 0, 0, false, false, false, false, false, false, 0},
        {"Image", 3, 2, false, true, false, false, false, false, 0},
        {"Gradient", 3, 1, true, false, false, false, false, false, 0},
        {"Grit", 0, 0, false, false, false, false, false, false, 1},
        {"Marble", 3, 3, true, false, true, true, true, true, 0},
        {"Agate", 3, 3, true, false, true, true, true, true, 0},
        {"Wood", 3, 3, true, false, true, true, true, true, 0},
        {"Bozo", 3, 3, true, false, true, true, true, true, 0},
        {"Granite", 3, 3, true, false, true, true, true, false, 0},
        {"Onion", 3, 3, true, false, true, true, true, false, 0},
        {"Checker", 3, 2, false, false, false, false, false, false, 2},
        {"Solid Checker", 3, 3, false, false, false, false, false, false, 2},
        {"Tile", 3, 3, true, false, false, false, false, false, 0},
        {"Brick", 3, 3, true, false, false, false, false, false, 0},
    };
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [&](QWidget &w) {
        // isHidden tells whether the widget itself was hidden. isVisible would also be false for
        // everything on a page that is not selected, and this test does not switch pages.
        const auto shown = [&w](const QString &name) { return !testkit::find<QWidget>(w, name)->isHidden(); };
        // A box must be shown and enabled together, so that an unused one can neither be seen nor
        // take input.
        const auto box = [&w, &shown](const QString &name, bool on) {
            EXPECT_EQ(shown(name), on) << name.toStdString();
            EXPECT_EQ(testkit::find<QWidget>(w, name)->isEnabled(), on) << name.toStdString();
        };
        // All types are chosen in one open editor, so the test also catches controls left over
        // from the type before.
        for (const Layout &l : layouts) {
            SCOPED_TRACE(l.type);
            testkit::choose(w, "TextureType", QString::fromLatin1(l.type));
            EXPECT_EQ(shown("CenterLabel"), l.center > 0);
            EXPECT_EQ(shown("ScaleLabel"), l.scale > 0);
            for (int i = 0; i < 3; ++i) {
                // Gradient, with 3 and 1, shows all three center boxes but only TexScale_0.
                box(QStringLiteral("Center_%1").arg(i), i < l.center);
                box(QStringLiteral("TexScale_%1").arg(i), i < l.scale);
            }
            for (const char *name : {"ColorMapSlider", "ColormapLabel1", "ColormapLabel2", "ColormapHelp"})
                EXPECT_EQ(shown(QString::fromLatin1(name)), l.colorMap) << name;
            EXPECT_EQ(shown("ColormapDisabledMessage"), !l.colorMap);
            EXPECT_EQ(shown("FilenameFrame"), l.imageFile);
            const std::pair<const char *, bool> noise[] = {
                {"Octaves", l.octaves}, {"Omega", l.omega}, {"Lambda", l.lambda}, {"Turb", l.turb}};
            for (const auto &[name, on] : noise) {
                box(QString::fromLatin1(name), on);
                EXPECT_EQ(shown(QString::fromLatin1(name) + QStringLiteral("Label")), on) << name;
            }
            EXPECT_EQ(shown("ColorFrame"), l.colors > 0);
            EXPECT_EQ(shown("Color_2"), l.colors > 1);
            // The caption is checked only while the frame is shown; for types without pattern
            // colors it has no meaning.
            if (l.colors > 0) {
                EXPECT_EQ(testkit::find<KavoFrame>(w, "ColorFrame")->Caption(),
                          l.colors > 1 ? "Pattern Colors" : "Pattern Color");
            }
        }
        testkit::click(w, "CancelButton");
    });
    show();
}

TEST_F(Editor, ImageThenMarbleEmptiesTheFileName)
{
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        testkit::type(w, "MaterialName", "Veined");
        testkit::choose(w, "TextureType", "Image");
        testkit::type(w, "Filename", "/maps/brick.png");
        // The path is dropped as soon as the type changes, not at the save, so the field is
        // already empty here and a Marble record carries no image name.
        testkit::choose(w, "TextureType", "Marble");
        EXPECT_EQ(testkit::find<QLineEdit>(w, "Filename")->text(), "");
        testkit::click(w, "OKButton");
    });
    const std::shared_ptr<clsMaterial> saved = show();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->TextureType(), "Marble");
    EXPECT_EQ(saved->imagefilename(), "");
}

TEST_F(Editor, OlderImageTypesAreShownAndSavedAsImage)
{
    // The line after the type holds the center and the next one the scale. An image uses only two
    // scale values, so the third box stays hidden although the file has a 6 for it.
    writeFile(QStringLiteral("Map.tex"), "200501\r\nCylindrical Image\r\n 1,  2,  3\r\n 4,  5,  6\r\n");
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        EXPECT_EQ(testkit::find<QComboBox>(w, "TextureType")->currentText(), "Image");
        EXPECT_EQ(testkit::find<QLineEdit>(w, "Center_2")->text(), " 3");
        EXPECT_TRUE(testkit::find<QLineEdit>(w, "TexScale_2")->isHidden());
        testkit::click(w, "OKButton");
    });
    answerBox(driver, "SaveMaterialOverwrite", QMessageBox::Yes);
    const std::shared_ptr<clsMaterial> saved = show(QStringLiteral("Map.tex"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->TextureType(), "Image");
    // The type line of an image also carries its file name after the comma; here there is none, so
    // the line ends after the space.
    EXPECT_TRUE(readFile(QStringLiteral("Map.tex")).startsWith("200501\r\nImage, \r\n"));
}

TEST_F(Editor, LightAndBackgroundChooseTheTypesOffered)
{
    // The comparison is exact, so this is also the order in which the box offers the types.
    const QStringList all{"Use Entity Color", "Solid Color", "Image", "Gradient", "Grit",
                          "Marble", "Wood", "Checker", "Solid Checker", "Agate",
                          "Bozo", "Granite", "Onion", "Tile", "Brick"};
    struct Case {
        bool light, background;
        QStringList entries;
        QString savedType; // of a Marble material saved unchanged
    };
    // The background flag matters only together with the light flag: alone it offers the full
    // list. When the material's own type is not offered, the first entry takes its place, so a
    // Marble material is saved as Solid Color or Use Entity Color even though the user changed
    // nothing.
    const Case cases[] = {
        {false, false, all, "Marble"},
        {false, true, all, "Marble"},
        {true, true, {"Solid Color", "Image", "Gradient"}, "Solid Color"},
        {true, false, {"Use Entity Color"}, "Use Entity Color"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "light " << c.light << ", background " << c.background);
        const std::shared_ptr<clsMaterial> m = drawingMaterial(QStringLiteral("Lit.tex"), QStringLiteral("L1"));
        testkit::ModalDriver driver;
        driver.on("MaterialEditorDialog", [&c](QWidget &w) {
            QComboBox &types = *testkit::find<QComboBox>(w, "TextureType");
            QStringList entries;
            for (int i = 0; i < types.count(); ++i)
                entries << types.itemText(i);
            EXPECT_EQ(entries, c.entries);
            testkit::click(w, "OKButton");
        });
        answerBox(driver, "SaveMaterialOverwrite", QMessageBox::Yes);
        const std::shared_ptr<clsMaterial> saved = show(QStringLiteral("Lit.tex"), QStringLiteral("L1"), c.light, c.background);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->TextureType(), c.savedType);
        // The next row creates Lit.tex again; with the old record still listed, the editor could
        // find that one instead.
        list().clear();
    }
}

TEST_F(Editor, AColorMapEntrySetBelowAnEarlierOneGoesToTheEnd)
{
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        MaterialEditorForm &f = static_cast<MaterialEditorForm &>(w);
        testkit::choose(w, "TextureType", "Marble");
        // Entries are set from left to right. 0.3 lies below the 0.5 before it and goes to 1; then
        // 0.8 lies below that 1 and goes to 1 as well. The slider on its own would store both as
        // given, so this rule belongs to the form.
        const double values[] = {0, 0.5, 0.3, 0.8, 1};
        for (int i = 0; i < 5; ++i)
            f.setCMapValue(i, values[i]);
        std::vector<double> shown;
        for (int i = 0; i < 5; ++i)
            shown.push_back(f.CMapValue(i));
        EXPECT_EQ(shown, (std::vector<double>{0, 0.5, 1, 1, 1}));
        EXPECT_EQ(testkit::find<QLabel>(w, "MapValue_2")->text(), " 1");
        testkit::click(w, "CancelButton");
    });
    show();
}

TEST_F(Editor, ReadoutsShowTheSliderValues)
{
    const std::shared_ptr<clsMaterial> m = drawingMaterial(QStringLiteral("Shiny.tex"), QStringLiteral("S1"));
    // Set on the record after its file was written, so the editor must take the values from the
    // record in the list and not from the file.
    m->setReflected(0.05);
    m->setPhongExp(800); // more than the slider shows: it goes to its end
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        // The first four and the last are hundredths, while PhongExp is shown as it stands, here
        // at the slider's end of 500 instead of 800.
        const std::pair<const char *, const char *> readouts[] = {
            {"AmbientReadout", " .25"}, {"DiffuseReadout", " .7"}, {"ReflectedReadout", " .05"},
            {"PhongCoeffReadout", " .25"}, {"PhongExpReadout", " 500"}, {"TransparencyReadout", " 0"}};
        for (const auto &[name, text] : readouts)
            EXPECT_EQ(testkit::find<QLabel>(w, QString::fromLatin1(name))->text(), text) << name;
        slider(w, "PhongExp").setValue(480);
        EXPECT_EQ(testkit::find<QLabel>(w, "PhongExpReadout")->text(), " 480");
        slider(w, "Diffuse").setValue(100);
        EXPECT_EQ(testkit::find<QLabel>(w, "DiffuseReadout")->text(), " 1");
        testkit::click(w, "CancelButton");
    });
    show(QStringLiteral("Shiny.tex"), QStringLiteral("S1"));
}

TEST_F(Editor, PatternColorsAreColorMapEntries)
{
    testkit::ModalDriver driver;
    // Clicking Color_1 opens the color chooser on top of the editor, so the chooser's handler is
    // next in the queue and a second editor handler presses OK afterwards.
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        testkit::type(w, "MaterialName", "Red");
        testkit::choose(w, "TextureType", "Solid Color");
        testkit::click(w, "Color_1");
    });
    driver.on("QColorDialog", [](QWidget &chooser) { testkit::chooseColor(chooser, QColor(255, 0, 0)); });
    driver.on("MaterialEditorDialog", [](QWidget &w) { testkit::click(w, "OKButton"); });
    const std::shared_ptr<clsMaterial> saved = show();
    ASSERT_TRUE(saved);
    // Colors are stored with red in the lowest byte, so pure red is 0x0000FF and not 0xFF0000. The
    // single pattern color is entry 0 of the color map; the other four keep what the strip holds.
    EXPECT_EQ(saved->CMapColor(0), 0x0000FF) << "red";
    EXPECT_EQ(saved->CMapColor(1), 0x404040) << "the rest from the strip";
    EXPECT_EQ(saved->CMapColor(4), 0xFFFFFF);
}

TEST_F(Editor, HelpOpensTheShownPagesTopic)
{
    // The help file is installed before the editor opens, so that the topics can be shown in the
    // help window itself.
    testkit::installComponentData({QStringLiteral("vantorel.qch")});
    QStringList launched;
    // Stands in for starting an outside program and notes each attempt; the list must still be
    // empty at the end.
    setHelpLauncher([&](const QString &program, const QStringList &) { launched << program; });
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        QTabBar &tabs = *testkit::find<QTabBar>(w, "TextureTabs");
        const char *topics[] = {"surfacepattern.htm", "colormap.htm", "surfacefinish.htm"};
        const char *captions[] = {"Surface Pattern", "Color Map", "Surface Finish"};
        for (int i = 0; i < 3; ++i) {
            tabs.setCurrentIndex(i);
            EXPECT_EQ(tabs.tabText(i), captions[i]);
            // Tabs count from 0 and page frames from 1, so tab 0 shows TextureFrames_1.
            EXPECT_FALSE(testkit::find<QWidget>(w, QStringLiteral("TextureFrames_%1").arg(i + 1))->isHidden());
            testkit::click(w, "HelpButton");
            ASSERT_TRUE(helpWindow());
            EXPECT_EQ(shownHelpPage().fileName(), topics[i]);
            auto *page = helpWindow()->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
            ASSERT_TRUE(page);
            EXPECT_FALSE(page->toPlainText().isEmpty()) << topics[i] << " is in the help file";
        }
        // A twip is 1/1440 inch, so 15 of them make a pixel at 96 dpi: 9600 / 15 = 640 and 6015 /
        // 15 = 401.
        EXPECT_EQ(w.size(), QSize(640, 401)) << "9600 x 6015 twips at 96 dpi";
        testkit::click(w, "CancelButton");
    });
    show();
    closeHelpWindow();
    // The launcher refers to the local list, so it is taken back before the test ends and the list
    // is gone.
    setHelpLauncher({});
    EXPECT_EQ(launched, QStringList()) << "the help window showed every topic";
}

TEST_F(Editor, BrowseNamesAMaterialOfTheLibraryAndAnImageByItsPath)
{
    writeFile(QStringLiteral("Woods/Oak.tex"), "200501\r\nWood\r\n");
    const QString image = pathOf(QStringLiteral("Maps/brick.png"));
    // The content does not matter: browsing only takes over the path.
    writeFile(QStringLiteral("Maps/brick.png"), "not really a picture");
    testkit::ModalDriver driver;
    // Each browse button opens a file dialog from within its click, so editor and file handlers
    // alternate. The editor handler that follows a file dialog checks what the choice put into the
    // field.
    driver.on("MaterialEditorDialog", [](QWidget &w) { testkit::click(w, "BrowseMaterialName"); });
    driver.on("QFileDialog", [](QWidget &files) { testkit::chooseFile(files, pathOf(QStringLiteral("Woods/Oak.tex"))); });
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        // A material is named relative to the library and with a backslash, while the image below
        // keeps its full path.
        EXPECT_EQ(testkit::find<QLineEdit>(w, "MaterialName")->text(), "Woods\\Oak.tex");
        testkit::choose(w, "TextureType", "Image");
        testkit::click(w, "BrowseFilename");
    });
    driver.on("QFileDialog", [&image](QWidget &files) {
        EXPECT_EQ(files.windowTitle(), "Texture Image File");
        testkit::chooseFile(files, image);
    });
    driver.on("MaterialEditorDialog", [&image](QWidget &w) {
        EXPECT_EQ(testkit::find<QLineEdit>(w, "Filename")->text(), image);
        testkit::click(w, "CancelButton");
    });
    show();
    // The folder of the chosen image is remembered even though the editor was cancelled.
    EXPECT_EQ(lastImageDirectory(), QFileInfo(image).absolutePath());
}

namespace {

// Compares two recorded requests field by field. Arrays are copied into vectors because a tuple
// built from them directly would hold pointers and compare addresses. A field added to the request
// is left out of the comparison until it is listed here.
bool sameRequest(const RecordedPreviewRequest &a, const RecordedPreviewRequest &b)
{
    const auto tuple = [](const RecordedPreviewRequest &r) {
        return std::tuple(r.targetSize, r.scene, r.projectionType, r.normalType, std::vector(r.normal, r.normal + 3),
                          std::vector(r.mapScale, r.mapScale + 3), r.rotation, r.fit, r.tile, r.materialFile,
                          r.textureType, r.imageFile, r.ambient, r.diffuse, r.reflected, r.phongCoeff, r.phongExp,
                          r.transparency, r.metallic, std::vector(r.patternCenter, r.patternCenter + 3),
                          std::vector(r.patternScale, r.patternScale + 3), r.lacunarity, r.fractalDimension,
                          r.octaves, r.turbulence, std::vector(r.cmapValues, r.cmapValues + 5),
                          std::vector(r.cmapColors, r.cmapColors + 5), r.lightIntensity);
    };
    return tuple(a) == tuple(b);
}

} // namespace

TEST_F(Editor, AChangeRedrawsThePreviewAsThePreviewButtonWould)
{
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        MaterialEditorForm &f = static_cast<MaterialEditorForm &>(w);
        // The opening preview has to be finished before the spy is created, or its signal would be
        // taken for the answer to the changes below.
        ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.previewPending(); }, 5000));
        EXPECT_FALSE(f.previewPicture().isNull()) << "the dialog opens with its preview";
        QSignalSpy shown(&f, &MaterialEditorForm::previewShown);
        slider(w, "Ambient").setValue(40);
        // Both changes are made before events run again, so the one picture waited for has to
        // carry the new ambient value and the new type.
        testkit::choose(w, "TextureType", "Wood");
        ASSERT_TRUE(shown.wait(5000)) << "a change redraws it without the button";
        EXPECT_FALSE(f.previewPicture().isNull());
        // A copy, since the button's request below replaces the last one recorded.
        const RecordedPreviewRequest live = testengine::last();
        EXPECT_EQ(live.ambient, 0.4);
        EXPECT_EQ(live.textureType, "Wood");
        // Both sides of the picture packed into one number, 185 in the low 16 bits and 185 above
        // them.
        EXPECT_EQ(live.targetSize, 185 + 65536 * 185);
        testkit::click(w, "PreviewButton");
        ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.previewPending(); }, 5000));
        EXPECT_TRUE(sameRequest(testengine::last(), live)) << "the button draws the same picture";

        // Dragging a bar of the color map redraws it too.
        f.pages().selectPage(2);
        // The page with the strip is selected first so that the strip is shown. The drag starts on
        // bar 1 at half the height of the band and goes 20 columns to the right, so the entry's
        // value has to grow.
        auto &strip = *testkit::find<ColorMapSlider>(w, "ColorMapSlider");
        const int y = (colormap::BarTop + colormap::BarBottom) / 2;
        const int from = static_cast<int>(strip.strip().x(strip.Value(1)));
        QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(from, y));
        QTest::mouseMove(&strip, QPoint(from + 20, y));
        QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(from + 20, y));
        ASSERT_TRUE(shown.wait(5000));
        EXPECT_GT(testengine::last().cmapValues[1], live.cmapValues[1]);
        testkit::click(w, "CancelButton");
    });
    show();
}

TEST_F(Editor, ABusyEngineDoesNotHoldUpTheDialog)
{
    // Held before the editor opens, so the opening preview is certain to get stuck in the engine.
    testengine::HeldEngine held;
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [&held](QWidget &w) {
        MaterialEditorForm &f = static_cast<MaterialEditorForm &>(w);
        ASSERT_TRUE(QTest::qWaitFor([] { return testengine::count("testEngineWaiting") == 1; }, 5000))
            << "the opening preview is being drawn";
        // Taken while the opening preview waits in the engine. That picture is not in the count
        // yet, which is why two more calls are expected at the end and not one.
        const int calls = testengine::count("testEngineCalls");
        QSignalSpy shown(&f, &MaterialEditorForm::previewShown);

        // The engine is busy, and the dialog still answers at once.
        testkit::type(w, "MaterialName", "Busy");
        EXPECT_EQ(testkit::find<QLineEdit>(w, "MaterialName")->text(), "Busy");
        // Three changes while the engine is busy. Each request replaces the one still waiting, so
        // 50 and 60 must not be drawn.
        for (int ambient : {50, 60, 70})
            slider(w, "Ambient").setValue(ambient);
        EXPECT_EQ(testkit::find<QLabel>(w, "AmbientReadout")->text(), " .7");
        // The button does not call the engine beside the live preview: it
        // asks the same thread, and returns at once.
        testkit::click(w, "PreviewButton");
        // No picture has been shown and still only one call waits in the engine: the button did
        // not start a second one.
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(testengine::count("testEngineWaiting"), 1);

        held.release();
        ASSERT_TRUE(shown.wait(5000));
        EXPECT_DOUBLE_EQ(testengine::last().ambient, 0.7) << "the newest values";
        // Two in all: the opening picture and the one for 0.7. One call per change would make it
        // more.
        EXPECT_EQ(testengine::count("testEngineCalls"), calls + 2)
            << "the picture held up and the newest; the requests replaced while waiting are not drawn";
        EXPECT_EQ(shown.count(), 1) << "the picture of a replaced request is not shown";
        testkit::click(w, "CancelButton");
    });
    show();
}

TEST_F(Editor, GermanTextsFitOnEveryPage)
{
    const QString translation = testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm");
    // The German file is copied under the name the string library loads, and the library is
    // reopened because it would otherwise keep the strings it already has.
    ASSERT_TRUE(QFile::copy(testkit::builtComponentFolder() + QStringLiteral("/VantorelStrings_de.qm"), translation));
    reopenStringLibrary();
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), uiString(static_cast<int>(Sid::MaterialEditor)));
        EXPECT_NE(w.windowTitle(), "Material Editor") << "the German title";
        EXPECT_EQ(testkit::find<QLabel>(w, "NameLabel")->text(), "Materialname") << "German throughout";
        MaterialEditorForm &f = static_cast<MaterialEditorForm &>(w);
        // The types are chosen by their translated names, as the box shows them. The four differ
        // in the controls they bring up, so different labels get measured on each page.
        const char *types[] = {"Marmor", "Bild", "Schachbrett", "Volltonfarbe"};
        for (int page = 1; page <= 3; ++page) {
            f.pages().selectPage(page);
            for (const char *type : types) {
                testkit::choose(w, "TextureType", QString::fromUtf8(type));
                EXPECT_EQ(testkit::cutOffTexts(w), QStringList()) << "page " << page << ", " << type;
            }
        }
        testkit::click(w, "CancelButton");
    });
    show();
    // The translation is removed before the library is reopened; in the other order the tests that
    // follow would still run in German.
    QFile::remove(translation);
    reopenStringLibrary();
}

TEST_F(Editor, ClosingByTheTitleBarSavesNothing)
{
    const std::shared_ptr<clsMaterial> m = drawingMaterial(QStringLiteral("Stone.tex"), QStringLiteral("H7"));
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        slider(w, "Ambient").setValue(90);
        testkit::closeByTitleBar(w);
    });
    EXPECT_FALSE(show(QStringLiteral("Stone.tex"), QStringLiteral("H7")));
    EXPECT_EQ(m->Ambient(), 0.25);
    // The title bar counts as a cancel for the record, but it also takes the form down, so the
    // next show() has to load it anew.
    EXPECT_FALSE(dialog().isLoaded()) << "the title bar unloads the dialog";
}

TEST_F(Editor, PreviewDrawsTheUnsavedValuesEachTime)
{
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        testkit::type(w, "MaterialName", "Glass");
        // Two rounds in one dialog: the second picture must follow the new value and not repeat
        // the first. Neither needs a save, and the unsaved name already carries .tex in the
        // request.
        for (const int transparency : {20, 80}) {
            slider(w, "Transparency").setValue(transparency);
            testkit::click(w, "PreviewButton");
            // The button returns before the picture is drawn, so the recorded request may be read
            // only when nothing is pending.
            ASSERT_TRUE(QTest::qWaitFor([&w] { return !static_cast<MaterialEditorForm &>(w).previewPending(); }, 5000));
            EXPECT_DOUBLE_EQ(testengine::last().transparency, transparency * 0.01);
            EXPECT_EQ(testengine::last().materialFile, "Glass.tex");
            EXPECT_FALSE(static_cast<MaterialEditorForm &>(w).previewPicture().isNull());
        }
        testkit::click(w, "CancelButton");
    });
    show();
    EXPECT_TRUE(QDir(library()).isEmpty()) << "nothing saved";
    EXPECT_EQ(list().Count(), 0);
}

TEST_F(Editor, ANumberTooLargeForTwoPlacesIsShownWholeAndKept)
{
    const std::shared_ptr<clsMaterial> m = drawingMaterial(QStringLiteral("Far.tex"), QStringLiteral("F1"));
    // The file was written before these values were set, so they can only come from the record.
    m->setCenter(0, 1e12);
    m->setTexScale(1, 0.125);
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        EXPECT_EQ(testkit::find<QLineEdit>(w, "Center_0")->text(), " 1000000000000");
        EXPECT_EQ(testkit::find<QLineEdit>(w, "TexScale_1")->text(), " .12") << "two places, halves to even";
        testkit::click(w, "OKButton");
    });
    answerBox(driver, "SaveMaterialOverwrite", QMessageBox::Yes);
    const std::shared_ptr<clsMaterial> saved = show(QStringLiteral("Far.tex"), QStringLiteral("F1"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Center(0), 1e12) << "not the previous material's text";
    // The box held \" .12\", and the save reads the boxes back, so the 0.125 of the record becomes
    // 0.12 even though the user did not touch it.
    EXPECT_EQ(saved->TexScale(1), 0.12);
}

// A finish value beyond a slider's range is neither the previous material's
// value nor the slider's end: untouched, it is saved as it was loaded.
TEST_F(Editor, AFinishValueASliderCannotShowIsSavedAsLoaded)
{
    const std::shared_ptr<clsMaterial> a = drawingMaterial(QStringLiteral("A.tex"), QStringLiteral("A1"));
    const std::shared_ptr<clsMaterial> b = drawingMaterial(QStringLiteral("B.tex"), QStringLiteral("B1"));
    // 1.5 and 800 lie above what their sliders reach and -0.2 lies below, so both ends are
    // covered.
    b->setAmbient(1.5);
    b->setDiffuse(-0.2);
    b->setPhongExp(800);
    {
        testkit::ModalDriver driver;
        driver.on("MaterialEditorDialog", [](QWidget &w) {
            // These positions are left in the form by a cancelled session. If they stayed behind,
            // the next material would show or save 0.4 and 120 instead of its own values.
            slider(w, "Ambient").setValue(40);
            slider(w, "PhongExp").setValue(120);
            testkit::click(w, "CancelButton");
        });
        EXPECT_FALSE(show(QStringLiteral("A.tex"), QStringLiteral("A1")));
    }
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        EXPECT_EQ(slider(w, "Ambient").value(), 100) << "the nearest position";
        EXPECT_EQ(slider(w, "Diffuse").value(), 0);
        EXPECT_EQ(slider(w, "PhongExp").value(), 500);
        // A slider the user moves stores where it stands.
        slider(w, "PhongExp").setValue(499);
        testkit::click(w, "OKButton");
    });
    answerBox(driver, "SaveMaterialOverwrite", QMessageBox::Yes);
    const std::shared_ptr<clsMaterial> saved = show(QStringLiteral("B.tex"), QStringLiteral("B1"));
    ASSERT_EQ(saved, b);
    // The sliders stood at 100 and 0, yet the record keeps 1.5 and -0.2: a slider that was not
    // moved is not read back. Only PhongExp, moved from 500 to 499, takes its slider's value.
    EXPECT_EQ(b->Ambient(), 1.5);
    EXPECT_EQ(b->Diffuse(), -0.2);
    EXPECT_EQ(b->PhongExp(), 499);
    EXPECT_TRUE(readFile(QStringLiteral("B.tex")).contains("\r\n 150\r\n")) << "the file holds it too";
}

// A pattern box whose text is no number says so, and which value is saved.
TEST_F(Editor, APatternBoxWithoutANumberSaysWhichValueIsUsed)
{
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        testkit::type(w, "MaterialName", "Veined");
        testkit::choose(w, "TextureType", "Marble");
        // The fallback depends on the box: Omega falls back to 1 and Turb to 0, and the tooltip
        // names the value while the text is still being edited.
        testkit::type(w, "Omega", "much");
        testkit::type(w, "Turb", "none");
        EXPECT_EQ(testkit::find<QLineEdit>(w, "Omega")->toolTip(), "This is not a number: 1 is used instead.");
        EXPECT_EQ(testkit::find<QLineEdit>(w, "Turb")->toolTip(), "This is not a number: 0 is used instead.");
        testkit::type(w, "Turb", " .5");
        // The warning goes away as soon as the text is a number again; a leading space is
        // accepted, as the editor's own texts have one.
        EXPECT_EQ(testkit::find<QLineEdit>(w, "Turb")->toolTip(), QString());
        testkit::click(w, "OKButton");
    });
    const std::shared_ptr<clsMaterial> saved = show();
    ASSERT_TRUE(saved);
    // Omega was left as \"much\", so the value announced in the tooltip is the one stored.
    EXPECT_EQ(saved->Omega(), 1);
    EXPECT_EQ(saved->Turb(), 0.5);
}
