/*
 * Checks the light list, the sun position calculation and the angle helpers, first through the C++
 * classes and at the end through the C API. Lights sit in a list counted from 1 whose records are
 * shared with the caller, so a change made through a light shows in the list and the other way
 * round. A refused call has to leave the list, the light or the output variables as they were.
 * Dates are day numbers with the time of day as their fraction, and the sun calculation and the
 * stored sun time share the same first and last day.
 */
#include <vantorel/Lighting.h>

#include "controls/Geometry.h"
#include "frame/DateTime.h"
#include "lighting/SunPosition.h"
#include "testkit/AutomationErrors.h"
#include "testkit/CApi.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantorel;

namespace {

// Only the name and the distance vary between callers. The date has to name a real day, because
// AddLight refuses any other.
std::shared_ptr<Light> add(Lighting &l, const QString &name, double dist = 0)
{
    return l.AddLight(name, PointLight, WorldCoord, 0x00FF00, 50, 10, dist, 20, 1, Date{45000.5});
}

void expectInvalidIndex(const std::function<void()> &call, const char *source)
{
    // Ties the enumerator to its number at compile time. The cast keeps the comparison unsigned:
    // the number has its top bit set and would be negative in a signed 32-bit type.
    static_assert(static_cast<uint32_t>(InvalidLightIndex) == 0x80040801u);
    EXPECT_TRUE(testkit::raises(call, 0x80040801u, QString::fromLatin1(source), QStringLiteral("Invalid Light Index")));
}

} // namespace

// Valid indexes run from 1 to getNLights(). With two lights, 0 and 3 are the nearest values
// outside, and each accessor has to name itself as the source of the error.
TEST(Lighting, IndexesAreCheckedByEveryAccessor)
{
    Lighting l;
    EXPECT_EQ(l.getNLights(), 0);
    expectInvalidIndex([&] { l.getLight(1); }, "Lighting!getLight");
    add(l, QStringLiteral("a"));
    add(l, QStringLiteral("b"));
    expectInvalidIndex([&] { l.getLight(0); }, "Lighting!getLight");
    expectInvalidIndex([&] { l.getLight(3); }, "Lighting!getLight");
    expectInvalidIndex([&] { l.removeLight(3); }, "Lighting!removeLight");
    expectInvalidIndex([&] { l.getLightName(-1); }, "Lighting!getLightName");
    expectInvalidIndex([&] { l.getLightType(3); }, "Lighting!getLightType");
    expectInvalidIndex([&] { l.getLightCoordinateSystem(3); }, "Lighting!getLightCoordinateSystem");
    expectInvalidIndex([&] { l.getLightColor(3); }, "Lighting!getLightColor");
    expectInvalidIndex([&] { l.getLightIntensity(3); }, "Lighting!getLightIntensity");
    expectInvalidIndex([&] { l.getLightAzimuth(3); }, "Lighting!getLightAzimuth");
    expectInvalidIndex([&] { l.getLightDistance(3); }, "Lighting!getLightDistance");
    expectInvalidIndex([&] { l.getLightDiameter(3); }, "Lighting!getLightDiameter");
    expectInvalidIndex([&] { l.getLightElevation(3); }, "Lighting!getLightElevation");
    expectInvalidIndex([&] { l.getLightSunTime(3); }, "Lighting!getLightSunTime");
    EXPECT_EQ(l.getLightName(1), QStringLiteral("a"));
    EXPECT_EQ(l.getLightName(2), QStringLiteral("b"));
    EXPECT_EQ(l.getNLights(), 2) << "failed calls change nothing";
}

// Azimuth, distance, elevation and diameter get 1, 2, 3 and 4, so two swapped arguments show up.
// Elevation comes before diameter in the argument list.
TEST(Lighting, AddLightStoresTheTenValuesInOrder)
{
    Lighting l;
    const auto light = l.AddLight(QStringLiteral("Sun"), PointLight, XYZCoord, 0x123456, 80, 1, 2, 3, 4, Date{44000.25});
    EXPECT_EQ(l.getLightName(1), QStringLiteral("Sun"));
    EXPECT_EQ(l.getLightType(1), PointLight);
    EXPECT_EQ(l.getLightCoordinateSystem(1), XYZCoord);
    EXPECT_EQ(l.getLightColor(1), 0x123456);
    EXPECT_EQ(l.getLightIntensity(1), 80);
    EXPECT_EQ(l.getLightAzimuth(1), 1);
    EXPECT_EQ(l.getLightDistance(1), 2);
    EXPECT_EQ(l.getLightElevation(1), 3);
    EXPECT_EQ(l.getLightDiameter(1), 4);
    EXPECT_EQ(l.getLightSunTime(1), Date{44000.25});
    EXPECT_EQ(light, l.getLight(1)) << "AddLight returns the listed light itself";
}

