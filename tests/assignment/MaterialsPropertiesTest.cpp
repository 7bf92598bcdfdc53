/*
 * Drives the material mapping dialog and checks what its controls and properties agree on after
 * each change. The settings live in one dialog shared by the MaterialsProperties objects, so the
 * fixture unloads it around each test, and a value set through one object can be read through
 * another, through the widgets or through the C interface. The first tests use the C++ class and
 * look at the boxes directly; the later ones repeat the rules as an automation host sees them,
 * with variants, error records and enumerators. The material list is shared with the component as
 * well, so tests that fill it clear it before and after.
 */
#include "testkit/LibraryFixture.h"

#include <vantorel/MaterialsProperties.h>

#include "assignment/MaterialMappingPage.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "assignment/MaterialsPropertiesForm.h"
#include "frame/NumberText.h"
#include "testkit/AutomationErrors.h"
#include "testkit/CApi.h"
#include "testkit/ModalDriver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

using namespace vantorel;

namespace {

// Every test starts from a freshly loaded dialog.
class Mapping : public LibraryTest {
protected:
    // The base fixture is set up first. A temporary object then unloads the shared dialog, because
    // constructing props alone would show whatever an earlier user of the dialog had left in it.
    void SetUp() override
    {
        LibraryTest::SetUp();
        MaterialsProperties().DoUnload();
        props = std::make_shared<MaterialsProperties>();
    }
    void TearDown() override { props->DoUnload(); }

    // Fetched on each call, so that no test helper holds a reference to the form across a
    // DoUnload.
    static QWidget &form() { return MaterialsPropertiesDialog::instance().form(); }
    static QLineEdit &box(const QString &name) { return *form().findChild<QLineEdit *>(name); }
    static QString text(const QString &name) { return box(name).text(); }
    // Reports whether the box is locked and, on the way, checks that its background colour agrees.
    // Each use of this helper is therefore also a test of the colour rule. A mismatch is recorded
    // with the box's name and the test goes on.
    static bool locked(const QString &name)
    {
        QLineEdit &b = box(name);
        const bool disabled = !MaterialMappingPage::isUnlocked(b);
        EXPECT_EQ(b.palette().color(QPalette::Base), disabled ? QColor(212, 208, 200) : QColor(255, 255, 255))
            << name.toStdString() << ": a locked box is gray, an editable one white";
        return disabled;
    }
    static QString frameTitle()
    {
        return form().findChild<KavoFrame *>(QStringLiteral("NormalVectorFrame"))->Caption();
    }

    // Replaced for each test. It does not own the settings read through it: another instance can
    // change or unload them.
    std::shared_ptr<MaterialsProperties> props;
};

// Runs the call and expects it to raise exactly this automation error number; a failure is
// recorded without ending the test.
void expectError(const std::function<void()> &call, uint32_t number) { EXPECT_TRUE(testkit::raises(call, number)); }

// A new reference to the object a variant holds.
testkit::CObject objectOf(const testkit::CVariant &value)
{
    EXPECT_EQ(value.v.type, VTL_OBJECT);
    // The variant keeps its own reference, so the wrapper needs one too. Without this both would
    // give up the same reference, and the returned object could outlive its count once a temporary
    // variant is gone.
    vtl_addref(value.v.v.obj);
    return testkit::CObject(value.v.v.obj);
}

} // namespace

// The defaults that DoUnload has to bring back. An untouched scale reads 1 and a center 0, and the
// normal boxes are locked from the start because the entity normal is the selected option.
TEST_F(Mapping, FreshObjectShowsTheLoadTimeState)
{
    EXPECT_EQ(props->projectionType(), MatPlanar);
    EXPECT_EQ(props->normalType(), MatEntNorm);
    EXPECT_TRUE(props->tile());
    EXPECT_FALSE(props->AutoCenter());
    EXPECT_FALSE(props->fit());
    EXPECT_FALSE(props->maintainAR());
    EXPECT_FALSE(props->shadowOnly());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(props->normal(i), 0);
        EXPECT_TRUE(locked(QStringLiteral("NormalVec_%1").arg(i))) << "the entity normal locks the normal boxes";
        EXPECT_FALSE(locked(QStringLiteral("ScaleVec_%1").arg(i)));
        EXPECT_EQ(props->TexScale(i), 1);
        EXPECT_EQ(props->Center(i), 0);
    }
    EXPECT_EQ(props->textureName(), QString());
    EXPECT_EQ(frameTitle(), QStringLiteral("Plane Normal Vector"));
    EXPECT_EQ(props->LibraryPath(), library());
    // Compares the list itself, not its contents: the property hands out the global list, so
    // changes made through it reach the rest of the component.
    EXPECT_EQ(props->MaterialList(), ApplicationGlobal::materialList());
}

