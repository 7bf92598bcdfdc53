// The demo window as a user drives it: files that are not drawings are
// refused with a message and change nothing, and the render commands carry
// the user's choice in the component's dialogs back into the drawing.
#include "HostActions.h"
#include "TestActions.h"
#include "MainWindow.h"

#include "document/DrawingFile.h"
#include "document/SampleDrawing.h"

#include "frame/ComponentFolder.h"
#include "testkit/ModalDriver.h"
#include "testkit/TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace demo;

// The file is well-formed JSON, so being parseable is not enough: the refusal has to come from the
// content not being a drawing.
TEST(MainWindow, OpeningAFileThatIsNotADrawingSaysWhyAndKeepsTheDrawing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("package.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"name": "left-pad", "version": "1.3.0"})");
    // Closing flushes the text to disk before the window reads it through its own handle.
    file.close();

    MainWindow window;
    testkit::ModalDriver driver;
    QString message;
    // The answer is queued before openFile, which would otherwise sit in the box's modal loop with
    // nobody to close it. The text is kept while the box is open and checked once openFile has
    // returned.
    driver.on(QStringLiteral("QMessageBox"), [&](QWidget &box) {
        if (auto *messageBox = qobject_cast<QMessageBox *>(&box))
            message = messageBox->text();
        testkit::answer(box, QMessageBox::Ok);
    });
    EXPECT_FALSE(window.openFile(path));
    EXPECT_TRUE(message.contains(QLatin1String("not a Vantorel demo drawing"))) << message.toStdString();
    // A new window starts with the sample drawing, so equality with a fresh sample shows that
    // nothing was replaced.
    EXPECT_TRUE(window.drawing() == sampleDrawing());
    EXPECT_FALSE(window.isWindowModified());
}

TEST(MainWindow, OpensADrawingItSaved)
{
    QTemporaryDir dir;
    Drawing drawing = sampleDrawing();
    drawing.title = QStringLiteral("Boat house");
    // The new title and the cut to two entities set this drawing apart from the sample the window
    // starts with, so an openFile that loaded nothing would not pass the comparison.
    drawing.entities.resize(2);
    const QString path = dir.filePath(QStringLiteral("boat.json"));
    ASSERT_TRUE(DrawingFile::save(drawing, path, nullptr));

    MainWindow window;
    EXPECT_TRUE(window.openFile(path));
    EXPECT_TRUE(window.drawing() == drawing);
    EXPECT_TRUE(window.windowTitle().startsWith(QLatin1String("Boat house (boat.json)")));
}

TEST(MainWindow, TheLayerClickedInTheLayerPickerBecomesTheEntitysLayer)
{
    MainWindow window;
    testkit::ModalDriver driver;
    driver.on(QStringLiteral("LayerDialog"), [](QWidget &w) {
        // No OK follows: picking the row is the whole answer and has to close the dialog.
        testkit::choose(w, QStringLiteral("LayerList"), QStringLiteral("Roof"));
    });
    window.run(action("LayerDialog"));
    // The test selects nothing, so the command acts on the first entity.
    EXPECT_EQ(window.drawing().entities[0].layer, QStringLiteral("Roof"));
    EXPECT_TRUE(window.isWindowModified());
}

TEST(MainWindow, TheColorChosenInTheColorPickerBecomesTheEntitysColor)
{
    MainWindow window;
    testkit::ModalDriver driver;
    driver.on(QStringLiteral("ColorDialog"), [](QWidget &w) {
        // The number in the button's name is the color index the entity is expected to get, here
        // 42.
        testkit::click(w, QStringLiteral("ColorBtn_42"));
    });
    window.run(action("ColorDialog"));
    EXPECT_EQ(window.drawing().entities[0].color, 42);

    // The second run starts from color 42 and leaves by the button, so the earlier choice has to
    // survive it.
    driver.on(QStringLiteral("ColorDialog"), [](QWidget &w) { testkit::click(w, QStringLiteral("CancelButton")); });
    window.run(action("ColorDialog"));
    EXPECT_EQ(window.drawing().entities[0].color, 42) << "Done chooses nothing and changes nothing";
}