TEST(Lighting, ListSharesRecordsAndRemovalShifts)
{
    Lighting l;
    add(l, QStringLiteral("one"));
    add(l, QStringLiteral("two"));
    add(l, QStringLiteral("three"));
    l.getLight(2)->setname(QStringLiteral("renamed"));
    EXPECT_EQ(l.getLightName(2), QStringLiteral("renamed"));

    // Taken before the removal: the shared pointer keeps the record alive once the list has
    // dropped it, and "renamed" moves from index 2 to 1.
    const auto first = l.getLight(1);
    l.removeLight(1);
    EXPECT_EQ(l.getNLights(), 2);
    EXPECT_EQ(l.getLightName(1), QStringLiteral("renamed"));
    first->setintensity(7);
    EXPECT_EQ(first->intensity(), 7) << "a removed light stays usable for its holder";

    l.clearLights();
    EXPECT_EQ(l.getNLights(), 0);
    // Clearing a list that is already empty is allowed.
    l.clearLights();
    EXPECT_EQ(l.getNLights(), 0);
}

TEST(Lighting, FreshLightHasEmptyDefaults)
{
    Light light;
    EXPECT_TRUE(light.name().isEmpty());
    EXPECT_EQ(static_cast<int>(light.light_type()), 0);
    EXPECT_EQ(light.distance(), 0);
    EXPECT_EQ(light.sun_time_date(), Date{});
}

// Latitude counts north, longitude and zone count east, and azimuth runs clockwise from north.
// Second row: at longitude -75 and zone -5 clock noon is close to solar noon, so the sun stands
// almost due south at about 90 - 40 + 23.43 = 73.43 degrees. At midnight the elevation is
// negative.
TEST(SunPosition, AgreesWithTheAlmanacAtKnownSitesAndTimes)
{
    const struct {
        double latitude, longitude, zone;
        CalendarTime local;
        double azimuth, elevation;
    } rows[] = {
        {0, 0, 0, {2000, 1, 1, 12, 0, 0}, 178.0573, 66.9526},
        {40, -75, -5, {2000, 6, 21, 12, 0, 0}, 178.4902, 73.4328},
        {40, -75, -5, {2000, 6, 21, 0, 0, 0}, 359.5466, -26.5598},
        {48.85, 2.35, 1, {2020, 12, 21, 9, 30, 0}, 135.3518, 5.2182},
        {-33.9, 151.2, 10, {2015, 1, 15, 15, 0, 0}, 276.6053, 49.3954},
    };
    for (const auto &r : rows) {
        // The azimuth starts outside its range of 0 up to 360, so a value that was never written
        // fails below.
        double azimuth = -1, elevation = -1;
        sunPosition(r.latitude, r.longitude, r.zone, dateFromCalendar(r.local), azimuth, elevation);
        // Half a unit of the fourth decimal, the precision of the table.
        EXPECT_NEAR(azimuth, r.azimuth, 0.00005) << r.latitude << " " << r.local.year;
        EXPECT_NEAR(elevation, r.elevation, 0.00005) << r.latitude << " " << r.local.year;
        EXPECT_GE(azimuth, 0);
        EXPECT_LT(azimuth, 360);
    }
}

TEST(SunPosition, BadInputsRaiseInsteadOfReturningGarbage)
{
    double azimuth = 1, elevation = 2;
    EXPECT_THROW(sunPosition(std::nan(""), 0, 0, Date{36526.5}, azimuth, elevation), AutomationError);
    EXPECT_EQ(azimuth, 1) << "outputs untouched on failure";
    // Dates no calendar day answers to: far beyond year 9999, before year
    // 100, not a number. The host's member names itself as the source.
    Lighting lighting;
    // 2958465 is 31 December 9999 and -657434 is 1 January 100, so 2958466 and -657435 are the
    // nearest whole numbers outside.
    for (double date : {1e300, -1e300, 2958466.0, -657435.0, std::nan(""), HUGE_VAL}) {
        EXPECT_TRUE(testkit::raises([&] { lighting.calculateSunPosition(40, -75, -5, Date{date}, azimuth, elevation); },
                                    0x800A0006u, QStringLiteral("Lighting!calculateSunPosition")))
            << date;
    }
    EXPECT_EQ(azimuth, 1);
    EXPECT_NO_THROW(sunPosition(40, -75, -5, Date{2958465.9999}, azimuth, elevation)) << "the last day still works";
    // Before day 0 the fraction still counts forward from midnight: -657434.5 is noon of day
    // -657434. A plain test for date >= -657434 would wrongly refuse it.
    EXPECT_NO_THROW(sunPosition(40, -75, -5, Date{-657434.5}, azimuth, elevation)) << "and the first";
}