// Four of the options own the vector: selecting one writes its three numbers and locks the boxes.
// The user option unlocks them and writes nothing.
TEST_F(Mapping, NormalOptionsWriteAndLockTheirVector)
{
    props->setnormal(0, 5); // replaced by the entity normal's vector below
    props->setnormalType(MatEntNorm);
    EXPECT_EQ(props->normal(0), 0) << "selecting the selected option runs its handler too";

    props->setnormalType(MatUser);
    EXPECT_FALSE(locked(QStringLiteral("NormalVec_2")));
    // 0.125 has an exact binary form, so this is a true tie: half to even gives 0.12, where
    // rounding away from zero would give 0.13.
    props->setnormal(2, 0.125);
    EXPECT_EQ(props->normal(2), 0.12) << "two decimals, halves to even";
    // The component's own number text has a blank where a minus would stand and no zero before the
    // point.
    EXPECT_EQ(text(QStringLiteral("NormalVec_2")), QStringLiteral(" .12"));

    const struct {
        MaterialsPropertiesNormalType type;
        double x, y, z;
    } axes[] = {{MatXAxis, 1, 0, 0}, {MatYaxis, 0, 1, 0}, {MatZAxis, 0, 0, 1}, {MatEntNorm, 0, 0, 0}};
    for (const auto &a : axes) {
        // Plants a 9, which no option writes, so that the checks below can pass only if selecting
        // the option rewrote the box. For MatXAxis, 9 becomes 1; for the others it becomes 0.
        props->setnormal(0, 9);
        props->setnormalType(a.type);
        EXPECT_EQ(props->normalType(), a.type);
        EXPECT_EQ(props->normal(0), a.x);
        EXPECT_EQ(props->normal(1), a.y);
        EXPECT_EQ(props->normal(2), a.z);
        EXPECT_TRUE(locked(QStringLiteral("NormalVec_0")));
    }

    // The Z axis leaves 0, 0, 1 in the boxes. The switch to MatUser must then only unlock them, so
    // the third number still reads 1.
    props->setnormalType(MatZAxis);
    props->setnormalType(MatUser);
    EXPECT_EQ(props->normal(2), 1) << "Specify keeps what the boxes hold";
    EXPECT_FALSE(locked(QStringLiteral("NormalVec_2")));
    props->setnormalType(static_cast<MaterialsPropertiesNormalType>(6));
    props->setnormalType(static_cast<MaterialsPropertiesNormalType>(0));
    EXPECT_EQ(props->normalType(), MatUser) << "values outside the enumeration are ignored";
}

TEST_F(Mapping, ProjectionRetitlesTheNormalGroup)
{
    // Planar is both the load-time state and the last case, so its title has to be written back
    // after the sphere's and cannot pass by being left alone.
    const struct {
        MaterialsPropertiesProjectionType type;
        const char *title;
    } cases[] = {{MatCylindrical, "Cylinder Major Axis"}, {MatSpherical, "Sphere Major Axis"}, {MatPlanar, "Plane Normal Vector"}};
    for (const auto &c : cases) {
        props->setprojectionType(c.type);
        EXPECT_EQ(props->projectionType(), c.type);
        EXPECT_EQ(frameTitle(), QString::fromLatin1(c.title));
    }
    // Starts from spherical, not from the planar default, so that an invalid value falling back to
    // the default would be noticed.
    props->setprojectionType(MatSpherical);
    props->setprojectionType(static_cast<MaterialsPropertiesProjectionType>(7));
    EXPECT_EQ(props->projectionType(), MatSpherical);
}

