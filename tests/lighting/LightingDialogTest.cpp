// The lighting dialog driven as a user drives it, over a host's light list.
#include "frame/Help.h"
#include "frame/strings/Strings.h"
#include "lighting/LightingDialog.h"
#include "lighting/SunPosition.h"
#include "testkit/ModalDriver.h"
#include "testkit/TestEnvironment.h"

#include <vantorel/Lighting.h>
#include <vantorel/RenderOptions.h>

#include <QAbstractButton>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTextBrowser>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantorel;

namespace {

const QString Dialog = QStringLiteral("LightingDialog");

template <class T = QWidget>
T &get(QWidget &window, const char *name)
{
    T *control = testkit::find<T>(window, QString::fromLatin1(name));
    if (!control)
        throw std::logic_error(name);
    return *control;
}

bool isChecked(QWidget &w, const char *option) { return get<QRadioButton>(w, option).isChecked(); }
bool isShown(QWidget &w, const char *name) { return get(w, name).isVisible(); }
bool isEnabled(QWidget &w, const char *name) { return get(w, name).isEnabled(); }
QString textOf(QWidget &w, const char *name) { return get<QLabel>(w, name).text(); }
QString boxText(QWidget &w, const char *name) { return get<QLineEdit>(w, name).text(); }
int sliderAt(QWidget &w, const char *name) { return get<QSlider>(w, name).value(); }
double dialValue(QWidget &w, const char *name) { return get(w, name).property("Value").toDouble(); }

// A drag of the slider's thumb to an end, released there.
void dragTo(QWidget &w, const char *slider, QAbstractSlider::SliderAction end)
{
    get<QSlider>(w, slider).triggerAction(end);
}

// The ten fields of a light, compared exactly (NaN never occurs in these
// fixtures).
struct Fields {
    QString name;
    LightType type;
    LightCoordinateSystem system;
    int32_t color;
    double intensity, azimuth, distance, elevation, diameter, sunTime;
    bool operator==(const Fields &) const = default;
};

Fields fieldsOf(const Light &l)
{
    return {l.name(),      l.light_type(), l.coord_sys(), l.light_color(), l.intensity(),
            l.Azimuth(),   l.distance(),   l.Elevation(), l.diameter(),    l.sun_time_date().value};
}

void PrintTo(const Fields &f, std::ostream *os)
{
    *os << f.name.toStdString() << " type " << f.type << " sys " << f.system << " color " << f.color << " intensity "
        << f.intensity << " azimuth " << f.azimuth << " distance " << f.distance << " elevation " << f.elevation
        << " diameter " << f.diameter << " sun " << f.sunTime;
}

class LightingDialogTest : public ::testing::Test {
protected:
    void SetUp() override { lighting->DoUnload(); }
    void TearDown() override { lighting->DoUnload(); }

    std::shared_ptr<Light> point(const QString &name, double distance, LightCoordinateSystem system = ViewCoord)
    {
        return lighting->AddLight(name, PointLight, system, 0xFFFFFF, 80, 30, distance, 20, 5, Date{45000.5});
    }

    std::shared_ptr<Lighting> lighting = std::make_shared<Lighting>();
    testkit::ModalDriver driver;
};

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
        testkit::click(w, "AddLight");
        auto &list = get<QListWidget>(w, "LightList");
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.currentRow(), 0);
        EXPECT_EQ(boxText(w, "LightName"), QStringLiteral("New Light"));
        EXPECT_TRUE(isChecked(w, "optPoint"));
        EXPECT_TRUE(isChecked(w, "ViewCoords"));
        EXPECT_EQ(sliderAt(w, "LightDistance"), 714);
        EXPECT_EQ(textOf(w, "DistanceReadout"), QStringLiteral(" 9954"));
        EXPECT_EQ(boxText(w, "XCoord"), QStringLiteral(" 10000"));
        EXPECT_TRUE(isShown(w, "DiameterFrame"));
        EXPECT_TRUE(isEnabled(w, "LightName"));

        testkit::click(w, "DeleteLight");
        EXPECT_EQ(list.count(), 0);
        EXPECT_FALSE(isEnabled(w, "LightName"));
        EXPECT_FALSE(isShown(w, "LightAzimuth"));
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
    EXPECT_GT(light->sun_time_date().value, 40000) << "the moment it was added";
}