// A date that names no day would be kept, and then neither shown nor
// turned into the sun's position: the light and AddLight refuse it.
TEST(Lighting, ADateThatNamesNoDayIsRefused)
{
    Lighting lighting;
    Light light;
    // A valid date to start from, so that the check after the loop can tell a refused date from a
    // stored one.
    light.setsun_time_date(Date{36526.5});
    for (double date : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308, -1e308, 1e7}) {
        EXPECT_TRUE(testkit::raises([&] { light.setsun_time_date(Date{date}); }, 0x800A0006u,
                                    QStringLiteral("Light!sun_time_date")))
            << date;
        // The same date through AddLight has to name AddLight as the source, not the light's own
        // setter.
        EXPECT_TRUE(testkit::raises(
            [&] { lighting.AddLight(QStringLiteral("Sun"), PointLight, ViewCoord, 0, 1, 0, 0, 0, 0, Date{date}); },
            0x800A0006u, QStringLiteral("Lighting!AddLight")))
            << date;
    }
    EXPECT_EQ(light.sun_time_date(), Date{36526.5}) << "the date before stays";
    EXPECT_EQ(lighting.getNLights(), 0) << "no light is added";
    EXPECT_NO_THROW(light.setsun_time_date(Date{2958465.9999})) << "the last day";
    EXPECT_NO_THROW(light.setsun_time_date(Date{-657434.5})) << "the first";
}

TEST(Geometry, AngleFunctionsAtTheirEdges)
{
    using namespace geometry;
    EXPECT_EQ(arcSin(1.0), Pi / 2);
    EXPECT_EQ(arcSin(-1.0), -Pi / 2);
    // One step above 1 gives 0, where std::asin would give NaN.
    EXPECT_EQ(arcSin(std::nextafter(1.0, 2.0)), 0.0);
    EXPECT_NEAR(arcSin(0.5), std::asin(0.5), 1e-15);
    // An x this close to zero counts as zero: the result is exactly -Pi / 2, although the true
    // angle is about 1.7e-9 larger.
    EXPECT_EQ(arcTan2(-3, 0.5e-8), -Pi / 2);
    EXPECT_EQ(arcTan2(0, -1), Pi);
    EXPECT_EQ(arcTan2(0, 0), 0);
    EXPECT_NEAR(arcTan2(-1, -1), -3 * Pi / 4, 1e-12);
    // Negative angles are moved up by a full turn: -Pi / 4 becomes 7 * Pi / 4.
    EXPECT_NEAR(arcTan2Positive(-1, 1), TwoPi - Pi / 4, 1e-12);
}

TEST(LightingCApi, SunByReferenceAndSharedLights)
{
    using testkit::CObject;
    using testkit::CVariant;
    const CObject lighting = CObject::create("Vantorelv52.Lighting");
    // The last two arguments are overwritten in place with azimuth and elevation. Their starting 0
    // is far from both expected results.
    std::vector<CVariant> args{CVariant::r8(40), CVariant::r8(-75), CVariant::r8(-5),
                               CVariant::date(dateFromCalendar({2000, 6, 21, 12, 0, 0}).value), CVariant::r8(0),
                               CVariant::r8(0)};
    ASSERT_EQ(lighting.call("calculateSunPosition", VTL_METHOD, args), 0);
    EXPECT_NEAR(args[4].v.v.r8, 178.4902, 0.00005);
    EXPECT_NEAR(args[5].v.v.r8, 73.4328, 0.00005);

    // The light handed out is the listed one: renaming it renames the entry.
    CVariant light = lighting.invoke("AddLight", {CVariant::str(QStringLiteral("Key")), CVariant::i4(PointLight),
                                                  CVariant::i4(ViewCoord), CVariant::i4(0xFFFFFF), CVariant::r8(80),
                                                  CVariant::r8(0), CVariant::r8(10000), CVariant::r8(0),
                                                  CVariant::r8(0), CVariant::date(45000)});
    // The object member of the variant may be read only if its type says object, so a mismatch
    // ends the test here.
    ASSERT_EQ(light.v.type, VTL_OBJECT);
    const CObject held(light.v.v.obj);
    // light and held now refer to the same object, so a reference is added for the second holder.
    vtl_addref(held.get());
    held.put("name", {CVariant::str(QStringLiteral("Renamed"))});
    EXPECT_EQ(lighting.invoke("getLightName", {CVariant::i4(1)}).text(), QStringLiteral("Renamed"));
    EXPECT_EQ(held.get("distance").v.v.r8, 10000);
}