// While the ratio is kept, boxes 1 and 2 are emptied and locked and their properties read box 0.
// Scales 2, 3, 4 thus read as 2, 2, 2.
TEST_F(Mapping, MaintainAspectRatioFollowsTheFirstScale)
{
    props->setTexScale(0, 2);
    props->setTexScale(1, 3);
    props->setTexScale(2, 4);
    props->setmaintainAR(true);
    EXPECT_EQ(text(QStringLiteral("ScaleVec_1")), QString());
    EXPECT_TRUE(locked(QStringLiteral("ScaleVec_2")));
    EXPECT_EQ(props->TexScale(1), 2);
    EXPECT_EQ(props->TexScale(2), 2);
    props->setTexScale(1, 7); // written into the locked box, read from box 0
    EXPECT_EQ(props->TexScale(1), 2);

    props->setmaintainAR(false);
    // The 7 written while the box was locked is gone: switching the option off refills boxes 1 and
    // 2 from box 0. The center boxes behave differently, as they keep text they hold when
    // unlocked.
    EXPECT_EQ(text(QStringLiteral("ScaleVec_1")), QStringLiteral(" 2"));
    EXPECT_EQ(text(QStringLiteral("ScaleVec_2")), QStringLiteral(" 2"));
    EXPECT_FALSE(locked(QStringLiteral("ScaleVec_1")));
    props->setprojectionType(MatCylindrical); // re-applies the rule: enabled boxes keep their text
    EXPECT_EQ(props->TexScale(1), 2);
}

// Fit empties and locks the scale and center boxes, and the properties then answer with their
// fallbacks. The earlier center 5 and scale 3 are not remembered: after fit is switched off the
// boxes hold the fallbacks.
TEST_F(Mapping, FitEmptiesCenterAndScale)
{
    props->setCenter(1, 5);
    props->setTexScale(0, 3);
    props->setfit(true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text(QStringLiteral("ScaleVec_%1").arg(i)), QString());
        EXPECT_EQ(text(QStringLiteral("CenterVec_%1").arg(i)), QString());
        EXPECT_TRUE(locked(QStringLiteral("ScaleVec_%1").arg(i)));
        EXPECT_TRUE(locked(QStringLiteral("CenterVec_%1").arg(i)));
        EXPECT_EQ(props->TexScale(i), 1);
        EXPECT_EQ(props->Center(i), 0);
    }

    // Set while fit is still on, to check that the two rules combine: leaving fit may refill box 0
    // only, and boxes 1 and 2 stay empty until the ratio option goes too.
    props->setmaintainAR(true);
    props->setfit(false);
    EXPECT_EQ(text(QStringLiteral("ScaleVec_0")), QStringLiteral(" 1"));
    EXPECT_EQ(text(QStringLiteral("ScaleVec_1")), QString()) << "Maintain AR keeps boxes 1 and 2 empty";
    // The center fallback is a bare 0, while the scale fallback above carries the leading blank of
    // the component's number text.
    EXPECT_EQ(text(QStringLiteral("CenterVec_0")), QStringLiteral("0"));
    props->setmaintainAR(false);
    EXPECT_EQ(text(QStringLiteral("ScaleVec_2")), QStringLiteral(" 1"));

    // The same combination for the centers: with the automatic center on, a round trip through fit
    // must neither fill nor unlock them.
    props->setAutoCenter(true);
    props->setfit(true);
    props->setfit(false);
    EXPECT_EQ(text(QStringLiteral("CenterVec_0")), QString()) << "Auto keeps the center boxes empty";
    EXPECT_TRUE(locked(QStringLiteral("CenterVec_0")));
}

TEST_F(Mapping, AutoCenterKeepsTextWhenUnchecked)
{
    props->setCenter(0, 1.5);
    props->setAutoCenter(true);
    EXPECT_TRUE(props->AutoCenter());
    EXPECT_EQ(text(QStringLiteral("CenterVec_0")), QString());
    // setText works on a locked box too. This gives box 1 text while the option is on, to tell it
    // from box 0, which is empty and gets the fallback 0 in place of its earlier 1.5.
    box(QStringLiteral("CenterVec_1")).setText(QStringLiteral("2.5"));
    props->setAutoCenter(false);
    EXPECT_EQ(text(QStringLiteral("CenterVec_0")), QStringLiteral("0"));
    EXPECT_EQ(props->Center(1), 2.5) << "a box that holds text keeps it";
    EXPECT_FALSE(locked(QStringLiteral("CenterVec_2")));
}

