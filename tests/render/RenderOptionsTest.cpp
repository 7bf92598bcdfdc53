// The render settings driven as a host drives them: properties written and
// read through RenderOptions, the dialog run through the modal driver.
#include "frame/Help.h"
#include "frame/LastImageDirectory.h"
#include "frame/Twips.h"
#include "frame/strings/Strings.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "assignment/MaterialsPropertiesForm.h"
#include "render/RenderOptionsDialog.h"
#include "testkit/AutomationErrors.h"
#include "testkit/CApi.h"
#include "frame/NumberText.h"
#include "testkit/ModalDriver.h"
#include "testkit/TestEnvironment.h"
#include "testkit/TextFit.h"

#include <vantorel/RenderOptions.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>

namespace {

using vantorel::RenderOptions;
using namespace vantorel;

// The name under which the tests register their actions for the settings dialog with the modal
// driver.
const QString Dialog = QStringLiteral("RenderOptionsDialog");

// A few cities, one of them in a zone the time-zone list does not hold.
void writeCities()
{
    // Replaces the component's city file. Four decimals in the first two cities let the tests see
    // the rounding to two: 40.7142 becomes 40.71, -74.0064 becomes -74.01 and -34.9167 becomes
    // -34.92.
    QFile file(testkit::componentFolder() + QStringLiteral("/Cities.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\"New York, United States\", 40.7142, -74.0064, -5\r\n"
               "\"Adelaide, Australia\", -34.9167, 138.5833, 9.5\r\n"
               "\"Kiritimati, Kiribati\", 1.87, -157.43, 14\r\n");
}

// Makes an action that clicks one button. It runs later, when the dialog is up, so the name is
// captured as a copy.
testkit::ModalDriver::Action press(const char *button)
{
    return [name = QString::fromLatin1(button)](QWidget &w) { testkit::click(w, name); };
}

// RenderOptions objects all work on the one dialog behind RenderOptionsDialog::instance(), so
// values set by one test would reach the next. The fixture therefore unloads the dialog before and
// after each test. Actions are registered with the driver before the Show call they serve, because
// Show returns only when the dialog has closed.
class RenderSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cities are written before the unload, so that the form loaded next finds these three
        // in its list.
        writeCities();
        options->DoUnload();
    }
    void TearDown() override { options->DoUnload(); }

    // Gives direct access to the controls, for checking what a property did to them or for putting
    // in text that no setter would write.
    RenderOptionsForm &form() { return RenderOptionsDialog::instance().form(); }

    std::shared_ptr<RenderOptions> options = std::make_shared<RenderOptions>();
    testkit::ModalDriver driver;
};

