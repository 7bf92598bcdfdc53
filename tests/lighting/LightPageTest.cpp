// The controls of one light in the lighting dialog, driven as a user drives
// them: what they show of the selected light, what the user's edits write
// into it, and that only looking at a light leaves it as it was.
#include "LightingDialogFixture.h"

#include "lighting/SunPosition.h"
#include "testkit/TestEnvironment.h"

#include <vantorel/RenderOptions.h>

#include <QDateEdit>
#include <QTimeEdit>

#include <vector>

using namespace vantorel;
using namespace vantorel::lightingtest;

namespace {

using LightPageTest = LightingDialogTest;

TEST_F(LightPageTest, APointLightIsDistantBeyondTenMillion)
{
    // Both lights are PointLight in ViewCoord and differ only in distance, so what the page shows
    // as Distant is derived from the distance and not from a stored type. The limit itself still
    // counts as Point: 10,000,000 is near, 10,000,001 is far.
    point(QStringLiteral("near"), 10'000'000);
    point(QStringLiteral("far"), 10'000'001);
    // The first light of the list is the one shown on opening, so these checks are about "near".
    driver.on(Dialog, [](QWidget &w) {
        EXPECT_TRUE(isChecked(w, "optPoint"));
        EXPECT_TRUE(isShown(w, "CoordSystemFrame"));
        EXPECT_FALSE(isShown(w, "SunPositionFrame"));
        EXPECT_FALSE(isShown(w, "Label1")) << "the date's label goes with its frame";
        testkit::choose(w, "LightList", "far");
        EXPECT_TRUE(isShown(w, "Label1"));
        EXPECT_TRUE(isChecked(w, "optDistant"));
        EXPECT_FALSE(isShown(w, "CoordSystemFrame"));
        EXPECT_FALSE(isShown(w, "DistanceFrame"));
        EXPECT_TRUE(isShown(w, "SunPositionFrame"));
        EXPECT_TRUE(isShown(w, "LightAzimuth"));
        EXPECT_FALSE(get<QWidget>(w, "LightElevation").property("PlusMinus").toBool());
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
}

TEST_F(LightPageTest, ChoosingDistantThenPointMovesTheLightAwayAndBack)
{
    // The second light's distance already puts the slider's thumb at the far
    // end: Point brings it back all the same.
    for (const double distance : {10000.0, 10'000'000.0}) {
        // Without this the second round would open on the first round's lamp, which would still be
        // light 1.
        lighting->clearLights();
        const auto light = point(QStringLiteral("lamp"), distance);
        // A direction the dials can show only clamped stays as it is.
        light->setAzimuth(400);
        light->setElevation(-100);
        driver.on(Dialog, [&](QWidget &w) {
            // Distant is a set of values written into the light: world coordinates, no diameter
            // (the fixture gave it 5) and a distance of 100,000,000, ten times the limit above
            // which a light shows as distant. Azimuth and elevation are not among them, so the 400
            // stays although the dial stops at 360.
            testkit::click(w, "optDistant");
            EXPECT_EQ(light->coord_sys(), WorldCoord);
            EXPECT_EQ(light->diameter(), 0);
            EXPECT_EQ(light->distance(), 100'000'000);
            EXPECT_EQ(dialValue(w, "LightAzimuth"), 360);
            EXPECT_EQ(light->Azimuth(), 400);
            EXPECT_EQ(light->Elevation(), -100);
            EXPECT_TRUE(isShown(w, "SunPositionFrame"));

            testkit::click(w, "optPoint");
            // The slider is logarithmic: position p stands for 0.1 * 10^(7p / 1000), so its end at
            // 1000 means 1,000,000, below the distant limit. From 10,000,000 the thumb already
            // stands at 1000, and a QSlider reports no change when it is set to the value it has;
            // the distance must be written all the same.
            EXPECT_EQ(sliderAt(w, "LightDistance"), 1000);
            EXPECT_EQ(light->distance(), 1'000'000) << "from " << distance;
            // XCoord holds the light's distance in the other coordinate systems too. Numbers in
            // the boxes carry a leading space where a minus sign would stand.
            EXPECT_EQ(boxText(w, "XCoord"), QStringLiteral(" 1000000"));
            EXPECT_TRUE(isChecked(w, "WorldCoords"));
            EXPECT_EQ(light->light_type(), PointLight);
            EXPECT_EQ(light->Azimuth(), 400);
            EXPECT_EQ(light->Elevation(), -100);
            testkit::click(w, "OKButton");
        });
        EXPECT_TRUE(lighting->Show(QString()));
    }
}

TEST_F(LightPageTest, PointOnAnAmbientLightShowsPointControlsButKeepsItsType)
{
    // The numbers after the color are intensity, azimuth, distance, elevation and diameter, in
    // that order.
    lighting->AddLight(QStringLiteral("room"), Ambient, ViewCoord, 0xFFFFFF, 10, 0, 0, 0, 0, Date{});
    point(QStringLiteral("lamp"), 100);
    driver.on(Dialog, [this](QWidget &w) {
        EXPECT_TRUE(isChecked(w, "optAmbient"));
        // On an ambient light this click changes which frames are shown and leaves the stored type
        // alone. Choosing another light and coming back fills the page from the light again, so
        // Ambient is checked once more and the point frames go.
        testkit::click(w, "optPoint");
        EXPECT_TRUE(isShown(w, "CoordSystemFrame"));
        EXPECT_TRUE(isShown(w, "DistanceFrame"));
        // The lights of a Lighting are counted from 1.
        EXPECT_EQ(lighting->getLightType(1), Ambient);
        testkit::choose(w, "LightList", "lamp");
        testkit::choose(w, "LightList", "room");
        EXPECT_TRUE(isChecked(w, "optAmbient"));
        EXPECT_FALSE(isShown(w, "CoordSystemFrame"));
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    EXPECT_EQ(lighting->getLightType(1), Ambient);
}

TEST_F(LightPageTest, XYZBoxesSetTheCoordinatesAndTextThatIsNoNumberCountsAsZero)
{
    // In XYZ coordinates the three numbers of a light change their meaning: distance holds x,
    // azimuth holds y and elevation holds z. The fixture's azimuth of 30 therefore appears in
    // YCoord.
    const auto light = point(QStringLiteral("lamp"), 3, XYZCoord);
    driver.on(Dialog, [&](QWidget &w) {
        EXPECT_TRUE(isChecked(w, "XYZCoords"));
        EXPECT_TRUE(isShown(w, "XYZFrame"));
        EXPECT_FALSE(isShown(w, "LightAzimuth"));
        EXPECT_FALSE(isShown(w, "DistanceFrame"));
        EXPECT_EQ(boxText(w, "YCoord"), QStringLiteral(" 30"));
        struct Case {
            const char *box;
            QString text;
            double (Light::*field)() const;
            double expected;
        };
        // The rows run in order on the same light. Each text that counts as zero follows a row
        // that put another number into the same field, so the 0 has to be written: "north"
        // replaces 12.5 and the empty text replaces 7.25. Blanks around a number do no harm.
        const Case cases[] = {
            {"YCoord", QStringLiteral("12.5"), &Light::Azimuth, 12.5},
            {"YCoord", QStringLiteral("north"), &Light::Azimuth, 0},
            {"XCoord", QStringLiteral("-4"), &Light::distance, -4},
            {"ZCoord", QStringLiteral(" 7.25 "), &Light::Elevation, 7.25},
            {"ZCoord", QString(), &Light::Elevation, 0},
        };
        for (const Case &c : cases) {
            testkit::type(w, c.box, c.text);
            EXPECT_EQ(((*light).*c.field)(), c.expected) << c.box << " " << c.text.toStdString();
        }
        // A text that is no number says so where it was typed.
        testkit::type(w, "YCoord", QStringLiteral("12.5"));
        // The last text typed into this box by the table was "north", so an empty tool tip here
        // also shows that a valid number takes the earlier message away.
        EXPECT_EQ(testkit::find<QLineEdit>(w, "YCoord")->toolTip(), QString());
        testkit::type(w, "YCoord", QStringLiteral("north"));
        EXPECT_EQ(testkit::find<QLineEdit>(w, "YCoord")->toolTip(),
                  QStringLiteral("This is not a number: 0 is used instead."));
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
}

TEST_F(LightPageTest, SlidersHaveTheirRangesStepsAndTicks)
{
    // No light is added: the ranges belong to the form, and the sliders can be looked up while
    // they are disabled or hidden.
    driver.on(Dialog, [](QWidget &w) {
        struct Case {
            const char *slider;
            int minimum, maximum, single, page, tick;
        };
        for (const Case &c : {Case{"LightIntensity", 1, 200, 1, 5, 10}, Case{"LightDistance", 0, 1000, 1, 100, 100},
                              Case{"LightDiameter", 0, 1000, 1, 100, 100}}) {
            const auto &slider = get<QSlider>(w, c.slider);
            EXPECT_EQ(slider.minimum(), c.minimum) << c.slider;
            EXPECT_EQ(slider.maximum(), c.maximum) << c.slider;
            EXPECT_EQ(slider.singleStep(), c.single) << c.slider;
            EXPECT_EQ(slider.pageStep(), c.page) << c.slider;
            EXPECT_EQ(slider.tickInterval(), c.tick) << c.slider;
            EXPECT_NE(slider.tickPosition(), QSlider::NoTicks) << c.slider;
        }
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
}

TEST_F(LightPageTest, SliderReadoutsAndValuesAtBothEnds)
{
    const auto light = point(QStringLiteral("lamp"), 500);
    driver.on(Dialog, [&](QWidget &w) {
        struct Case {
            const char *slider;
            const char *readout;
            QAbstractSlider::SliderAction end;
            QString text;
            double (Light::*field)() const;
            double value;
        };
        // Each row moves its thumb away from where it stood, since a slider already at the end
        // would report no change. Diameter goes to its maximum first for that reason. The distance
        // rows are the two ends of the logarithmic scale: position 0 gives 0.1 and position 1000
        // gives 0.1 * 10^7 = 1,000,000. The maximum has to stay the last distance row, because the
        // XCoord check after the loop reads what it left.
        const Case cases[] = {
            {"LightIntensity", "IntensityReadout", QAbstractSlider::SliderToMinimum, QStringLiteral("1"),
             &Light::intensity, 1},
            {"LightIntensity", "IntensityReadout", QAbstractSlider::SliderToMaximum, QStringLiteral("200"),
             &Light::intensity, 200},
            {"LightDistance", "DistanceReadout", QAbstractSlider::SliderToMinimum, QStringLiteral(" .1"),
             &Light::distance, 0.1},
            {"LightDistance", "DistanceReadout", QAbstractSlider::SliderToMaximum, QStringLiteral(" 1000000"),
             &Light::distance, 1'000'000},
            {"LightDiameter", "DiameterReadout", QAbstractSlider::SliderToMaximum, QStringLiteral(" 1000"),
             &Light::diameter, 1000},
            {"LightDiameter", "DiameterReadout", QAbstractSlider::SliderToMinimum, QStringLiteral(" 0"),
             &Light::diameter, 0},
        };
        for (const Case &c : cases) {
            dragTo(w, c.slider, c.end);
            EXPECT_EQ(textOf(w, c.readout), c.text) << c.slider;
            // The comparison allows for rounding in the last bits, as a distance is computed from
            // the thumb's position.
            EXPECT_DOUBLE_EQ(((*light).*c.field)(), c.value) << c.slider;
        }
        EXPECT_EQ(boxText(w, "XCoord"), QStringLiteral(" 1000000")) << "the last distance, as the readout says it";
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
}

TEST_F(LightPageTest, TheUsersEditsOfDirectionColorAndSunTimeReachTheLight)
{
    const auto lamp = point(QStringLiteral("lamp"), 500);
    // At 1e8 this light shows as distant, which brings up the frame with the date and time boxes.
    // Its date is a count of days with the time of day as the fraction, so 45000.5 is a noon.
    const auto sun = lighting->AddLight(QStringLiteral("sun"), PointLight, WorldCoord, 0xFFFFFF, 80, 180, 1e8, 45, 0,
                                        Date{45000.5});
    driver.on(Dialog, [&](QWidget &w) {
        testkit::type(w, "AzimuthReadout", QStringLiteral("123.5"));
        EXPECT_EQ(lamp->Azimuth(), 123.5);
        testkit::type(w, "ElevationReadout", QStringLiteral("-12"));
        EXPECT_EQ(lamp->Elevation(), -12);
        testkit::click(w, "XYZCoords");
        EXPECT_EQ(lamp->coord_sys(), XYZCoord);
        testkit::click(w, "ViewCoords");
        EXPECT_EQ(lamp->coord_sys(), ViewCoord);

        testkit::choose(w, "LightList", "sun");
        get<QDateEdit>(w, "DateEntry").setDate(QDate(2024, 6, 21));
        get<QTimeEdit>(w, "TimeEntry").setTime(QTime(9, 30));
        // 21 June 2024 is day 45464 counted from 30 December 1899, and 9:30 is 9.5 / 24 = 0.3958
        // of a day. Setting the time must keep the day set just before it.
        EXPECT_EQ(sun->sun_time_date().value, 45464 + 9.5 / 24);
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));

    // The color dialog opens on top of the lighting dialog, so the run takes three steps: the
    // first leaves the lighting dialog open, the second answers the color dialog, the third closes
    // the lighting dialog. The lamp is the first light and so the one selected on opening.
    driver.on(Dialog, [](QWidget &w) { testkit::click(w, "LightColor"); })
        .on(QStringLiteral("QColorDialog"), [](QWidget &w) { testkit::chooseColor(w, QColor(10, 20, 30)); })
        .on(Dialog, [](QWidget &w) { testkit::click(w, "OKButton"); });
    EXPECT_TRUE(lighting->Show(QString()));
    // A color has red in its lowest byte, then green, then blue: 10 + 5120 + 1966080 = 1971210.
    EXPECT_EQ(lamp->light_color(), 10 + 256 * 20 + 65536 * 30);
}

TEST_F(LightPageTest, LookingAtLightsLeavesEveryFieldAsItWas)
{
    // Values that the controls can only show clamped, rounded or quantised.
    lighting->AddLight(QStringLiteral("view"), PointLight, ViewCoord, 0x102030, 250, 400, 10000, -100, 3.3,
                       Date{45000.123456789});
    // An intensity of 0.5 lies below the slider's minimum of 1, and the coordinates have more
    // decimals than a whole slider step can hold. The date is negative, before day 0.
    lighting->AddLight(QStringLiteral("xyz"), PointLight, XYZCoord, 0x405060, 0.5, 5.678, 1.234, -9.1011, 0.7,
                       Date{-2.75});
    // Distant by its distance of 5e7, with an azimuth below 0 and an elevation above 90.
    lighting->AddLight(QStringLiteral("distant"), PointLight, WorldCoord, 0x708090, 80, -20, 5e7, 95, 2,
                       Date{45000.987654321});
    // Distant by its distance but not in world coordinates. Clicking Distant would write
    // WorldCoord and 100,000,000 into it, so showing it must not act like that click. The date is
    // in the last day of the year 9999, at 23:59:51.36.
    lighting->AddLight(QStringLiteral("far view"), PointLight, ViewCoord, 0xFFFFFF, 80, 10, 2e7, 10, 0,
                       Date{2958465.9999});
    lighting->AddLight(QStringLiteral("room"), Ambient, XYZCoord, 0xFFFFFF, 10, 7, 8, 9, 1, Date{2.5});
    // The coordinate system is a number cast to the type, to see that the light keeps it when the
    // page has shown it.
    lighting->AddLight(QStringLiteral("odd system"), PointLight, static_cast<LightCoordinateSystem>(7), 0, 80, 10, 50,
                       10, 0, Date{3.5});
    // Taken before the dialog opens, so that a change made by merely opening it is caught as well.
    // Lights count from 1, the vector from 0.
    std::vector<Fields> before;
    for (int32_t i = 1; i <= lighting->getNLights(); ++i)
        before.push_back(fieldsOf(*lighting->getLight(i)));

    driver.on(Dialog, [](QWidget &w) {
        // The light "view" is the first and so the one shown: 400 appears as 360, -100 as -90 and
        // the intensity 250 as 200.
        EXPECT_EQ(dialValue(w, "LightAzimuth"), 360) << "shown clamped";
        EXPECT_EQ(dialValue(w, "LightElevation"), -90);
        EXPECT_EQ(sliderAt(w, "LightIntensity"), 200);
        for (const char *name : {"xyz", "distant", "far view", "room", "odd system", "view", "distant"})
            testkit::choose(w, "LightList", name);
        // Ambient and back to Point only shows the light again.
        for (const char *name : {"view", "xyz", "odd system"}) {
            // These three are point lights within the distant limit. The lights beyond it are left
            // out because Point moves such a light to 1,000,000, and the ambient one because its
            // type would hide the point controls again.
            testkit::choose(w, "LightList", name);
            testkit::click(w, "optAmbient");
            testkit::click(w, "optPoint");
        }
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    // The run for single lights, with its Distant option disabled, must leave the fields alone
    // too, and so must Cancel.
    driver.on(Dialog, [](QWidget &w) { testkit::click(w, "CancelButton"); });
    EXPECT_FALSE(lighting->ShowLight(QString()));

    for (int32_t i = 1; i <= lighting->getNLights(); ++i)
        EXPECT_EQ(fieldsOf(*lighting->getLight(i)), before[static_cast<std::size_t>(i - 1)]);
}

TEST_F(LightPageTest, CalculateTakesTheSiteOfTheRenderSettings)
{
    // The object is not handed to the dialog. The site is shared between the render settings and
    // the lighting dialog, which is what both halves rely on: values set here reach the
    // calculation, and values typed in the dialog come back out here.
    auto settings = std::make_shared<RenderOptions>();
    settings->setlatitude(40);
    settings->setlongitude(-75);
    settings->setTimeZone(-5);
    driver.on(Dialog, [](QWidget &w) {
        // The preset replaces the list with Ambient and Fill, gives both the moment of the click
        // and selects Ambient. Fill has to be chosen before the position is calculated, because
        // the calculation goes to the selected light.
        testkit::click(w, "SunLight");
        testkit::choose(w, "LightList", "Fill");
        testkit::click(w, "CalcPosition");
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    const auto fill = lighting->getLight(2);
    double azimuth = 0, elevation = 0;
    // The expected angles come from the time stored in the light and not from the clock, so the
    // comparison can be exact whenever it runs.
    sunPosition(40, -75, -5, fill->sun_time_date(), azimuth, elevation);
    EXPECT_EQ(fill->Azimuth(), azimuth) << "for the moment the preset was pressed";
    EXPECT_EQ(fill->Elevation(), elevation);

    // Midnight on the site typed on the Site page: the sun is below the
    // horizon, and the light follows it there.
    driver.on(Dialog, [](QWidget &w) {
        testkit::choose(w, "LightList", "Fill");
        get<QDateEdit>(w, "DateEntry").setDate(QDate(2000, 6, 21));
        get<QTimeEdit>(w, "TimeEntry").setTime(QTime(0, 0));
        testkit::click(w, "EditSite");
    })
        .on(QStringLiteral("RenderOptionsDialog"), [](QWidget &w) {
            testkit::type(w, "LatitudeEntry", QStringLiteral("40"));
            testkit::type(w, "LongitudeEntry", QStringLiteral("-75"));
            testkit::click(w, "OKButton");
        })
        .on(Dialog, [](QWidget &w) {
            testkit::click(w, "CalcPosition");
            // At midnight the sun stands lowest, at latitude + declination - 90 degrees: 40 +
            // 23.44 - 90 = -26.56.
            EXPECT_EQ(boxText(w, "ElevationReadout"), QStringLiteral("-26.56"));
            testkit::click(w, "OKButton");
        });
    // This runs before the handlers above, which wait for Show. With latitude 0 in the settings,
    // the expected angles come out only if the 40 typed on the Site page is what the calculation
    // uses.
    settings->setlatitude(0);
    EXPECT_TRUE(lighting->Show(QString()));
    // Longitude -75 is the meridian of time zone -5 (5 * 15 degrees), so clock midnight is nearly
    // solar midnight and the sun stands almost due north. It falls short of 360 by under half a
    // degree because in late June the sun runs some two minutes behind the clock.
    EXPECT_NEAR(fill->Azimuth(), 359.5466, 0.00005);
    EXPECT_NEAR(fill->Elevation(), -26.5598, 0.00005);
    EXPECT_EQ(settings->latitude(), 40) << "the site stays in the render settings";
}

TEST_F(LightPageTest, ShowLightOffersNoDistantNoDiameterAndNoSunCalculatorForOneRun)
{
    // One light beyond the distant limit and one within it, since the frames that ShowLight leaves
    // out differ between the two.
    lighting->AddLight(QStringLiteral("sun"), PointLight, WorldCoord, 0xFFFFFF, 80, 180, 1e8, 60, 0, Date{45000.5});
    point(QStringLiteral("lamp"), 100);
    driver.on(Dialog, [](QWidget &w) {
        EXPECT_TRUE(isChecked(w, "optDistant")) << "a distant light still shows as such";
        EXPECT_FALSE(isEnabled(w, "optDistant"));
        EXPECT_FALSE(isShown(w, "SunPositionFrame"));
        testkit::choose(w, "LightList", "lamp");
        EXPECT_FALSE(isEnabled(w, "optDistant"));
        EXPECT_FALSE(isShown(w, "DiameterFrame"));
        EXPECT_TRUE(isShown(w, "DistanceFrame"));
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->ShowLight(QString()));

    // The form is not unloaded between the two runs, so this one shows that Show brings back what
    // ShowLight disabled and hid.
    driver.on(Dialog, [](QWidget &w) {
        EXPECT_TRUE(isEnabled(w, "optDistant"));
        EXPECT_TRUE(isShown(w, "SunPositionFrame"));
        testkit::choose(w, "LightList", "lamp");
        EXPECT_TRUE(isShown(w, "DiameterFrame"));
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
}

} // namespace