// click() toggles a button and emits its signals even when its page is hidden, so the mapping tab
// need not be opened. The results must match those of the property setters.
TEST_F(Mapping, UserClicksRunTheSameHandlers)
{
    form().findChild<QRadioButton *>(QStringLiteral("YAxisButton"))->click();
    EXPECT_EQ(props->normalType(), MatYaxis);
    EXPECT_EQ(props->normal(1), 1);
    form().findChild<QCheckBox *>(QStringLiteral("MaintainARButton"))->click();
    EXPECT_TRUE(props->maintainAR());
    EXPECT_TRUE(locked(QStringLiteral("ScaleVec_1")));
    form().findChild<QRadioButton *>(QStringLiteral("SphericalButton"))->click();
    EXPECT_EQ(frameTitle(), QStringLiteral("Sphere Major Axis"));
}

TEST_F(Mapping, TextsThatAreNoNumbersReadAsFallbacks)
{
    box(QStringLiteral("Rotation")).setText(QStringLiteral("abc"));
    box(QStringLiteral("ScaleVec_0")).setText(QStringLiteral(""));
    // A text with a digit in it is still no number as a whole: it reads as 0, not as the 1 that
    // could be picked out of it.
    box(QStringLiteral("NormalVec_0")).setText(QStringLiteral("x1"));
    EXPECT_EQ(props->Rotation(), 0);
    EXPECT_EQ(props->TexScale(0), 1);
    EXPECT_EQ(props->normal(0), 0);
    props->setRotation(-74.006);
    props->setSkew(0.3);
    // A negative number has its minus where a positive one has the blank; -74.006 is rounded to
    // two decimals as -74.01.
    EXPECT_EQ(text(QStringLiteral("Rotation")), QStringLiteral("-74.01"));
    EXPECT_EQ(props->Skew(), 0.3);
}