TEST_F(RenderSettings, StartsFromTheLoadTimeValuesAndReturnsToThemAfterDoUnload)
{
    // Used twice: for the freshly loaded dialog and again after the unload, which must lead back
    // to exactly these values.
    const auto expectDefaults = [this] {
        EXPECT_EQ(options->RenderingQuality(), QStringLiteral("Very High Quality"));
        EXPECT_EQ(options->AntialiasingSamples(), 0);
        EXPECT_EQ(options->RayDepth(), 1);
        EXPECT_EQ(options->ShadowTestingThreshold(), 0.0);
        EXPECT_EQ(options->SurfaceSmoothing(), 0);
        EXPECT_EQ(options->DoubleSided(), 0);
        EXPECT_EQ(options->ShowFloor(), 0);
        // The slider stands at 20, and 20 steps make one unit: 20 / 20 = 1.0.
        EXPECT_EQ(options->FloorSize(), 1.0);
        EXPECT_EQ(options->ImageWidth(), 1024);
        EXPECT_EQ(options->ImageHeight(), 1024);
        EXPECT_EQ(options->LightSamples(), 4);
        EXPECT_EQ(options->latitude(), 0.0);
        EXPECT_EQ(options->longitude(), 0.0);
        EXPECT_EQ(options->TimeZone(), 0.0);
        EXPECT_EQ(options->cityName(), QString());
        EXPECT_EQ(options->orientation(), 0.0);
    };
    expectDefaults();

    auto another = std::make_shared<RenderOptions>(); // the same dialog: nothing reloads
    // Each value differs from its default, so a property that ignored the write would be noticed
    // below.
    options->setRenderingQuality(QStringLiteral("Low Quality"));
    options->setAntialiasingSamples(9);
    options->setRayDepth(5);
    options->setShadowTestingThreshold(0.3);
    options->setSurfaceSmoothing(1);
    options->setDoubleSided(2);
    options->setShowFloor(1);
    options->setFloorSize(2.5);
    options->setImageWidth(640);
    options->setImageHeight(-3); // no range is enforced
    options->setLightSamples(100);
    options->setlatitude(-33.87);
    options->setlongitude(151.21);
    options->setTimeZone(10);
    options->setorientation(45.5);
    // Written through one object and read through the other: the values live in the shared dialog
    // and not in the RenderOptions object.
    EXPECT_EQ(another->RenderingQuality(), QStringLiteral("Low Quality"));
    EXPECT_EQ(another->AntialiasingSamples(), 9);
    EXPECT_EQ(another->RayDepth(), 5);
    EXPECT_DOUBLE_EQ(another->ShadowTestingThreshold(), 0.3);
    EXPECT_EQ(another->SurfaceSmoothing(), 1);
    EXPECT_EQ(another->DoubleSided(), 2);
    // The property value 2 is the grayed state of the check box.
    EXPECT_EQ(form().doubleSided().checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(another->ShowFloor(), 1);
    EXPECT_DOUBLE_EQ(another->FloorSize(), 2.5);
    EXPECT_EQ(another->ImageWidth(), 640);
    EXPECT_EQ(another->ImageHeight(), -3);
    EXPECT_EQ(another->LightSamples(), 100);
    EXPECT_DOUBLE_EQ(another->latitude(), -33.87);
    EXPECT_DOUBLE_EQ(another->longitude(), 151.21);
    EXPECT_EQ(another->TimeZone(), 10.0);
    EXPECT_EQ(another->orientation(), 45.5);

    // Unloading through the second object resets what the first one reads.
    another->DoUnload();
    expectDefaults();
}

TEST_F(RenderSettings, ConvertsBetweenControlsAndValuesAsTheHostExpects)
{
    // The number of samples is spread over two controls: a count above 0 checks the box and
    // enables the entry. Writing 0 unchecks it, disables the entry and empties it, and an
    // unchecked box reads as 0.
    options->setAntialiasingSamples(16);
    EXPECT_EQ(options->AntialiasingSamples(), 16);
    EXPECT_EQ(form().enableAA().checkState(), Qt::Checked);
    EXPECT_TRUE(form().aaSamples().isEnabled());
    EXPECT_EQ(form().aaSamples().text(), QStringLiteral("16"));
    options->setAntialiasingSamples(0);
    EXPECT_EQ(options->AntialiasingSamples(), 0);
    EXPECT_EQ(form().enableAA().checkState(), Qt::Unchecked);
    EXPECT_FALSE(form().aaSamples().isEnabled());
    EXPECT_EQ(form().aaSamples().text(), QString());

    // The text in the box is the stored value, so the rounding to two decimals is permanent:
    // 40.7128 reads back as 40.71.
    options->setlatitude(40.7128);
    // A positive number keeps a blank where the minus sign would stand, and a fraction below 1 has
    // no leading zero: " 40.71" but "-.5".
    EXPECT_EQ(form().latitudeEntry().text(), QStringLiteral(" 40.71"));
    EXPECT_DOUBLE_EQ(options->latitude(), 40.71);
    options->setlongitude(-0.5);
    EXPECT_EQ(form().longitudeEntry().text(), QStringLiteral("-.5"));

    // The slider holds whole steps of 0.05: 1.26 * 20 = 25.2 becomes 25, which reads back as 25 /
    // 20 = 1.25.
    options->setFloorSize(1.26);
    EXPECT_EQ(form().floorSize().value(), 25);
    EXPECT_DOUBLE_EQ(options->FloorSize(), 1.25);
    // Here a step is 0.01: 0.125 * 100 = 12.5 becomes 12, which reads back as 0.12.
    options->setShadowTestingThreshold(0.125);
    EXPECT_EQ(form().shadowTestingThreshold().value(), 12) << "12.5 rounds to the even 12";
    EXPECT_DOUBLE_EQ(options->ShadowTestingThreshold(), 0.12);

    // The first call selects. The second differs in case and the third is unknown, so both leave
    // the selection alone and raise nothing.
    options->setRenderingQuality(QStringLiteral("High Quality"));
    options->setRenderingQuality(QStringLiteral("medium quality"));
    options->setRenderingQuality(QStringLiteral("Ultra"));
    EXPECT_EQ(options->RenderingQuality(), QStringLiteral("High Quality")) << "only the exact English names count";

    // Put straight into the box, as a user could type it. Reading then gives a fallback instead of
    // an error, and the tooltip names the number used; it is 1 for the ray depth but 0 for the
    // samples.
    form().rayDepth().setText(QStringLiteral("deep"));
    EXPECT_EQ(options->RayDepth(), 1) << "a box without a number reads as the fallback";
    EXPECT_EQ(form().rayDepth().toolTip(), QStringLiteral("This is not a number: 1 is used instead."));
    form().aaSamples().setText(QStringLiteral("many"));
    EXPECT_EQ(form().aaSamples().toolTip(), QStringLiteral("This is not a number: 0 is used instead."));
    // The blanks around the number do not matter.
    form().imageWidth().setText(QStringLiteral(" 800.5 "));
    EXPECT_EQ(options->ImageWidth(), 800) << "halves to even";
}

// A latitude typed the region's way is read that way ("52,52" where the
// comma is the decimal mark); a box no rule reads, or whose number cannot
// be kept to two decimals, is marked while 0 is used.
TEST_F(RenderSettings, TypedCoordinatesAreReadAsTheRegionWritesThem)
{
    // The expected text depends on the process's region, so the test types the decimal mark in
    // force where it runs.
    const bool comma = NumberRules::ofProcess().decimal == QStringLiteral(",");
    driver.on(Dialog, [comma](QWidget &w) {
        testkit::type(w, QStringLiteral("LatitudeEntry"), QString::fromLatin1(comma ? "52,52" : "52.52"));
        testkit::type(w, QStringLiteral("LongitudeEntry"), QStringLiteral("east"));
        auto *longitude = testkit::find<QLineEdit>(w, QStringLiteral("LongitudeEntry"));
        EXPECT_EQ(longitude->toolTip(), QStringLiteral("This is not a number: 0 is used instead."));
        EXPECT_TRUE(longitude->styleSheet().contains(QStringLiteral("red")));
        // Marks belong to single boxes: the readable latitude has none while the longitude beside
        // it is red.
        EXPECT_EQ(testkit::find<QLineEdit>(w, QStringLiteral("LatitudeEntry"))->toolTip(), QString());
        testkit::click(w, QStringLiteral("OKButton"));
    });
    // An unreadable box does not keep OK from closing the dialog.
    EXPECT_EQ(options->Show(QString()), CommandOK);
    EXPECT_DOUBLE_EQ(options->latitude(), 52.52);
    EXPECT_EQ(options->longitude(), 0);
    // This is a number, unlike "east", but it cannot be held to two decimals, so it is treated
    // like an unreadable one.
    form().longitudeEntry().setText(QStringLiteral("1e12"));
    EXPECT_EQ(options->longitude(), 0) << "too large to be written back";
    // A host that copies a property back to itself must not fail. Writing the 0 also replaces the
    // bad text, which is why the tooltip is gone afterwards.
    EXPECT_NO_THROW(options->setlongitude(options->longitude()));
    EXPECT_EQ(form().longitudeEntry().toolTip(), QString());
}

TEST_F(RenderSettings, APickedCityReplacesTheSiteAndTypingACoordinateClearsIt)
{
    // Values that the city must replace: latitude 12 becomes 40.71 and zone 3 becomes -5.
    options->setlatitude(12);
    options->setTimeZone(3);
    options->setcityName(QStringLiteral("New York, United States"));
    EXPECT_EQ(options->cityName(), QStringLiteral("New York, United States"));
    EXPECT_DOUBLE_EQ(options->latitude(), 40.71);
    EXPECT_DOUBLE_EQ(options->longitude(), -74.01);
    EXPECT_EQ(options->TimeZone(), -5.0);
    EXPECT_EQ(form().timeZone().currentText(), QStringLiteral("UTC-05:00"));

    // Differs from the city's -74.01 by one hundredth, which is enough to drop the name. The
    // latitude written by the city stays.
    options->setlongitude(-74.02);
    EXPECT_EQ(options->cityName(), QString()) << "writing a coordinate clears the city";
    EXPECT_DOUBLE_EQ(options->latitude(), 40.71);

    options->setcityName(QStringLiteral("Adelaide, Australia"));
    // Names are matched exactly, so the lower-case one selects nothing. The coordinates are still
    // those of Adelaide from the line before.
    options->setcityName(QStringLiteral("adelaide, australia"));
    EXPECT_EQ(options->cityName(), QString()) << "a name not in the list selects none, without an error";
    EXPECT_DOUBLE_EQ(options->latitude(), -34.92);

    // A zone without a list entry: the coordinates follow the city, the zone
    // selected before stays.
    options->setcityName(QStringLiteral("Kiritimati, Kiribati"));
    EXPECT_EQ(options->cityName(), QStringLiteral("Kiritimati, Kiribati"));
    EXPECT_DOUBLE_EQ(options->latitude(), 1.87);
    EXPECT_DOUBLE_EQ(options->longitude(), -157.43);
    // This is Adelaide's zone: the city's own 14 has no entry to select.
    EXPECT_EQ(options->TimeZone(), 9.5);

    // The same rules for a user in the dialog: choosing a city fills the boxes, and typing a
    // coordinate afterwards deselects it, which gives index -1.
    driver.on(Dialog, [](QWidget &w) {
        testkit::choose(w, QStringLiteral("CityList"), QStringLiteral("New York, United States"));
        EXPECT_EQ(testkit::find<QLineEdit>(w, QStringLiteral("LatitudeEntry"))->text(), QStringLiteral(" 40.71"));
        testkit::type(w, QStringLiteral("LatitudeEntry"), QStringLiteral("41"));
        EXPECT_EQ(testkit::find<QComboBox>(w, QStringLiteral("CityList"))->currentIndex(), -1);
        testkit::click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(options->ShowSite(QString()), CommandOK);
    EXPECT_EQ(options->latitude(), 41.0);
    EXPECT_EQ(options->cityName(), QString());
    // Typing a latitude changed neither the zone nor the longitude, so New York's -5 remains.
    EXPECT_EQ(options->TimeZone(), -5.0);
}

// Each setter failure: the accessor's error, the value before unchanged.
TEST_F(RenderSettings, RefusedValuesRaiseTheAccessorsErrorAndKeepTheStoredValue)
{
    // The literals are above the largest positive int32_t, so the casts turn them into the
    // negative numbers an error carries. The check in the loop casts them back to unsigned.
    constexpr int32_t InvalidValue = static_cast<int32_t>(0x800A017Cu);
    constexpr int32_t Overflow = static_cast<int32_t>(0x800A0006u);
    constexpr int32_t TypeMismatch = static_cast<int32_t>(0x800A000Du);
    // One refused action: act must raise the error with this number and description, and read
    // returns, as text, the state that must not change. prepare puts the form into a state the
    // setters cannot reach; it does nothing unless a case sets it.
    struct Case {
        const char *property;
        std::function<void(RenderOptions &)> act;
        int32_t number;
        const char *description;
        std::function<QString(RenderOptions &)> read;
        std::function<void()> prepare = [] {};
    };
    // Wraps a getter so that int and double properties can both be compared as text.
    const auto number = [](auto getter) {
        return [getter](RenderOptions &o) { return QString::number((o.*getter)()); };
    };
    // The limits come from the controls. 1.01 would be step 101 on a slider ending at 100, and
    // 5.03 * 20 = 100.6 rounds to 101 as well. A light count or zone must be in its list, and the
    // check boxes take 0 to 2. For the image sizes it is the getter that fails, so these cases
    // read the box's text: calling the getter as reader would raise the very error under test.
    const Case cases[] = {
        {"ShadowTestingThreshold", [](RenderOptions &o) { o.setShadowTestingThreshold(1.01); }, InvalidValue,
         "Invalid property value", number(&RenderOptions::ShadowTestingThreshold)},
        {"ShadowTestingThreshold", [](RenderOptions &o) { o.setShadowTestingThreshold(-0.01); }, InvalidValue,
         "Invalid property value", number(&RenderOptions::ShadowTestingThreshold)},
        {"FloorSize", [](RenderOptions &o) { o.setFloorSize(5.03); }, InvalidValue, "Invalid property value",
         number(&RenderOptions::FloorSize)},
        {"FloorSize", [](RenderOptions &o) { o.setFloorSize(1e12); }, Overflow, "Overflow",
         number(&RenderOptions::FloorSize)},
        {"LightSamples", [](RenderOptions &o) { o.setLightSamples(5); }, InvalidValue, "Invalid property value",
         number(&RenderOptions::LightSamples)},
        {"TimeZone", [](RenderOptions &o) { o.setTimeZone(5.25); }, InvalidValue, "Invalid property value",
         number(&RenderOptions::TimeZone)},
        {"TimeZone", [](RenderOptions &o) { o.setTimeZone(-9.5); }, InvalidValue, "Invalid property value",
         number(&RenderOptions::TimeZone)},
        {"SurfaceSmoothing", [](RenderOptions &o) { o.setSurfaceSmoothing(3); }, InvalidValue,
         "Invalid property value", number(&RenderOptions::SurfaceSmoothing)},
        {"DoubleSided", [](RenderOptions &o) { o.setDoubleSided(-1); }, InvalidValue, "Invalid property value",
         number(&RenderOptions::DoubleSided)},
        {"ShowFloor", [](RenderOptions &o) { o.setShowFloor(3); }, InvalidValue, "Invalid property value",
         number(&RenderOptions::ShowFloor)},
        {"latitude", [](RenderOptions &o) { o.setlatitude(3e7); }, Overflow, "Overflow",
         number(&RenderOptions::latitude)},
        {"ImageWidth", [](RenderOptions &o) { o.ImageWidth(); }, TypeMismatch, "Type mismatch",
         [this](RenderOptions &) { return form().imageWidth().text(); },
         [this] { form().imageWidth().setText(QStringLiteral("wide")); }},
        {"ImageHeight", [](RenderOptions &o) { o.ImageHeight(); }, TypeMismatch, "Type mismatch",
         [this](RenderOptions &) { return form().imageHeight().text(); },
         [this] { form().imageHeight().setText(QString()); }},
        {"ImageHeight", [](RenderOptions &o) { o.ImageHeight(); }, Overflow, "Overflow",
         [this](RenderOptions &) { return form().imageHeight().text(); },
         [this] { form().imageHeight().setText(QStringLiteral("3e9")); }},
    };
    // Each case starts from a fresh form.
    for (const Case &c : cases) {
        options->DoUnload();
        // These differ from the load-time values, so a setter that fell back to its default, such
        // as 0.0 for the threshold, would not pass as having kept the value.
        options->setShadowTestingThreshold(0.5);
        options->setFloorSize(3);
        options->setLightSamples(16);
        options->setTimeZone(-3.5);
        options->setSurfaceSmoothing(1);
        options->setDoubleSided(2);
        options->setShowFloor(1);
        options->setlatitude(48.5);
        // Runs after the common values are set and before the state is recorded, so the unusable
        // text is itself the state to be kept.
        c.prepare();
        const QString before = c.read(*options);
        // The error's source names the class and the property, as in RenderOptions!FloorSize.
        EXPECT_TRUE(testkit::raises([&] { c.act(*options); }, static_cast<uint32_t>(c.number),
                                    QStringLiteral("RenderOptions!") + QLatin1String(c.property),
                                    QLatin1String(c.description)))
            << c.property;
        EXPECT_EQ(c.read(*options), before) << c.property;
    }
}

TEST_F(RenderSettings, TheDialogHasItsPagesControlsAndSize)
{
    driver.on(Dialog, [](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Render Settings"));
        // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel: 5640 by 4425 gives
        // 376 by 295.
        EXPECT_EQ(w.size(), Twips::sizeToPixels(5640, 4425));
        auto *tabs = testkit::find<QTabBar>(w, QStringLiteral("SettingsTabs"));
        ASSERT_NE(tabs, nullptr);
        const QStringList captions{"Rendering", "Shadows", "Floor", "Site", "Render to File"};
        const QStringList topics{"rendering.htm", "shadows.htm", "floor.htm", "sitesettings.htm", "rendertofile.htm"};
        ASSERT_EQ(tabs->count(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(tabs->tabText(i), captions[i]);
            // The tab's data holds the help topic of its page; the help test relies on it.
            EXPECT_EQ(tabs->tabData(i).toString(), topics[i]);
            // The frames count from 1 and the tabs from 0, so tab 0 shows SettingsFrame_1.
            QWidget *page = testkit::find<QWidget>(w, QStringLiteral("SettingsFrame_%1").arg(i + 1));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->isVisible(), i == 0);
        }
        auto *threshold = testkit::find<QSlider>(w, QStringLiteral("ShadowTestingThreshold"));
        // Compares the whole slider setup at once. The maximum of 100 stands for a threshold of
        // 1.00.
        EXPECT_EQ(std::make_tuple(threshold->minimum(), threshold->maximum(), threshold->singleStep(),
                                  threshold->pageStep(), threshold->tickInterval()),
                  std::make_tuple(0, 100, 1, 5, 10));
        auto *floor = testkit::find<QSlider>(w, QStringLiteral("FloorSize"));
        // The maximum of 100 stands for a floor size of 100 / 20 = 5, and the start position 20
        // for 1.
        EXPECT_EQ(std::make_tuple(floor->minimum(), floor->maximum(), floor->singleStep(), floor->pageStep(),
                                  floor->tickInterval(), floor->value()),
                  std::make_tuple(0, 100, 5, 10, 10, 20));
        auto *quality = testkit::find<QComboBox>(w, QStringLiteral("RenderingQuality"));
        EXPECT_EQ(quality->count(), 4);
        EXPECT_EQ(quality->currentText(), QStringLiteral("Very High Quality"));
        auto *zones = testkit::find<QComboBox>(w, QStringLiteral("TimeZone"));
        EXPECT_EQ(zones->count(), 38);
        // The three cities that SetUp wrote.
        EXPECT_EQ(testkit::find<QComboBox>(w, QStringLiteral("CityList"))->count(), 3);
        QWidget *dial = testkit::find<QWidget>(w, QStringLiteral("orientation"));
        EXPECT_EQ(dial->property("Caption").toString(), QStringLiteral("North"));
        EXPECT_EQ(dial->property("PointerColor").toInt(), 0x00FF0000);
        EXPECT_EQ(dial->property("PointerWidth").toInt(), 4);
        EXPECT_EQ(dial->property("FormatString").toString(), QStringLiteral("##0.00"));
        // findChild also finds hidden widgets, so the controls of the other pages are checked
        // without switching to them.
        for (const char *name : {"RedisplayImage", "SaveImage", "EnableAA", "AASamples", "Label1", "EnableSmoothing",
                                 "DoubleSided", "LightSamples", "Label10", "RayDepth", "Label2", "Label3", "Label4",
                                 "ShowFloor", "EditFloorBtn", "Label5", "Label6", "LatitudeEntry", "LongitudeEntry",
                                 "Label11", "Label12", "Label13", "Label14", "Label7", "Label8", "Label9",
                                 "ImageWidth", "ImageHeight", "RenderBtn", "OKButton", "CancelButton", "HelpButton",
                                 "AboutBtn", "RenderingQualityFrame", "AAFrame", "SurfSettingsFrame", "ASTFrame"})
            EXPECT_NE(w.findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
        // Every group has a caption label called Label1; a search from the
        // form finds the form's own, which goes with its page.
        auto *samplesLabel = testkit::find<QLabel>(w, QStringLiteral("Label1"));
        EXPECT_EQ(samplesLabel->text(), QStringLiteral("Number of Samples:"));
        EXPECT_TRUE(samplesLabel->isVisible());
        // A widget counts as visible only while its parents are, so the label on the first page
        // disappears with that page.
        tabs->setCurrentIndex(3);
        EXPECT_TRUE(testkit::find<QWidget>(w, QStringLiteral("SettingsFrame_4"))->isVisible());
        EXPECT_FALSE(testkit::find<QWidget>(w, QStringLiteral("SettingsFrame_1"))->isVisible());
        EXPECT_FALSE(samplesLabel->isVisible());
        // Ends the run; Show does not return before the dialog closes.
        testkit::click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(options->Show(QString()), CommandOK);
}

// A box the host grayed (2) is checked by the user's first click; after
// that clicks only check and uncheck it.
TEST_F(RenderSettings, AUsersClickNeverGraysABox)
{
    // All three boxes start out grayed, the one state a click has to leave and must not bring
    // back.
    options->setSurfaceSmoothing(2);
    options->setDoubleSided(2);
    options->setShowFloor(2);
    QList<int> states;
    driver.on(Dialog, [&states](QWidget &w) {
        for (const char *name : {"EnableSmoothing", "DoubleSided", "ShowFloor"}) {
            auto *box = testkit::find<QCheckBox>(w, QString::fromLatin1(name));
            for (int click = 0; click < 4; ++click) {
                // click() takes the same path as a mouse click, including the choice of the next
                // state. A plain three-state box in Qt would pass through the grayed state again.
                box->click();
                const Qt::CheckState state = box->checkState();
                // Translated to the property numbers, because Qt numbers the states the other way
                // round: partially checked is 1 and checked is 2.
                states << (state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0);
            }
        }
        testkit::click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(options->Show(QString()), CommandOK);
    // Four clicks for each of three boxes: checked, unchecked, checked, unchecked.
    EXPECT_EQ(states, (QList<int>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(options->SurfaceSmoothing(), 0);
}

TEST_F(RenderSettings, EnableTurnsTheSamplesBoxOnWithTwoAndOffEmpty)
{
    driver.on(Dialog, [](QWidget &w) {
        auto *samples = testkit::find<QLineEdit>(w, QStringLiteral("AASamples"));
        EXPECT_FALSE(samples->isEnabled());
        // Checking the box fills in 2 by itself; before the click the entry is disabled.
        testkit::click(w, QStringLiteral("EnableAA"));
        EXPECT_TRUE(samples->isEnabled());
        EXPECT_EQ(samples->text(), QStringLiteral("2"));
        testkit::type(w, QStringLiteral("AASamples"), QStringLiteral("8"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    // Cancel reports a command to the host but does not undo the typed 8.
    EXPECT_EQ(options->Show(QString()), CommandCancel);
    EXPECT_EQ(options->AntialiasingSamples(), 8) << "the values stay readable after the run";

    // The dialog was not unloaded in between, so the box is still checked and this click turns it
    // off.
    driver.on(Dialog, [](QWidget &w) {
        testkit::click(w, QStringLiteral("EnableAA"));
        auto *samples = testkit::find<QLineEdit>(w, QStringLiteral("AASamples"));
        EXPECT_FALSE(samples->isEnabled());
        EXPECT_EQ(samples->text(), QString());
        testkit::click(w, QStringLiteral("RedisplayImage"));
    });
    // RedisplayImage closes the dialog as OK does, but with its own command.
    EXPECT_EQ(options->Show(QString()), CommandRedisplay);
    EXPECT_EQ(options->AntialiasingSamples(), 0);
}

TEST_F(RenderSettings, RenderAndSaveLastImageAskForTheFileAndReportIt)
{
    QTemporaryDir images;
    const QString first = QDir(images.path()).filePath(QStringLiteral("garden.png"));
    driver.on(Dialog, [](QWidget &w) {
        testkit::find<QTabBar>(w, QStringLiteral("SettingsTabs"))->setCurrentIndex(4);
        testkit::click(w, QStringLiteral("RenderBtn"));
    });
    // The file dialog opens on top of the settings dialog, while the click on RenderBtn is still
    // being handled.
    driver.on(QStringLiteral("QFileDialog"), [&](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Rendered Image Save File"));
        testkit::chooseFile(w, first);
    });
    EXPECT_EQ(options->Show(QString()), CommandRenderToFile);
    EXPECT_EQ(options->SaveFile(), first);
    // The folder of the chosen file is remembered as well.
    EXPECT_EQ(lastImageDirectory(), images.path());

    // Render, then the file dialog cancelled: Cancel, the file of before.
    driver.on(Dialog, [](QWidget &w) { testkit::click(w, QStringLiteral("RenderBtn")); });
    driver.on(QStringLiteral("QFileDialog"), [](QWidget &w) { testkit::cancel(w); });
    // A cancelled file dialog after Render ends the settings dialog too, so one action for it is
    // enough here, unlike with SaveImage below.
    EXPECT_EQ(options->Show(QString()), CommandCancel);
    EXPECT_EQ(options->SaveFile(), first);

    // Save Last Image cancelled keeps the dialog open; OK decides.
    driver.on(Dialog, [](QWidget &w) { testkit::click(w, QStringLiteral("SaveImage")); });
    driver.on(QStringLiteral("QFileDialog"), [](QWidget &w) { testkit::cancel(w); });
    // A second action for the same dialog, needed because it is still open after the file dialog
    // was cancelled.
    driver.on(Dialog, [](QWidget &w) { testkit::click(w, QStringLiteral("OKButton")); });
    EXPECT_EQ(options->Show(QString()), CommandOK);

    const QString second = QDir(images.path()).filePath(QStringLiteral("last.bmp"));
    driver.on(Dialog, [](QWidget &w) { testkit::click(w, QStringLiteral("SaveImage")); });
    driver.on(QStringLiteral("QFileDialog"), [&](QWidget &w) { testkit::chooseFile(w, second); });
    EXPECT_EQ(options->Show(QString()), CommandSaveImage);
    // Resets the form's values. The file name is no part of them, so the host can still ask for
    // it.
    options->DoUnload();
    EXPECT_EQ(options->SaveFile(), second) << "the save file outlives DoUnload";
}

TEST_F(RenderSettings, ShowLightReducesTheRenderingPageUntilUnloaded)
{
    // The checks shared by both runs: the quality and antialiasing groups are hidden, and the
    // surface group has moved up into the place of the quality group.
    const auto expectReduced = [](QWidget &w) {
        EXPECT_FALSE(testkit::find<QWidget>(w, QStringLiteral("RenderingQualityFrame"))->isVisible());
        EXPECT_FALSE(testkit::find<QWidget>(w, QStringLiteral("AAFrame"))->isVisible());
        EXPECT_FALSE(testkit::find<QWidget>(w, QStringLiteral("Label1"))->isVisible());
        QWidget *surface = testkit::find<QWidget>(w, QStringLiteral("SurfSettingsFrame"));
        EXPECT_TRUE(surface->isVisible());
        // A hidden widget keeps its position, so it can serve as the reference.
        EXPECT_EQ(surface->pos(), testkit::find<QWidget>(w, QStringLiteral("RenderingQualityFrame"))->pos());
        EXPECT_TRUE(testkit::find<QWidget>(w, QStringLiteral("RedisplayImage"))->isVisible());
    };
    driver.on(Dialog, [&](QWidget &w) {
        EXPECT_FALSE(testkit::find<QTabBar>(w, QStringLiteral("SettingsTabs"))->isVisible());
        EXPECT_TRUE(testkit::find<QWidget>(w, QStringLiteral("SettingsFrame_1"))->isVisible());
        expectReduced(w);
        testkit::click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(options->ShowLight(QString()), CommandOK);

    // Show brings back the tabs but not the hidden groups.
    driver.on(Dialog, [&](QWidget &w) {
        EXPECT_TRUE(testkit::find<QTabBar>(w, QStringLiteral("SettingsTabs"))->isVisible());
        expectReduced(w);
        testkit::click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(options->Show(QString()), CommandOK);

    // The reduced layout is a state of the loaded form, so unloading is what restores the full
    // page.
    options->DoUnload();
    driver.on(Dialog, [](QWidget &w) {
        EXPECT_TRUE(testkit::find<QWidget>(w, QStringLiteral("RenderingQualityFrame"))->isVisible());
        EXPECT_TRUE(testkit::find<QWidget>(w, QStringLiteral("AAFrame"))->isVisible());
        testkit::click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(options->Show(QString()), CommandOK);
}

TEST_F(RenderSettings, HelpOpensTheSelectedPagesTopicOrTheGeneralOneWithoutTabs)
{
    testkit::installComponentData({QStringLiteral("vantorel.qch")});
    QStringList launched;
    // Records program starts instead of making them. The list must stay empty, since the help
    // window is expected to handle both topics itself.
    setHelpLauncher([&](const QString &program, const QStringList &) { launched << program; });
    const auto helpPage = [] { return shownHelpPage().fileName(); };
    driver.on(Dialog, [&](QWidget &w) {
        // Tab 2 is the Floor page, so its topic is floor.htm.
        testkit::find<QTabBar>(w, QStringLiteral("SettingsTabs"))->setCurrentIndex(2);
        testkit::click(w, QStringLiteral("HelpButton"));
        EXPECT_EQ(helpPage(), QStringLiteral("floor.htm"));
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    options->Show(QStringLiteral("vantorel.qch"));
    EXPECT_EQ(helpWindow(), nullptr) << "Show closes the help window";

    // ShowSite has no tabs to take a topic from, which leads to the general page.
    driver.on(Dialog, [&](QWidget &w) {
        testkit::click(w, QStringLiteral("HelpButton"));
        EXPECT_EQ(helpPage(), QStringLiteral("settings.htm"));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    options->ShowSite(QStringLiteral("vantorel.qch"));
    EXPECT_NE(helpWindow(), nullptr) << "ShowSite leaves the help window open";
    // Done by hand because ShowSite leaves the window open, and it would still be there in the
    // next test.
    closeHelpWindow();
    // The launcher outlives the test, while the lambda refers to the local list, so it has to be
    // taken out before the test ends.
    setHelpLauncher({});
    EXPECT_EQ(launched, QStringList()) << "the help window showed every topic";
}

TEST_F(RenderSettings, ASecondShowReopensWithTheValuesWhereTheUserLeftIt)
{
    QPoint left;
    driver.on(Dialog, [&](QWidget &w) {
        w.move(w.pos() + QPoint(40, 30));
        // Read back after the move instead of calculated, so it is the position the window really
        // took.
        left = w.pos();
        testkit::type(w, QStringLiteral("RayDepth"), QStringLiteral("6"));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    // There is no DoUnload between the two runs; that is what keeps both position and values.
    options->Show(QString());
    QPoint reopened;
    QString depth;
    // Only records what it finds; the comparison follows once the dialog has closed.
    driver.on(Dialog, [&](QWidget &w) {
        reopened = w.pos();
        depth = testkit::find<QLineEdit>(w, QStringLiteral("RayDepth"))->text();
        testkit::click(w, QStringLiteral("OKButton"));
    });
    options->Show(QString());
    EXPECT_EQ(reopened, left);
    EXPECT_EQ(depth, QStringLiteral("6"));
}

TEST_F(RenderSettings, EditFloorMaterialRunsTheAssignmentDialogForTheFloorWithoutClearAssignment)
{
    // Three actions run in turn: the settings dialog opens the assignment dialog, that one is
    // cancelled, and the settings dialog, still open, gets its OK.
    driver.on(Dialog, [](QWidget &w) {
        testkit::find<QTabBar>(w, QStringLiteral("SettingsTabs"))->setCurrentIndex(2);
        testkit::click(w, QStringLiteral("EditFloorBtn"));
    });
    driver.on(QStringLiteral("MaterialsPropertiesDialog"), [](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Material Assignment"));
        // A floor assignment offers no way to clear it, so the button is hidden for this call.
        EXPECT_FALSE(testkit::find<QWidget>(w, QStringLiteral("ClearButton"))->isVisible());
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    driver.on(Dialog, press("OKButton"));
    EXPECT_EQ(options->Show(QString()), CommandOK) << "the assignment's result does not end the render settings";
    // The dialog is closed by now, so isVisible() would be false in either case. isVisibleTo()
    // tells whether the button itself is hidden within the form.
    EXPECT_TRUE(MaterialsPropertiesDialog::instance().form().clearButton().isVisibleTo(
        &MaterialsPropertiesDialog::instance().form()))
        << "Clear Assignment is back for the other callers";
    // TearDown unloads just the render settings; this other shared dialog has to be unloaded here.
    MaterialsPropertiesDialog::instance().unload();
}

TEST_F(RenderSettings, ATitleBarCloseIsACancelAndDiscardsTheValues)
{
    // Differs from the load-time 1, so the last check can tell a reset from a kept value.
    options->setRayDepth(7);
    // The first run leaves a command other than Cancel behind. If the title bar close did not set
    // its own result, this one would show up again.
    driver.on(Dialog, press("RedisplayImage"));
    EXPECT_EQ(options->Show(QString()), CommandRedisplay);
    driver.on(Dialog, [](QWidget &w) { testkit::closeByTitleBar(w); });
    EXPECT_EQ(options->Show(QString()), CommandCancel) << "not the previous run's command";
    // Unlike CancelButton, which keeps the values, closing by the title bar takes the form back to
    // its load-time state.
    EXPECT_EQ(options->RayDepth(), 1) << "the dialog was unloaded";
}

TEST_F(RenderSettings, AboutShowsTheReducedBoxInLightMode)
{
    QString normalTitle, lightTitle;
    // on() returns the driver, so the actions can be chained: the settings dialog opens the About
    // box, then the box is read and closed.
    driver.on(Dialog, press("AboutBtn")).on(QStringLiteral("About"), [&](QWidget &w) {
        normalTitle = w.windowTitle();
        testkit::click(w, QStringLiteral("cmdOK"));
    });
    // Closing the About box leads back to the settings dialog, which still needs a button to end
    // Show.
    driver.on(Dialog, press("OKButton"));
    options->Show(QString());
    driver.on(Dialog, press("AboutBtn")).on(QStringLiteral("About"), [&](QWidget &w) {
        lightTitle = w.windowTitle();
        testkit::click(w, QStringLiteral("cmdOK"));
    });
    driver.on(Dialog, press("OKButton"));
    options->ShowLight(QString());
    EXPECT_FALSE(normalTitle.endsWith(QStringLiteral(" Light")));
    // Compared with the title of the normal run, so the test does not depend on the program's name
    // or version.
    EXPECT_EQ(lightTitle, normalTitle + QStringLiteral(" Light"));
}

TEST_F(RenderSettings, EnglishAndGermanTextsFitOnEveryPageAndInTheLightLayout)
{
    const QString translation = testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm");
    // English has to come first: QFile::copy does not overwrite, and the German file stays in
    // place until the loop is over.
    for (const bool german : {false, true}) {
        if (german) {
            ASSERT_TRUE(QFile::copy(testkit::builtComponentFolder() + QStringLiteral("/VantorelStrings_de.qm"),
                                    translation));
        }
        // Reopened after the copy and before the unload, so the form that is loaded next takes its
        // texts from the new file.
        reopenStringLibrary();
        options->DoUnload();
        // The host exchanges the English quality names whatever the language.
        options->setRenderingQuality(QStringLiteral("Low Quality"));
        // The host writes the English name, the box shows the translated one, and reading gives
        // the English name again.
        EXPECT_EQ(form().renderingQuality().currentText(),
                  german ? QStringLiteral("Niedrige Qualität") : QStringLiteral("Low Quality"));
        EXPECT_EQ(options->RenderingQuality(), QStringLiteral("Low Quality"));
        options->setRenderingQuality(QStringLiteral("Niedrige Qualität"));
        EXPECT_EQ(options->RenderingQuality(), QStringLiteral("Low Quality")) << "a translated name is no name";
        // Fills the city list and the coordinate boxes, so that they hold text while the fit is
        // checked.
        options->setcityName(QStringLiteral("New York, United States"));
        driver.on(Dialog, [german](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), german ? QStringLiteral("Rendereinstellungen") : QStringLiteral("Render Settings"));
            auto *tabs = testkit::find<QTabBar>(w, QStringLiteral("SettingsTabs"));
            for (int page = 0; page < tabs->count(); ++page) {
                // The other pages are hidden, so each page is brought to the front before its
                // texts are measured.
                tabs->setCurrentIndex(page);
                // Comparing the joined texts with an empty string makes a failure print the ones
                // that were cut off.
                EXPECT_EQ(testkit::cutOffTexts(w).join(QLatin1String("; ")).toStdString(), "") << "page " << page + 1 << (german ? " in German" : "");
            }
            testkit::click(w, QStringLiteral("OKButton"));
        });
        // The full layout is checked first, because ShowLight reduces the form until it is
        // unloaded. The unload at the top of the loop restores it for the second language.
        options->Show(QString());
        driver.on(Dialog, [german](QWidget &w) {
            EXPECT_EQ(testkit::cutOffTexts(w).join(QLatin1String("; ")).toStdString(), "") << "light layout" << (german ? " in German" : "");
            testkit::click(w, QStringLiteral("OKButton"));
        });
        options->ShowLight(QString());
    }
    // Without removing the file and reopening the strings, later tests would find German captions.
    QFile::remove(translation);
    reopenStringLibrary();
}

TEST_F(RenderSettings, WorksThroughTheCInterface)
{
    // The object made here uses the same dialog as the fixture's options, so the driver and the
    // cleanup in TearDown work for it as well.
    const testkit::CObject render = testkit::CObject::create("Vantorelv52.RenderOptions");
    ASSERT_NE(render.get(), nullptr);
    // Rounded to the slider's steps just as through the class: 1.26 becomes 1.25.
    render.put("FloorSize", {testkit::CVariant::r8(1.26)});
    EXPECT_DOUBLE_EQ(render.get("FloorSize").v.v.r8, 1.25);
    render.put("RenderingQuality", {testkit::CVariant::str(QStringLiteral("Medium Quality"))});
    EXPECT_EQ(render.get("RenderingQuality").text(), QStringLiteral("Medium Quality"));

    // 7 is not among the light counts. No exception reaches the host here: the call returns
    // VTL_E_EXCEPTION, and the number and source arrive in the error record.
    std::vector<testkit::CVariant> args{testkit::CVariant::i4(7)};
    vtl_error error{};
    EXPECT_EQ(render.call("LightSamples", VTL_PROPERTYPUT, args, nullptr, &error), VTL_E_EXCEPTION);
    EXPECT_EQ(error.number, static_cast<int32_t>(0x800A017Cu));
    EXPECT_STREQ(error.source, "RenderOptions!LightSamples");

    driver.on(Dialog, press("CancelButton"));
    // The command comes back as a plain 32-bit integer, for which the host needs no enumeration.
    const testkit::CVariant command = render.invoke("Show", {testkit::CVariant::str(QString())});
    EXPECT_EQ(command.v.type, VTL_I4);
    EXPECT_EQ(command.v.v.i4, CommandCancel);
    render.invoke("DoUnload");
    // Back at the load-time size, so the unload works through this interface too.
    EXPECT_DOUBLE_EQ(render.get("FloorSize").v.v.r8, 1.0);
}

} // namespace
