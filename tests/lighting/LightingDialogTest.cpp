// The lighting dialog's form driven as a user drives it, over a host's light
// list: the list, Add and Delete, the presets, the dialog's buttons and the
// run around them. LightPageTest.cpp drives the controls of one light.
#include "LightingDialogFixture.h"

#include "frame/Help.h"
#include "frame/strings/Strings.h"
#include "testkit/TestEnvironment.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QFile>
#include <QListWidget>
#include <QTextBrowser>

using namespace vantorel;
using namespace vantorel::lightingtest;

namespace {

TEST_F(LightingDialogTest, AnEmptyListLeavesOnlyTheListTypeColorIntensityAndPresets)
{
    driver.on(Dialog, [](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Lighting"));
        EXPECT_EQ(textOf(w, "Label1"), QStringLiteral("Month / Day")) << "the form's own Label1 comes first";
        for (const char *name : {"LightName", "ViewCoords", "WorldCoords", "XYZCoords", "LightColor", "LightIntensity",
                                 "LightDistance", "XCoord", "YCoord", "ZCoord", "LightDiameter", "optAmbient",
                                 "optPoint", "optDistant"})
            EXPECT_FALSE(isEnabled(w, name)) << name;
        for (const char *name : {"LightsFrame", "LightTypeFrame", "ColorFrame", "IntensityFrame", "PresetFrame"})
            EXPECT_TRUE(isShown(w, name)) << name;
        for (const char *name : {"DistanceFrame", "LightAzimuth", "LightElevation", "XYZFrame", "DiameterFrame",
                                 "SunPositionFrame", "CoordSystemFrame"})
            EXPECT_FALSE(isShown(w, name)) << name;
        // With no light to show, the disabled type options rest on Ambient, which is also why the
        // frames for distance, direction and diameter are hidden.
        EXPECT_TRUE(isChecked(w, "optAmbient"));
        EXPECT_EQ(textOf(w, "IntensityReadout"), QStringLiteral("1")) << "what the slider shows";
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    EXPECT_EQ(lighting->getNLights(), 0);
}

TEST_F(LightingDialogTest, AddMakesANewPointLightAndDeleteBringsBackTheEmptyState)
{
    driver.on(Dialog, [](QWidget &w) {
        // A new light is selected at once, so the page fills without a click in the list.
        testkit::click(w, "AddLight");
        auto &list = get<QListWidget>(w, "LightList");
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.currentRow(), 0);
        EXPECT_EQ(boxText(w, "LightName"), QStringLiteral("New Light"));
        EXPECT_TRUE(isChecked(w, "optPoint"));
        EXPECT_TRUE(isChecked(w, "ViewCoords"));
        // The light's distance is 10,000, and on the logarithmic scale that is log10(10000 / 0.1)
        // / 7 * 1000 = 714.29, cut to the whole position 714. The readout gives the distance of
        // that position, 0.1 * 10^4.998 = 9954, while the box gives the light's own value.
        EXPECT_EQ(sliderAt(w, "LightDistance"), 714);
        EXPECT_EQ(textOf(w, "DistanceReadout"), QStringLiteral(" 9954"));
        EXPECT_EQ(boxText(w, "XCoord"), QStringLiteral(" 10000"));
        EXPECT_TRUE(isShown(w, "DiameterFrame"));
        EXPECT_TRUE(isEnabled(w, "LightName"));

        testkit::click(w, "DeleteLight");
        EXPECT_EQ(list.count(), 0);
        EXPECT_FALSE(isEnabled(w, "LightName"));
        EXPECT_FALSE(isShown(w, "LightAzimuth"));
        // Adding again after the list was emptied shows that the page recovers from the empty
        // state. This second light is the one examined after the run.
        testkit::click(w, "AddLight");
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    ASSERT_EQ(lighting->getNLights(), 1);
    const auto light = lighting->getLight(1);
    EXPECT_EQ(light->name(), QStringLiteral("New Light"));
    EXPECT_EQ(light->light_type(), PointLight);
    EXPECT_EQ(light->coord_sys(), ViewCoord);
    EXPECT_EQ(light->light_color(), 0xFFFFFF);
    EXPECT_EQ(light->intensity(), 80);
    EXPECT_EQ(light->distance(), 10000) << "the slider's 9954.05 is what it shows, not what the light holds";
    EXPECT_EQ(light->diameter(), 0);
    // Day 40000 falls in July 2009, so a date left at zero or at some fixed early day would not
    // pass.
    EXPECT_GT(light->sun_time_date().value, 40000) << "the moment it was added";
}

TEST_F(LightingDialogTest, TheControlsShowTheSelectedLightAndNoneWhenNothingIsSelected)
{
    point(QStringLiteral("lamp"), 100);
    point(QStringLiteral("spot"), 200);
    driver.on(Dialog, [](QWidget &w) {
        auto &list = get<QListWidget>(w, "LightList");
        // Rows of the list widget count from 0: this is the second light, "spot".
        list.item(1)->setSelected(true);
        EXPECT_EQ(boxText(w, "LightName"), QStringLiteral("spot"));
        // Qt keeps the current row when the selection is cleared. The page therefore has to go by
        // the selection, or it would go on showing "spot".
        list.clearSelection();
        EXPECT_TRUE(boxText(w, "LightName").isEmpty());
        EXPECT_FALSE(isEnabled(w, "LightName"));
        EXPECT_FALSE(isShown(w, "LightAzimuth"));
        testkit::click(w, "DeleteLight");
        EXPECT_EQ(boxText(w, "LightName"), QStringLiteral("lamp")) << "nothing deleted, the first light shown";
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    EXPECT_EQ(lighting->getNLights(), 2);
}

TEST_F(LightingDialogTest, PresetsReplaceTheListWithAnAmbientAndAFillLight)
{
    // A light that must be gone after the first preset, as the count of two checks.
    point(QStringLiteral("old"), 100);
    struct Case {
        const char *button;
        LightCoordinateSystem system;
        int32_t color;
        double azimuth, distance, elevation;
        const char *option;
    };
    // The sun's color is red 255, green 255 and blue 235, with red in the lowest byte. Its type is
    // PointLight like that of the others; the distance of 1e8, beyond the limit of 10,000,000, is
    // what makes the page show Distant.
    const Case cases[] = {
        {"EyeLight", ViewCoord, 0xFFFFFF, 0, 10000, 0, "optPoint"},
        {"SideLight", ViewCoord, 0xFFFFFF, 285, 10000, 60, "optPoint"},
        {"SunLight", WorldCoord, 255 + 256 * 255 + 65536 * 235, 180, 1e8, 60, "optDistant"},
        {"BackLight", ViewCoord, 0xFFFFFF, 180, 10000, 60, "optPoint"},
    };
    // The list is not cleared between the rounds, so each later preset has the lights of the one
    // before to replace.
    for (const Case &c : cases) {
        driver.on(Dialog, [&](QWidget &w) {
            testkit::click(w, c.button);
            EXPECT_TRUE(isChecked(w, "optAmbient")) << "the ambient light is selected";
            testkit::choose(w, "LightList", "Fill");
            EXPECT_TRUE(isChecked(w, c.option)) << c.button;
            testkit::click(w, "OKButton");
        });
        EXPECT_TRUE(lighting->Show(QString()));
        ASSERT_EQ(lighting->getNLights(), 2);
        const auto ambient = lighting->getLight(1);
        EXPECT_EQ(ambient->name(), QStringLiteral("Ambient"));
        EXPECT_EQ(ambient->light_type(), Ambient);
        EXPECT_EQ(ambient->intensity(), 10);
        const Fields fill = fieldsOf(*lighting->getLight(2));
        // The time is the moment of the click and cannot be known beforehand, so it is copied from
        // the light itself. The check after the comparison covers it: both lights of a preset must
        // carry the same moment.
        const Fields expected{QStringLiteral("Fill"), PointLight, c.system, c.color, 80, c.azimuth, c.distance,
                              c.elevation, 0, fill.sunTime};
        EXPECT_EQ(fill, expected) << c.button;
        EXPECT_EQ(fill.sunTime, ambient->sun_time_date().value);
    }
}

TEST_F(LightingDialogTest, ARenameStaysAfterCancelAndANameBeingTypedIsStoredByOK)
{
    point(QStringLiteral("lamp"), 100);
    point(QStringLiteral("spot"), 100);
    driver.on(Dialog, [](QWidget &w) {
        testkit::type(w, "LightName", QStringLiteral("desk lamp"));
        // Tab moves the focus out of the box, which stores the name and renames the row. Cancel
        // ends the run with false but does not take back what was stored.
        testkit::pressKey(w, "LightName", Qt::Key_Tab);
        EXPECT_EQ(get<QListWidget>(w, "LightList").item(0)->text(), QStringLiteral("desk lamp"));
        EXPECT_EQ(get<QListWidget>(w, "LightList").currentRow(), 0) << "the renamed light stays selected";
        testkit::click(w, "CancelButton");
    });
    EXPECT_FALSE(lighting->Show(QString()));
    EXPECT_EQ(lighting->getLightName(1), QStringLiteral("desk lamp"));

    driver.on(Dialog, [](QWidget &w) {
        testkit::choose(w, "LightList", "spot");
        // No Tab follows here: the name is still being typed when OK is clicked, and it has to
        // reach the light all the same.
        testkit::type(w, "LightName", QStringLiteral("spot light"));
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    EXPECT_EQ(lighting->getLightName(2), QStringLiteral("spot light"));
}

TEST_F(LightingDialogTest, ATitleBarCloseReturnsFalseAndUnloads)
{
    // A run that returned true comes first, so a result left over from it would show up as a wrong
    // answer to the close.
    driver.on(Dialog, [](QWidget &w) {
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    driver.on(Dialog, [](QWidget &w) { testkit::closeByTitleBar(w); });
    EXPECT_FALSE(lighting->Show(QString()));
    EXPECT_FALSE(LightingDialog::instance().isLoaded());
}

TEST_F(LightingDialogTest, ReopensWhereTheUserLeftIt)
{
    QPoint left;
    driver.on(Dialog, [&](QWidget &w) {
        // Moved away from the place where it opened, so that finding it there again is no
        // accident. The position is read back from the window, which may not be exactly where it
        // was asked to go.
        w.move(w.pos() + QPoint(37, 23));
        left = w.pos();
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    // Unloading drops the form, so the position has to be remembered outside it.
    lighting->DoUnload();
    driver.on(Dialog, [&](QWidget &w) {
        EXPECT_EQ(w.pos(), left);
        testkit::click(w, "CancelButton");
    });
    EXPECT_FALSE(lighting->Show(QString()));
}

TEST_F(LightingDialogTest, DoUnloadNeverFails)
{
    // Nothing is loaded at this point, and the second call follows directly on the first.
    EXPECT_NO_THROW(lighting->DoUnload());
    EXPECT_NO_THROW(lighting->DoUnload());
    point(QStringLiteral("lamp"), 100);
    // The handler clicks no button. Unloading from inside the run is what makes Show return, and
    // it returns false as for a cancelled dialog.
    driver.on(Dialog, [this](QWidget &) { EXPECT_NO_THROW(lighting->DoUnload()); });
    EXPECT_FALSE(lighting->Show(QString())) << "unloading during the run ends it";
    EXPECT_FALSE(LightingDialog::instance().isLoaded());
    EXPECT_EQ(lighting->getNLights(), 1) << "the list lives in the Lighting object";
}

TEST_F(LightingDialogTest, HelpOpensTheLightingTopicAndShowClosesIt)
{
    // The help file has to lie in the component folder before Show is given its name.
    testkit::installComponentData({QStringLiteral("vantorel.qch")});
    driver.on(Dialog, [](QWidget &w) {
        testkit::click(w, "HelpButton");
        ASSERT_NE(helpWindow(), nullptr);
        EXPECT_EQ(shownHelpPage().fileName(), QStringLiteral("lighting.htm"));
        auto *page = helpWindow()->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->toPlainText().isEmpty());
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QStringLiteral("vantorel.qch")));
    // The help window was still open when OK was clicked, so Show must have closed it on its way
    // out.
    EXPECT_EQ(helpWindow(), nullptr);
}

// Every text of the window that is on screen fits: its control is as wide as
// the text needs and lies inside its parent.
void expectNothingCutOff(QWidget &w, const char *state)
{
    // Hidden controls are passed over because their geometry belongs to a layout that is not on
    // screen. The caller therefore brings up each layout and runs the check again.
    const auto fits = [&](QWidget *control) {
        if (!control->isVisible())
            return;
        EXPECT_GE(control->width(), control->sizeHint().width())
            << state << ": " << control->objectName().toStdString() << " in "
            << control->parentWidget()->objectName().toStdString();
        // A control's geometry is given in its parent's coordinates, so it is held against the
        // parent's own rectangle.
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << state << ": " << control->objectName().toStdString() << " reaches out of "
            << control->parentWidget()->objectName().toStdString();
    };
    for (QLabel *label : w.findChildren<QLabel *>())
        fits(label);
    for (QAbstractButton *button : w.findChildren<QAbstractButton *>())
        fits(button);
}

TEST_F(LightingDialogTest, GermanTextsFitInEveryLayout)
{
    // QFile::copy does not overwrite and returns false if the target exists, so this relies on the
    // removal at the end of the test.
    ASSERT_TRUE(QFile::copy(testkit::builtComponentFolder() + QStringLiteral("/VantorelStrings_de.qm"),
                            testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm")));
    // The string library has to be opened again to take up the German file, and the form unloaded
    // so that it is built anew with those texts.
    reopenStringLibrary();
    lighting->DoUnload();
    // One light for each layout of the page: a point in view coordinates, a point in XYZ
    // coordinates and a distant light.
    point(QStringLiteral("Lampe"), 100);
    point(QStringLiteral("Punkt"), 100, XYZCoord);
    lighting->AddLight(QStringLiteral("Sonne"), PointLight, WorldCoord, 0xFFFFFF, 80, 180, 1e8, 60, 0, Date{});
    driver.on(Dialog, [](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Beleuchtung"));
        EXPECT_EQ(textOf(w, "Label1"), QStringLiteral("Monat / Tag"));
        expectNothingCutOff(w, "point");
        testkit::choose(w, "LightList", "Punkt");
        expectNothingCutOff(w, "xyz");
        testkit::choose(w, "LightList", "Sonne");
        expectNothingCutOff(w, "distant");
        // Date{} is day 0 of the count, 30 December 1899.
        EXPECT_EQ(testkit::find<QDateEdit>(w, QStringLiteral("DateEntry"))->text(), QStringLiteral("30. Dez. 1899"))
            << "the month in German";
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    // Puts the usual texts back for the tests that follow: the form goes first, then the file, and
    // the library is opened again once the file is gone.
    lighting->DoUnload();
    QFile::remove(testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm"));
    reopenStringLibrary();
}

} // namespace