// What the user types is read as the user's region writes numbers, the
// component's own "." texts as always; a box no rule reads, or whose number
// the property cannot hold, says so with a red frame and a tool tip while
// its fallback is used.
TEST_F(Mapping, TypedNumbersAreReadAsTheRegionWritesThemAndBadOnesAreMarked)
{
    // The expected decimal sign comes from the running process, so the test holds in regions that
    // write 1,5 as well as in those that write 1.5. The text " .25" must be read in both, being in
    // the component's own form.
    const bool comma = NumberRules::ofProcess().decimal == QStringLiteral(",");
    struct Case {
        const char *box, *typed;
        double value;
        const char *tip; // empty: not marked
    };
    const Case cases[] = {
        {"ScaleVec_0", comma ? "1,5" : "1.5", 1.5, ""},
        {"ScaleVec_1", " .25", 0.25, ""},
        {"Rotation", "-74.5", -74.5, ""},
        {"ScaleVec_2", "abc", 1, "This is not a number: 1 is used instead."},
        {"Skew", "9999999999", 0, "This number is too large here: 0 is used instead."},
        {"CenterVec_0", "", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit &b = box(QString::fromLatin1(c.box));
        b.setText(QString::fromLatin1(c.typed));
        // Checked right after setText, before a property is read: the mark follows the text itself
        // and does not wait for the value to be used.
        EXPECT_EQ(b.toolTip(), QString::fromUtf8(c.tip));
        EXPECT_EQ(b.styleSheet().contains(QStringLiteral("red")), *c.tip != 0);
    }
    EXPECT_DOUBLE_EQ(props->TexScale(0), 1.5);
    EXPECT_DOUBLE_EQ(props->TexScale(1), 0.25);
    EXPECT_DOUBLE_EQ(props->Rotation(), -74.5);
    EXPECT_EQ(props->TexScale(2), 1);
    EXPECT_EQ(props->Skew(), 0) << "refused where it was typed";
    // The refused text reads as 0, and writing that 0 back replaces it with a number that fits.
    // The next check depends on this write having happened.
    EXPECT_NO_THROW(props->setSkew(props->Skew())) << "what the host reads it can write back";
    EXPECT_EQ(box(QStringLiteral("Skew")).toolTip(), QString()) << "a number that fits takes the mark away";
}

// The vectors have indexes 0 to 2; getters and setters refuse both sides of that range. Unlike a
// typed number, which is marked and replaced by a fallback, a number too large for the property
// raises an error.
TEST_F(Mapping, BadIndexesAndOverflowChangeNothing)
{
    expectError([&] { props->normal(3); }, 0x800A0154u);
    expectError([&] { props->setCenter(-1, 1); }, 0x800A0154u);
    expectError([&] { props->TexScale(3); }, 0x800A0154u);
    props->setRotation(12);
    expectError([&] { props->setRotation(3e7); }, 0x800A0006u);
    // The refused 3e7 must leave the earlier 12 in place, which shows that the range is checked
    // before the box is written.
    EXPECT_EQ(props->Rotation(), 12);
    expectError([&] { props->setnormal(0, -2.2e7); }, 0x800A0006u);
}

TEST_F(Mapping, ObjectsShareOneDialogUntilItIsUnloaded)
{
    props->settextureName(QStringLiteral("Woods\\Oak.tex"));
    props->settextureHandle(QStringLiteral("2F"));
    props->setRotation(30);
    props->settile(false);
    props->setshadowOnly(true);
    props->setprojectionType(MatSpherical);
    // Constructed after the settings were made and expected to show them: a new object joins the
    // loaded dialog and does not reset it.
    MaterialsProperties other;
    EXPECT_EQ(other.textureName(), QStringLiteral("Woods\\Oak.tex"));
    EXPECT_EQ(other.Rotation(), 30);
    EXPECT_FALSE(other.tile());
    EXPECT_TRUE(other.shadowOnly());

    MaterialsPropertiesDialog::instance().DialogResult = MatOkay;
    // Unloading through one object resets what the other one reads. The texture handle and the
    // dialog result are kept, while the other settings checked below return to their load-time
    // values.
    other.DoUnload();
    EXPECT_FALSE(MaterialsPropertiesDialog::instance().isLoaded());
    EXPECT_EQ(props->textureName(), QString());
    EXPECT_EQ(props->textureHandle(), QStringLiteral("2F")) << "the handle survives unloading";
    EXPECT_EQ(props->DialogResult(), MatOkay);
    EXPECT_EQ(props->Rotation(), 0);
    EXPECT_TRUE(props->tile());
    EXPECT_FALSE(props->shadowOnly());
    EXPECT_EQ(props->projectionType(), MatPlanar);
}

TEST_F(Mapping, LibraryMaterialsAreTheTexFilesOfTheLibrary)
{
    for (const char *f : {"a.tex", "b.TEX", "Sub/c.tex"})
        writeFile(QString::fromLatin1(f), "200501\r\n");
    const auto list = props->getLibraryMaterials();
    // The extension is matched with its case, so b.TEX is left out. Subfolders are searched, and
    // their files are listed with a backslash whatever separator the file system uses.
    EXPECT_EQ(list->items(), (QStringList{"a.tex", "Sub\\c.tex"}));
    EXPECT_NE(props->getLibraryMaterials(), list) << "a new list for every call";
}

TEST_F(Mapping, TabsShowOnePageAtATime)
{
    auto &tabs = *form().findChild<QTabBar *>(QStringLiteral("TextureTabs"));
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Material Library"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Material Mapping"));
    auto *mapping = form().findChild<KavoFrame *>(QStringLiteral("TextureFrames_2"));
    // The form is not on screen here, so isVisible would be false for every page. isVisibleTo
    // tells whether the page would show if the form did.
    EXPECT_FALSE(mapping->isVisibleTo(&form()));
    // Tab indexes start at 0 and the frame names at 1, so tab 1 belongs to TextureFrames_2.
    tabs.setCurrentIndex(1);
    EXPECT_TRUE(mapping->isVisibleTo(&form()));
    EXPECT_EQ(mapping->BorderStyle(), 0);
    EXPECT_FALSE(form().findChild<KavoFrame *>(QStringLiteral("TextureFrames_1"))->isVisibleTo(&form()));
    EXPECT_FALSE(form().findChild<QCheckBox *>(QStringLiteral("FitButton"))->isVisibleTo(&form()))
        << "Fit belongs to the background variant";
}