TEST(MainWindow, TheLightsEditedInTheLightingDialogBecomeTheDrawingsAndLookingChangesNothing)
{
    MainWindow window;
    testkit::ModalDriver driver;
    driver.on(QStringLiteral("LightingDialog"), [](QWidget &w) {
        // Going through two lights before OK gives the dialog the chance to write values back
        // slightly changed. Exact equality with the sample catches any rounding on the way.
        testkit::choose(w, QStringLiteral("LightList"), QStringLiteral("Fill"));
        testkit::choose(w, QStringLiteral("LightList"), QStringLiteral("Ambient"));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    window.run(action("LightingDialog"));
    EXPECT_TRUE(window.drawing() == sampleDrawing());
    EXPECT_FALSE(window.isWindowModified());

    // The sun placed by the dialog's calculator on the drawing's site, New
    // York at noon on 21 June: high in the south.
    driver.on(QStringLiteral("LightingDialog"), [](QWidget &w) {
        // Fill is the light at index 1, the one read back below under its new name.
        testkit::choose(w, QStringLiteral("LightList"), QStringLiteral("Fill"));
        testkit::type(w, QStringLiteral("LightName"), QStringLiteral("Sun"));
        testkit::click(w, QStringLiteral("CalcPosition"));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    window.run(action("LightingDialog"));
    ASSERT_EQ(window.drawing().lights.size(), sampleDrawing().lights.size());
    const LightRecord &sun = window.drawing().lights[1];
    EXPECT_EQ(sun.name, QStringLiteral("Sun"));
    // Clock noon is not exactly solar noon, hence the 10 degrees around due south. At about 40.7
    // degrees north the June sun culminates near 90 - 40.7 + 23.4 = 72.7 degrees, within 2 of 72.
    EXPECT_NEAR(sun.Azimuth, 180, 10);
    EXPECT_NEAR(sun.Elevation, 72, 2);
    EXPECT_TRUE(window.drawing().site == sampleDrawing().site) << "the site was only read";
    EXPECT_TRUE(window.isWindowModified());
}

TEST(MainWindow, TheRenderSettingsDialogEditsTheDrawingsSettingsAndSiteWhichTheFileKeeps)
{
    // The city table is put in place before the window exists, because the last dialog run picks
    // Tokyo from the list.
    testkit::installComponentData({QStringLiteral("Cities.txt")});
    MainWindow window;
    testkit::ModalDriver driver;
    driver.on(QStringLiteral("RenderOptionsDialog"), [](QWidget &w) {
        EXPECT_EQ(testkit::find<QComboBox>(w, QStringLiteral("RenderingQuality"))->currentText(),
                  QStringLiteral("High Quality"))
            << "the drawing's settings were written in";
        // This edit is thrown away by Cancel. The RayDepth check after the next run, which ends
        // with OK, shows that it does not come back from the dialog's fields.
        testkit::type(w, QStringLiteral("RayDepth"), QStringLiteral("9"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    window.run(action("RenderOptionsDialog"));
    EXPECT_TRUE(window.drawing() == sampleDrawing()) << "Cancel takes nothing back";

    driver.on(QStringLiteral("RenderOptionsDialog"), [](QWidget &w) {
        testkit::choose(w, QStringLiteral("LightSamples"), QStringLiteral("25"));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    window.run(action("RenderOptionsDialog"));
    EXPECT_EQ(window.drawing().renderSettings.LightSamples, 25);
    EXPECT_EQ(window.drawing().renderSettings.RayDepth, sampleDrawing().renderSettings.RayDepth);

    driver.on(QStringLiteral("RenderOptionsDialog"), [](QWidget &w) {
        testkit::choose(w, QStringLiteral("CityList"), QStringLiteral("Tokyo, Japan"));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    // The suffixed command opens the same dialog class, so the handler waits for the same name as
    // before.
    window.run(action("RenderOptionsDialog-Site"));
    const Site site = window.drawing().site;
    EXPECT_EQ(site.cityName, QStringLiteral("Tokyo, Japan"));
    // Zones east of Greenwich count as positive hours: Tokyo is 9 ahead of UTC.
    EXPECT_EQ(site.TimeZone, 9.0);
    EXPECT_TRUE(window.isWindowModified());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tokyo.json"));
    ASSERT_TRUE(DrawingFile::save(window.drawing(), path, nullptr));
    // A second window starts from the sample, so Tokyo and the 25 light samples can reach it only
    // through the file.
    MainWindow reopened;
    ASSERT_TRUE(reopened.openFile(path));
    EXPECT_TRUE(reopened.drawing().site == site);
    EXPECT_TRUE(reopened.drawing().renderSettings == window.drawing().renderSettings);
}

TEST(MainWindow, QuickLightsRunsTheReducedLightingDialog)
{
    MainWindow window;
    testkit::ModalDriver driver;
    driver.on(QStringLiteral("LightingDialog"), [](QWidget &w) {
        testkit::choose(w, QStringLiteral("LightList"), QStringLiteral("Fill"));
        EXPECT_FALSE(testkit::find<QWidget>(w, QStringLiteral("optDistant"))->isEnabled());
        EXPECT_FALSE(testkit::find<QWidget>(w, QStringLiteral("SunPositionFrame"))->isVisible());
        testkit::click(w, QStringLiteral("OKButton"));
    });
    // This command opens the same class as the full dialog. What sets it apart is checked in the
    // handler: distant lights cannot be chosen and the sun frame is hidden.
    window.run(action("LightingDialog-Light"));
    EXPECT_TRUE(window.drawing() == sampleDrawing());
}

TEST(MainWindow, AMaterialMadeWithNewInTheMaterialDialogLandsInTheLibraryAndTheDrawing)
{
    const QString library = vantorel::libraryFolder();
    // The folder is emptied before and after. A Porch Paint.tex left by an earlier run could make
    // the file check pass by itself or raise an overwrite question that no handler here answers.
    QDir(library).removeRecursively();
    QDir().mkpath(library);
    MainWindow window;
    testkit::ModalDriver driver;
    // The handlers are queued in the order the dialogs need them. New opens the editor on top of
    // the properties dialog, and once the editor has closed, the same properties dialog is met
    // again and accepted.
    driver.on(QStringLiteral("MaterialsPropertiesDialog"), [](QWidget &w) { testkit::click(w, QStringLiteral("NewButton")); });
    driver.on(QStringLiteral("MaterialEditorDialog"), [](QWidget &editor) {
        testkit::type(editor, QStringLiteral("MaterialName"), QStringLiteral("Porch Paint"));
        testkit::click(editor, QStringLiteral("OKButton"));
    });
    driver.on(QStringLiteral("MaterialsPropertiesDialog"), [](QWidget &w) { testkit::click(w, QStringLiteral("OKButton")); });
    window.run(action("MaterialsPropertiesDialog"));
    // The typed name has no extension; .tex is added on the way to both the entity and the file.
    EXPECT_EQ(window.drawing().entities[0].material, QStringLiteral("Porch Paint.tex"));
    EXPECT_TRUE(QFile::exists(library + QStringLiteral("/Porch Paint.tex")));
    QDir(library).removeRecursively();
}
