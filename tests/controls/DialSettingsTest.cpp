/*
 * Checks how the dials load and save their settings through a PropertyBag. Reading tells three
 * cases apart: a missing key sets the default, a key in other letter case is still found, and a
 * stored value that cannot be used leaves the property as it was while the remaining ones are
 * read. Writing stores each setting, defaults included, so that a bag written by one control
 * rebuilds it in another.
 */
#include "DialTestSupport.h"

#include "controls/AzimuthControl.h"
#include "controls/ElevationControl.h"

#include <QSignalSpy>

using vantorel::AzimuthControl;
using vantorel::ElevationControl;
using vantorel::PropertyBag;

const int32_t ButtonFace = vantorel::ColorValue::system(vantorel::ColorValue::ButtonFace);

TEST(DialSettings, MissingSettingsGiveTheDefaults)
{
    ElevationControl control;
    // The properties start away from their defaults, so the checks below fail if a missing key is
    // merely skipped. The spy is made after this assignment and counts only what reading does.
    control.setValue(12);
    control.setCaption("Tilt");
    control.setPlusMinus(true);
    control.setPointerWidth(9);
    QSignalSpy changes(&control, &ElevationControl::Change);
    control.readProperties(PropertyBag());
    EXPECT_EQ(control.Value(), 0);
    EXPECT_EQ(changes.count(), 1) << "Value is read through its setter";
    EXPECT_EQ(control.Caption(), "Elevation");
    EXPECT_FALSE(control.PlusMinus());
    EXPECT_EQ(control.PointerWidth(), 4);
    EXPECT_EQ(control.PointerColor(), 0xFF0000);
    EXPECT_EQ(control.BackColor(), ButtonFace);
    EXPECT_EQ(control.FormatString(), "#0.00");
}

TEST(DialSettings, TheDialogsLowerCaseKeysAreRead)
{
    PropertyBag bag;
    bag.write("value", 33.5);
    bag.write("pointercolor", 0x00FF00);
    bag.write("forecolor", 0x0000FF);
    bag.write("backcolor", -2147483633); // 0x8000000F as a signed 32-bit value
    bag.write("pointerwidth", 2);
    bag.write("caption", "North");
    bag.write("formatstring", "0.0");
    AzimuthControl control;
    control.readProperties(bag);
    EXPECT_EQ(control.Value(), 33.5);
    EXPECT_EQ(dialtest::readout(control, "AzimuthReadout")->text(), " 33.5");
    EXPECT_EQ(control.PointerColor(), 0x00FF00);
    EXPECT_EQ(control.ForeColor(), 0x0000FF);
    EXPECT_EQ(control.BackColor(), ButtonFace);
    EXPECT_EQ(control.PointerWidth(), 2);
    EXPECT_EQ(control.Caption(), "North");
    EXPECT_EQ(control.FormatString(), "0.0");
}

// Value has to stay at 5 here, not fall to the default 0 as it would if the key were missing. 1e20
// does not fit a 32-bit colour.
TEST(DialSettings, ASettingThatCannotBeReadIsPassedOver)
{
    PropertyBag bag;
    bag.write("Value", "not a number");
    bag.write("PointerWidth", 7);
    bag.write("ForeColor", 1e20);
    bag.write("PlusMinus", true);
    bag.write("Caption", "Tilt");
    ElevationControl control;
    control.setValue(5);
    control.readProperties(bag);
    EXPECT_EQ(control.Value(), 5);
    EXPECT_EQ(control.ForeColor(), 0);
    EXPECT_EQ(control.PointerWidth(), 7);
    EXPECT_TRUE(control.PlusMinus());
    EXPECT_EQ(control.Caption(), "Tilt");

    // A value the readout cannot show fails its setter; the rest still reads.
    PropertyBag huge;
    huge.write("Value", 1e9);
    huge.write("Caption", "After");
    // Calling setValue with such a number throws, but readProperties keeps the error to itself; an
    // exception here would fail the test.
    control.readProperties(huge);
    EXPECT_EQ(control.Caption(), "After");
}

TEST(DialSettings, PlusMinusReadsBooleansNumbersAndTheirWords)
{
    // Any number but 0 counts as true, and the words are matched in any letter case. Other text
    // ends as false, which is also what a new control starts with.
    const std::pair<QVariant, bool> cases[] = {
        {true, true}, {false, false}, {-1, true}, {0, false}, {"True", true}, {"false", false}, {"yes please", false},
    };
    for (const auto &[stored, expected] : cases) {
        ElevationControl control;
        PropertyBag bag;
        bag.write("plusminus", stored);
        control.readProperties(bag);
        EXPECT_EQ(control.PlusMinus(), expected) << stored.toString().toStdString();
    }
}

TEST(DialSettings, SavingWritesEverySettingAlways)
{
    ElevationControl elevation;
    // The value is below 0 while PlusMinus is off, and it is still saved and read back unchanged.
    elevation.setValue(-12.25);
    PropertyBag bag;
    elevation.writeProperties(bag);
    const std::pair<const char *, QVariant> expected[] = {
        {"Value", -12.25},          {"PointerColor", 0xFF0000}, {"ForeColor", 0},
        {"BackColor", ButtonFace}, {"PointerWidth", 4},          {"Caption", "Elevation"},
        {"PlusMinus", false},       {"FormatString", "#0.00"},
    };
    // Comparing the number of keys catches an extra setting, which the loop below would not
    // notice.
    EXPECT_EQ(bag.keys().size(), std::size(expected));
    for (const auto &[key, value] : expected)
        EXPECT_EQ(bag.read(key, QVariant()).toString(), value.toString()) << key;

    // What is written reads back as the same control.
    ElevationControl copy;
    copy.readProperties(bag);
    EXPECT_EQ(copy.Value(), -12.25);
    PropertyBag azimuthBag;
    AzimuthControl().writeProperties(azimuthBag);
    // Only the elevation dial has this setting.
    EXPECT_FALSE(azimuthBag.contains("PlusMinus"));
    EXPECT_EQ(azimuthBag.read("formatstring", QVariant()).toString(), "##0.00");
}