// The host's view: the same rules through the C interface.
TEST_F(Mapping, HostDrivesTheMappingThroughTheCInterface)
{
    using testkit::CObject;
    using testkit::CVariant;
    CObject host = CObject::create("Vantorelv52.MaterialsProperties");
    EXPECT_EQ(host.get("projectionType").v.v.i4, 1);
    EXPECT_EQ(host.get("normalType").v.v.i4, 4);
    // Automation booleans are -1 for true and 0 for false, so a comparison with 1 would fail here.
    EXPECT_EQ(host.get("tile").v.v.boolean, -1);
    EXPECT_EQ(host.get("fit").v.v.boolean, 0);
    EXPECT_EQ(host.get("textureName").text(), QString());

    host.put("normalType", {CVariant::i4(MatUser)});
    // For an indexed property the index comes first and the new value last.
    host.put("normal", {CVariant::i4(2), CVariant::r8(0.125)});
    EXPECT_EQ(host.get("normal", {CVariant::i4(2)}).v.v.r8, 0.12);
    host.put("normalType", {CVariant::i4(MatZAxis)});
    EXPECT_EQ(host.get("normal", {CVariant::i4(2)}).v.v.r8, 1);

    host.put("TexScale", {CVariant::i4(0), CVariant::r8(2)});
    host.put("TexScale", {CVariant::i4(1), CVariant::r8(3)});
    host.put("maintainAR", {CVariant::boolean(true)});
    EXPECT_EQ(host.get("TexScale", {CVariant::i4(1)}).v.v.r8, 2);
    host.put("fit", {CVariant::boolean(true)});
    // Fit has emptied box 0 as well, so the scale that follows it drops from 2 to the fallback 1.
    EXPECT_EQ(host.get("TexScale", {CVariant::i4(2)}).v.v.r8, 1);
    EXPECT_EQ(host.get("Center", {CVariant::i4(0)}).v.v.r8, 0);
    host.put("projectionType", {CVariant::i4(7)});
    EXPECT_EQ(host.get("projectionType").v.v.i4, 1);

    std::vector<CVariant> args{CVariant::i4(3)};
    CVariant result;
    vtl_error error{};
    // call is used where a failure is expected: it returns the status, and the automation error
    // number arrives in the error record. The number is cast to unsigned because these codes have
    // the top bit set.
    EXPECT_EQ(host.call("normal", VTL_PROPERTYGET, args, &result, &error), VTL_E_EXCEPTION);
    EXPECT_EQ(static_cast<uint32_t>(error.number), 0x800A0154u);

    // Show runs the dialog and returns how it ended.
    std::vector<CVariant> showArgs{CVariant::str(QStringLiteral("Circle")), CVariant::str(QString())};
    {
        // Has to be in place before Show, which does not return until the dialog is closed. The
        // handler runs while Show is waiting, and its Cancel click is what lets the call come
        // back.
        testkit::ModalDriver driver;
        driver.on(QStringLiteral("MaterialsPropertiesDialog"), [](QWidget &w) {
            EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("Entity"))->text(), QStringLiteral("Circle"));
            testkit::click(w, QStringLiteral("CancelButton"));
        });
        EXPECT_EQ(host.call("Show", VTL_METHOD, showArgs, &result, &error), VTL_OK);
        EXPECT_EQ(result.v.v.i4, MatCancel);
    }

    host.put("textureName", {CVariant::str(QStringLiteral("Stones\\Granite.tex"))});
    host.invoke("DoUnload");
    EXPECT_EQ(host.get("textureName").text(), QString());
    // Fit was switched on above, so reading 0 here shows that DoUnload called by the host resets
    // the dialog too.
    EXPECT_EQ(host.get("fit").v.v.boolean, 0);
}

TEST_F(Mapping, HostReachesMaterialsThroughTheCInterface)
{
    using testkit::CObject;
    using testkit::CVariant;
    writeFile(QStringLiteral("a.tex"), "200501\r\n");
    writeFile(QStringLiteral("Woods/Oak.tex"), "200501\r\n");
    CObject host = CObject::create("Vantorelv52.MaterialsProperties");
    EXPECT_EQ(host.get("LibraryPath").text(), library());

    const CObject names = objectOf(host.invoke("getLibraryMaterials"));
    EXPECT_EQ(names.invoke("Count").v.v.i4, 2);
    // Host-side positions start at 1, so item 2 is the second and last of the two names.
    EXPECT_EQ(names.invoke("item", {CVariant::i4(2)}).text(), QStringLiteral("Woods\\Oak.tex"));

    const CObject list = objectOf(host.get("MaterialList"));
    // The list is the component's global one; entries left by others would shift the positions
    // used below.
    list.invoke("clear");
    const CObject material = objectOf(list.invoke("create"));
    material.invoke("load", {CVariant::str(QStringLiteral("Woods\\Oak.tex"))});
    EXPECT_EQ(material.get("edited").v.v.i4, 1);
    material.put("handle", {CVariant::str(QStringLiteral("7C"))});
    material.put("CMapColor", {CVariant::i4(4), CVariant::i4(0x00FF00)});
    // Looks the record up on the C++ side: what the host wrote through its handle must have
    // reached the component's own record, not a copy.
    EXPECT_EQ(ApplicationGlobal::materialList()->findByHandle(QStringLiteral("7C"))->CMapColor(4), 0x00FF00);

    // Index 4 was accepted above and 5 is past the end. This property reports it with another
    // number than the mapping vectors do.
    std::vector<CVariant> args{CVariant::i4(5)};
    CVariant result;
    vtl_error error{};
    EXPECT_EQ(material.call("CMapColor", VTL_PROPERTYGET, args, &result, &error), VTL_E_EXCEPTION);
    EXPECT_EQ(static_cast<uint32_t>(error.number), 0x800A0009u);
    // create has put one record into the list, so position 2 is the first one past the end.
    std::vector<CVariant> badItem{CVariant::i4(2)};
    EXPECT_EQ(list.call("item", VTL_METHOD, badItem, &result, &error), VTL_E_EXCEPTION);
    EXPECT_EQ(static_cast<uint32_t>(error.number), 0x800400C8u);
    // The source names the component's own member, not the item call the host made.
    EXPECT_STREQ(error.source, "MaterialsProperties!getMaterial");
    list.invoke("clear");
}