TEST_F(LightingDialogTest, APointLightIsDistantBeyondTenMillion)
{
    point(QStringLiteral("near"), 10'000'000);
    point(QStringLiteral("far"), 10'000'001);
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

TEST_F(LightingDialogTest, TheControlsShowTheSelectedLightAndNoneWhenNothingIsSelected)
{
    point(QStringLiteral("lamp"), 100);
    point(QStringLiteral("spot"), 200);
    driver.on(Dialog, [](QWidget &w) {
        auto &list = get<QListWidget>(w, "LightList");
        list.item(1)->setSelected(true);
        EXPECT_EQ(boxText(w, "LightName"), QStringLiteral("spot"));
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

TEST_F(LightingDialogTest, ChoosingDistantThenPointMovesTheLightAwayAndBack)
{
    // The second light's distance already puts the slider's thumb at the far
    // end: Point brings it back all the same.
    for (const double distance : {10000.0, 10'000'000.0}) {
        lighting->clearLights();
        const auto light = point(QStringLiteral("lamp"), distance);
        // A direction the dials can show only clamped stays as it is.
        light->setAzimuth(400);
        light->setElevation(-100);
        driver.on(Dialog, [&](QWidget &w) {
            testkit::click(w, "optDistant");
            EXPECT_EQ(light->coord_sys(), WorldCoord);
            EXPECT_EQ(light->diameter(), 0);
            EXPECT_EQ(light->distance(), 100'000'000);
            EXPECT_EQ(dialValue(w, "LightAzimuth"), 360);
            EXPECT_EQ(light->Azimuth(), 400);
            EXPECT_EQ(light->Elevation(), -100);
            EXPECT_TRUE(isShown(w, "SunPositionFrame"));

            testkit::click(w, "optPoint");
            EXPECT_EQ(sliderAt(w, "LightDistance"), 1000);
            EXPECT_EQ(light->distance(), 1'000'000) << "from " << distance;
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

TEST_F(LightingDialogTest, PointOnAnAmbientLightShowsPointControlsButKeepsItsType)
{
    lighting->AddLight(QStringLiteral("room"), Ambient, ViewCoord, 0xFFFFFF, 10, 0, 0, 0, 0, Date{});
    point(QStringLiteral("lamp"), 100);
    driver.on(Dialog, [this](QWidget &w) {
        EXPECT_TRUE(isChecked(w, "optAmbient"));
        testkit::click(w, "optPoint");
        EXPECT_TRUE(isShown(w, "CoordSystemFrame"));
        EXPECT_TRUE(isShown(w, "DistanceFrame"));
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

TEST_F(LightingDialogTest, XYZBoxesSetTheCoordinatesAndTextThatIsNoNumberCountsAsZero)
{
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
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
}

TEST_F(LightingDialogTest, SlidersHaveTheirRangesStepsAndTicks)
{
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

TEST_F(LightingDialogTest, SliderReadoutsAndValuesAtBothEnds)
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
            EXPECT_DOUBLE_EQ(((*light).*c.field)(), c.value) << c.slider;
        }
        EXPECT_EQ(boxText(w, "XCoord"), QStringLiteral(" 1000000")) << "the last distance, as the readout says it";
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
}

TEST_F(LightingDialogTest, TheUsersEditsOfDirectionColorAndSunTimeReachTheLight)
{
    const auto lamp = point(QStringLiteral("lamp"), 500);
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
        EXPECT_EQ(sun->sun_time_date().value, 45464 + 9.5 / 24);
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));

    driver.on(Dialog, [](QWidget &w) { testkit::click(w, "LightColor"); })
        .on(QStringLiteral("QColorDialog"), [](QWidget &w) { testkit::chooseColor(w, QColor(10, 20, 30)); })
        .on(Dialog, [](QWidget &w) { testkit::click(w, "OKButton"); });
    EXPECT_TRUE(lighting->Show(QString()));
    EXPECT_EQ(lamp->light_color(), 10 + 256 * 20 + 65536 * 30);
}

TEST_F(LightingDialogTest, LookingAtLightsLeavesEveryFieldAsItWas)
{
    // Values that the controls can only show clamped, rounded or quantised.
    lighting->AddLight(QStringLiteral("view"), PointLight, ViewCoord, 0x102030, 250, 400, 10000, -100, 3.3,
                       Date{45000.123456789});
    lighting->AddLight(QStringLiteral("xyz"), PointLight, XYZCoord, 0x405060, 0.5, 5.678, 1.234, -9.1011, 0.7,
                       Date{-2.75});
    lighting->AddLight(QStringLiteral("distant"), PointLight, WorldCoord, 0x708090, 80, -20, 5e7, 95, 2,
                       Date{45000.987654321});
    lighting->AddLight(QStringLiteral("far view"), PointLight, ViewCoord, 0xFFFFFF, 80, 10, 2e7, 10, 0, Date{1e9});
    lighting->AddLight(QStringLiteral("room"), Ambient, XYZCoord, 0xFFFFFF, 10, 7, 8, 9, 1, Date{2.5});
    lighting->AddLight(QStringLiteral("odd system"), PointLight, static_cast<LightCoordinateSystem>(7), 0, 80, 10, 50,
                       10, 0, Date{3.5});
    std::vector<Fields> before;
    for (int32_t i = 1; i <= lighting->getNLights(); ++i)
        before.push_back(fieldsOf(*lighting->getLight(i)));

    driver.on(Dialog, [](QWidget &w) {
        EXPECT_EQ(dialValue(w, "LightAzimuth"), 360) << "shown clamped";
        EXPECT_EQ(dialValue(w, "LightElevation"), -90);
        EXPECT_EQ(sliderAt(w, "LightIntensity"), 200);
        for (const char *name : {"xyz", "distant", "far view", "room", "odd system", "view", "distant"})
            testkit::choose(w, "LightList", name);
        // Ambient and back to Point only shows the light again.
        for (const char *name : {"view", "xyz", "odd system"}) {
            testkit::choose(w, "LightList", name);
            testkit::click(w, "optAmbient");
            testkit::click(w, "optPoint");
        }
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    driver.on(Dialog, [](QWidget &w) { testkit::click(w, "CancelButton"); });
    EXPECT_FALSE(lighting->ShowLight(QString()));

    for (int32_t i = 1; i <= lighting->getNLights(); ++i)
        EXPECT_EQ(fieldsOf(*lighting->getLight(i)), before[static_cast<std::size_t>(i - 1)]);
}

TEST_F(LightingDialogTest, PresetsReplaceTheListWithAnAmbientAndAFillLight)
{
    point(QStringLiteral("old"), 100);
    struct Case {
        const char *button;
        LightCoordinateSystem system;
        int32_t color;
        double azimuth, distance, elevation;
        const char *option;
    };
    const Case cases[] = {
        {"EyeLight", ViewCoord, 0xFFFFFF, 0, 10000, 0, "optPoint"},
        {"SideLight", ViewCoord, 0xFFFFFF, 285, 10000, 60, "optPoint"},
        {"SunLight", WorldCoord, 255 + 256 * 255 + 65536 * 235, 180, 1e8, 60, "optDistant"},
        {"BackLight", ViewCoord, 0xFFFFFF, 180, 10000, 60, "optPoint"},
    };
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
        const Fields expected{QStringLiteral("Fill"), PointLight, c.system, c.color, 80, c.azimuth, c.distance,
                              c.elevation, 0, fill.sunTime};
        EXPECT_EQ(fill, expected) << c.button;
        EXPECT_EQ(fill.sunTime, ambient->sun_time_date().value);
    }
}

TEST_F(LightingDialogTest, CalculateTakesTheSiteOfTheRenderSettings)
{
    auto settings = std::make_shared<RenderOptions>();
    settings->setlatitude(40);
    settings->setlongitude(-75);
    settings->setTimeZone(-5);
    driver.on(Dialog, [](QWidget &w) {
        testkit::click(w, "SunLight");
        testkit::choose(w, "LightList", "Fill");
        testkit::click(w, "CalcPosition");
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    const auto fill = lighting->getLight(2);
    double azimuth = 0, elevation = 0;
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
            EXPECT_EQ(boxText(w, "ElevationReadout"), QStringLiteral("-26.56"));
            testkit::click(w, "OKButton");
        });
    settings->setlatitude(0);
    EXPECT_TRUE(lighting->Show(QString()));
    EXPECT_NEAR(fill->Azimuth(), 359.5466, 0.00005);
    EXPECT_NEAR(fill->Elevation(), -26.5598, 0.00005);
    EXPECT_EQ(settings->latitude(), 40) << "the site stays in the render settings";
}

TEST_F(LightingDialogTest, ShowLightOffersNoDistantNoDiameterAndNoSunCalculatorForOneRun)
{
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

    driver.on(Dialog, [](QWidget &w) {
        EXPECT_TRUE(isEnabled(w, "optDistant"));
        EXPECT_TRUE(isShown(w, "SunPositionFrame"));
        testkit::choose(w, "LightList", "lamp");
        EXPECT_TRUE(isShown(w, "DiameterFrame"));
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
}

TEST_F(LightingDialogTest, ARenameStaysAfterCancelAndANameBeingTypedIsStoredByOK)
{
    point(QStringLiteral("lamp"), 100);
    point(QStringLiteral("spot"), 100);
    driver.on(Dialog, [](QWidget &w) {
        testkit::type(w, "LightName", QStringLiteral("desk lamp"));
        testkit::pressKey(w, "LightName", Qt::Key_Tab);
        EXPECT_EQ(get<QListWidget>(w, "LightList").item(0)->text(), QStringLiteral("desk lamp"));
        EXPECT_EQ(get<QListWidget>(w, "LightList").currentRow(), 0) << "the renamed light stays selected";
        testkit::click(w, "CancelButton");
    });
    EXPECT_FALSE(lighting->Show(QString()));
    EXPECT_EQ(lighting->getLightName(1), QStringLiteral("desk lamp"));

    driver.on(Dialog, [](QWidget &w) {
        testkit::choose(w, "LightList", "spot");
        testkit::type(w, "LightName", QStringLiteral("spot light"));
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    EXPECT_EQ(lighting->getLightName(2), QStringLiteral("spot light"));
}

TEST_F(LightingDialogTest, ATitleBarCloseReturnsFalseAndUnloads)
{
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
        w.move(w.pos() + QPoint(37, 23));
        left = w.pos();
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    lighting->DoUnload();
    driver.on(Dialog, [&](QWidget &w) {
        EXPECT_EQ(w.pos(), left);
        testkit::click(w, "CancelButton");
    });
    EXPECT_FALSE(lighting->Show(QString()));
}

TEST_F(LightingDialogTest, DoUnloadNeverFails)
{
    EXPECT_NO_THROW(lighting->DoUnload());
    EXPECT_NO_THROW(lighting->DoUnload());
    point(QStringLiteral("lamp"), 100);
    driver.on(Dialog, [this](QWidget &) { EXPECT_NO_THROW(lighting->DoUnload()); });
    EXPECT_FALSE(lighting->Show(QString())) << "unloading during the run ends it";
    EXPECT_FALSE(LightingDialog::instance().isLoaded());
    EXPECT_EQ(lighting->getNLights(), 1) << "the list lives in the Lighting object";
}

TEST_F(LightingDialogTest, HelpOpensTheLightingTopicAndShowClosesIt)
{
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
    EXPECT_EQ(helpWindow(), nullptr);
}

// Every text of the window that is on screen fits: its control is as wide as
// the text needs and lies inside its parent.
void expectNothingCutOff(QWidget &w, const char *state)
{
    const auto fits = [&](QWidget *control) {
        if (!control->isVisible())
            return;
        EXPECT_GE(control->width(), control->sizeHint().width())
            << state << ": " << control->objectName().toStdString() << " in "
            << control->parentWidget()->objectName().toStdString();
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
    ASSERT_TRUE(QFile::copy(testkit::builtComponentFolder() + QStringLiteral("/VantorelStrings_de.qm"),
                            testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm")));
    reopenStringLibrary();
    lighting->DoUnload();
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
        EXPECT_EQ(testkit::find<QDateEdit>(w, QStringLiteral("DateEntry"))->text(), QStringLiteral("30. Dez. 1899"))
            << "the month in German";
        testkit::click(w, "OKButton");
    });
    EXPECT_TRUE(lighting->Show(QString()));
    lighting->DoUnload();
    QFile::remove(testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm"));
    reopenStringLibrary();
}

} // namespace