TEST_F(Mapping, HostWalksTheCollectionsThroughTheCInterface)
{
    using testkit::CObject;
    using testkit::CVariant;
    for (const char *f : {"b.tex", "A.tex", "Woods/c.tex"})
        writeFile(QString::fromLatin1(f), "200501\r\n");
    CObject host = CObject::create("Vantorelv52.MaterialsProperties");

    // The sorted names: item is the default member, the enumerator walks them in order.
    const CObject names = objectOf(host.invoke("getLibraryMaterials"));
    CVariant index = CVariant::i4(1);
    CVariant first;
    ASSERT_EQ(vtl_invoke(names.get(), VTL_DISPID_VALUE, VTL_METHOD | VTL_PROPERTYGET, &index.v, 1, &first.v, nullptr), VTL_OK);
    EXPECT_EQ(first.text(), QStringLiteral("A.tex"));
    // Done before the enumerator is requested, so that a wrongly added duplicate would appear in
    // the walk below.
    names.invoke("add", {CVariant::str(QStringLiteral("a.TEX"))}); // equal but for case: not added
    CVariant enumerator;
    ASSERT_EQ(vtl_invoke(names.get(), VTL_DISPID_NEWENUM, VTL_METHOD | VTL_PROPERTYGET, nullptr, 0, &enumerator.v, nullptr),
              VTL_OK);
    QStringList walked;
    CVariant item;
    // The enumerator returns 0 for as long as it delivers an item; any other value ends the walk.
    while (vtl_enum_next(enumerator.v.v.obj, &item.v) == 0) {
        walked << item.text();
        // Each item owns its string, so it is released before the next call writes into the same
        // variant.
        vtl_variant_clear(&item.v);
    }
    EXPECT_EQ(walked, (QStringList{"A.tex", "b.tex", "Woods\\c.tex"}));

    // The material list: records shared with the component, "nothing" for no match.
    const CObject list = objectOf(host.get("MaterialList"));
    list.invoke("clear");
    const CObject oak = objectOf(list.invoke("create"));
    oak.put("texturepreset", {CVariant::str(QStringLiteral("Woods\\Oak.tex"))});
    // create has already added the record, so this second add makes the count 2 with both entries
    // being the same record.
    list.invoke("add", {CVariant::object(oak.get())});
    EXPECT_EQ(list.invoke("Count").v.v.i4, 2);
    // Here the case of the name matters, unlike in the name list above. A miss is an object
    // variant holding null, not an error.
    const CVariant none = list.invoke("find", {CVariant::str(QStringLiteral("woods\\oak.tex"))});
    EXPECT_EQ(none.v.type, VTL_OBJECT);
    EXPECT_EQ(none.v.v.obj, nullptr);
    const CObject found = objectOf(list.invoke("find", {CVariant::str(QStringLiteral("Woods\\Oak.tex"))}));
    EXPECT_STREQ(vtl_class_name(found.get()), "clsMaterial");
    CVariant records;
    ASSERT_EQ(vtl_invoke(list.get(), VTL_DISPID_NEWENUM, VTL_METHOD | VTL_PROPERTYGET, nullptr, 0, &records.v, nullptr), VTL_OK);
    int walkedRecords = 0;
    while (vtl_enum_next(records.v.v.obj, &item.v) == 0) {
        // The temporary CObject gives up one reference and the clear below another, so the second
        // one has to be taken first.
        vtl_addref(item.v.v.obj);
        EXPECT_EQ(CObject(item.v.v.obj).get("texturepreset").text(), QStringLiteral("Woods\\Oak.tex"));
        vtl_variant_clear(&item.v);
        ++walkedRecords;
    }
    EXPECT_EQ(walkedRecords, 2) << "the same record twice";
    // Removes by position and takes one entry only, although the other holds the same record.
    list.invoke("remove", {CVariant::i4(1)});
    EXPECT_EQ(ApplicationGlobal::materialList()->Count(), 1);
    list.invoke("clear");
}

// A host may add "nothing" to the material list: every member then passes
// over the empty entry instead of failing on it.
TEST_F(Mapping, EmptyEntriesInTheMaterialListAreSkipped)
{
    using testkit::CObject;
    using testkit::CVariant;
    CObject host = CObject::create("Vantorelv52.MaterialsProperties");
    const CObject list = objectOf(host.get("MaterialList"));
    list.invoke("clear");
    list.invoke("add", {CVariant::object(nullptr)});
    // An empty entry counts and keeps its position; only the lookups pass over it.
    EXPECT_EQ(list.invoke("Count").v.v.i4, 1);
    EXPECT_EQ(list.invoke("item", {CVariant::i4(1)}).v.v.obj, nullptr);
    for (const char *lookup : {"find", "findByHandle"})
        EXPECT_EQ(list.invoke(lookup, {CVariant::str(QStringLiteral("x"))}).v.v.obj, nullptr) << lookup;
    list.invoke("removeByHandle", {CVariant::str(QStringLiteral("x"))});
    EXPECT_EQ(list.invoke("Count").v.v.i4, 1);

    const CObject oak = objectOf(list.invoke("create"));
    oak.put("handle", {CVariant::str(QStringLiteral("x"))});
    oak.put("texturepreset", {CVariant::str(QStringLiteral("Oak.tex"))});
    const CObject found = objectOf(list.invoke("find", {CVariant::str(QStringLiteral("Oak.tex"))}));
    EXPECT_NE(found.get(), oak.get()) << "each call hands out its own handle";
    // Two handles to one record have different addresses, so identity has to be asked through
    // vtl_same_object and not by comparing pointers.
    EXPECT_EQ(vtl_same_object(found.get(), oak.get()), 1);
    EXPECT_EQ(vtl_same_object(list.invoke("item", {CVariant::i4(1)}).v.v.obj, oak.get()), 0);
    EXPECT_EQ(vtl_same_object(nullptr, nullptr), 1);
    list.invoke("removeByHandle", {CVariant::str(QStringLiteral("x"))});
    EXPECT_EQ(list.invoke("Count").v.v.i4, 1) << "only the record went; the empty entry stays";

    CVariant records;
    ASSERT_EQ(vtl_invoke(list.get(), VTL_DISPID_NEWENUM, VTL_METHOD, nullptr, 0, &records.v, nullptr), VTL_OK);
    CVariant entry;
    // The empty entry is delivered like any other, with the return value 0 and a null object. A
    // walk must therefore end on the return value, not on the first null.
    ASSERT_EQ(vtl_enum_next(records.v.v.obj, &entry.v), 0);
    EXPECT_EQ(entry.v.type, VTL_OBJECT);
    EXPECT_EQ(entry.v.v.obj, nullptr);
    list.invoke("clear");
    EXPECT_EQ(list.invoke("Count").v.v.i4, 0);
}

// The enumerator is published as NewEnum and also answers to the
// underscored name that automation hosts use.
TEST_F(Mapping, EnumeratorAnswersToBothSpellings)
{
    using testkit::CObject;
    CObject host = CObject::create("Vantorelv52.MaterialsProperties");
    const CObject list = objectOf(host.get("MaterialList"));
    const CObject names = objectOf(host.invoke("getLibraryMaterials"));
    const CObject cities = CObject::create("Vantorelv52.clsCityList");
    // Three collections of different kinds must give the same id, and the lower-case spelling
    // shows that member names are matched without regard to case.
    for (const CObject *collection : {&list, &names, &cities})
        for (const char *name : {"NewEnum", "_NewEnum", "newenum"})
            EXPECT_EQ(collection->dispid(name), VTL_DISPID_NEWENUM) << vtl_class_name(collection->get()) << " " << name;
}
