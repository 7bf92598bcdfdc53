// The city list: reading city files line by line, lookups, and the same
// through the C interface a host uses; and the city file the component ships.
#include <vantorel/clsCityList.h>

#include "render/TimeZones.h"
#include "testkit/CApi.h"
#include "testkit/TestEnvironment.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantorel;
using testkit::CObject;
using testkit::CVariant;

namespace {

// Supplies city files in a temporary folder that goes away with the test.
class CityList : public ::testing::Test {
protected:
    QString write(const QByteArray &bytes)
    {
        // The name is fixed, so a second write() in the same test replaces the first file.
        const QString path = dir.filePath(QStringLiteral("cities.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // The file object is destroyed on return, which flushes and closes it before a list reads
        // the path.
        return path;
    }
    QTemporaryDir dir;
};

struct Expected {
    QString name;
    double latitude, longitude, zone;
};

TEST_F(CityList, EachLineMakesOneCityReadFieldByField)
{
    // Covers the reading rules: quotes protect a comma, blanks around a field are dropped, and a
    // number is read as far as it goes, so 12.5N gives 12.5 and east gives 0. Missing or empty
    // fields give 0, and a blank line still makes a city, with no name.
    const QString path = write("\"New York, NY\"  , 40.71, -74.01, -5\r\n"
                               "Lonely\r\n"
                               "\r\n"
                               "Odd, 12.5N, east, +5.75h\r\n"
                               "  Padded  ,1e1,-.5,\r\n"
                               "Last, 1, 2, 3"); // no line break after the last line
    clsCityList list;
    list.load(path);
    const Expected expected[] = {
        {QStringLiteral("New York, NY"), 40.71, -74.01, -5},
        {QStringLiteral("Lonely"), 0, 0, 0},
        {QString(), 0, 0, 0},
        {QStringLiteral("Odd"), 12.5, 0, 5.75},
        {QStringLiteral("Padded"), 10, -0.5, 0},
        {QStringLiteral("Last"), 1, 2, 3},
    };
    // Fatal on a mismatch, because the loop below uses the list's count to index the expected
    // array.
    ASSERT_EQ(list.Count(), static_cast<int32_t>(std::size(expected)));
    for (int i = 0; i < list.Count(); ++i) {
        // The list counts from 1, the array from 0.
        const auto city = list.item(i + 1);
        EXPECT_EQ(city->name(), expected[i].name) << i;
        EXPECT_DOUBLE_EQ(city->latitude(), expected[i].latitude) << i;
        EXPECT_DOUBLE_EQ(city->longitude(), expected[i].longitude) << i;
        EXPECT_DOUBLE_EQ(city->TimeZone(), expected[i].zone) << i;
    }
}

TEST_F(CityList, LoadingAppendsAndAMissingFileAddsNothing)
{
    const QString path = write("A, 1, 2, 3\nB, 4, 5, 6\n");
    clsCityList list;
    list.load(path);
    list.load(path);
    ASSERT_EQ(list.Count(), 4);
    // The list now reads A, B, A, B: a second load neither replaces nor merges equal names.
    EXPECT_EQ(list.item(3)->name(), QStringLiteral("A"));
    list.load(dir.filePath(QStringLiteral("missing.txt")));
    EXPECT_EQ(list.Count(), 4);
    list.clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(CityList, FindIsExactAndItemIsNullOutsideTheList)
{
    clsCityList list;
    list.load(write("Paris, 48.8, 2.3, 1\nParis, 33.6, -95.5, -6\n"));
    // Two cities share the name and the first wins. The pointers are compared, so find() must
    // return the list's own object and not a copy.
    EXPECT_EQ(list.find(QStringLiteral("Paris")), list.item(1));
    EXPECT_EQ(list.find(QStringLiteral("paris")), nullptr);
    EXPECT_EQ(list.find(QStringLiteral("Paris ")), nullptr);
    // With two cities the valid positions are 1 and 2.
    EXPECT_EQ(list.item(0), nullptr);
    EXPECT_EQ(list.item(3), nullptr);
    EXPECT_EQ(list.item(-1), nullptr);
}

TEST_F(CityList, AHostLoadsFindsAndWalksTheListThroughTheCInterface)
{
    const CObject list = CObject::create("Vantorelv52.clsCityList");
    ASSERT_NE(list.get(), nullptr);
    list.invoke("load", {CVariant::str(write("Zürich, 47.38, 8.54, 1\n\"Wellington, NZ\", -41.3, 174.8, 12\n"))});
    EXPECT_EQ(list.invoke("Count").v.v.i4, 2);

    const CVariant found = list.invoke("find", {CVariant::str(QStringLiteral("Wellington, NZ"))});
    ASSERT_EQ(found.v.type, VTL_OBJECT);
    ASSERT_NE(found.v.v.obj, nullptr);
    EXPECT_STREQ(vtl_class_name(found.v.v.obj), "clsCity");
    const CObject city(found.v.v.obj);
    // Both found and city refer to the object, so the second holder needs a reference of its own.
    vtl_addref(found.v.v.obj);
    EXPECT_DOUBLE_EQ(city.get("TimeZone").v.v.r8, 12);
    // A failed search is no error for the host: it gets a null object.
    EXPECT_EQ(list.invoke("find", {CVariant::str(QStringLiteral("zürich"))}).v.v.obj, nullptr);

    // item is the default member: dispatch id 0.
    for (const auto &[idx, name] : {std::pair{1, "Zürich"}, std::pair{0, ""}, std::pair{3, ""}}) {
        CVariant arg = CVariant::i4(idx);
        CVariant result;
        ASSERT_EQ(vtl_invoke(list.get(), VTL_DISPID_VALUE, VTL_METHOD | VTL_PROPERTYGET, &arg.v, 1, &result.v, nullptr),
                  VTL_OK);
        ASSERT_EQ(result.v.type, VTL_OBJECT);
        // An empty name marks a position outside the two-city list. The call still succeeds with
        // an object result, whose pointer is null.
        if (*name) {
            ASSERT_NE(result.v.v.obj, nullptr);
            vtl_addref(result.v.v.obj);
            EXPECT_EQ(CObject(result.v.v.obj).get("name").text(), QString::fromUtf8(name));
        } else {
            EXPECT_EQ(result.v.v.obj, nullptr) << idx;
        }
    }

    // The enumerator yields the cities in list order.
    CVariant enumerator;
    // Like item, the enumerator is reached by a reserved dispatch id, with no arguments.
    ASSERT_EQ(vtl_invoke(list.get(), VTL_DISPID_NEWENUM, VTL_METHOD | VTL_PROPERTYGET, nullptr, 0, &enumerator.v,
                         nullptr),
              VTL_OK);
    ASSERT_EQ(enumerator.v.type, VTL_OBJECT);
    QStringList names;
    CVariant item;
    while (vtl_enum_next(enumerator.v.v.obj, &item.v) == 0) {
        vtl_addref(item.v.v.obj);
        names << CObject(item.v.v.obj).get("name").text();
        // Gives up the variant's reference before the next round writes another object into it.
        vtl_variant_clear(&item.v);
    }
    EXPECT_EQ(names, QStringList({QStringLiteral("Zürich"), QStringLiteral("Wellington, NZ")}));
}

TEST_F(CityList, AHostCreatesCitiesAndWritesTheirFields)
{
    // A city created on its own, outside a list, is writable too.
    const CObject city = CObject::create("Vantorelv52.clsCity");
    ASSERT_NE(city.get(), nullptr);
    city.put("name", {CVariant::str(QStringLiteral("Anywhere"))});
    city.put("latitude", {CVariant::r8(95)}); // no checks: a record keeps what it is given
    city.put("longitude", {CVariant::r8(-200)});
    city.put("TimeZone", {CVariant::r8(5.25)});
    EXPECT_EQ(city.get("name").text(), QStringLiteral("Anywhere"));
    EXPECT_DOUBLE_EQ(city.get("latitude").v.v.r8, 95);
    EXPECT_DOUBLE_EQ(city.get("longitude").v.v.r8, -200);
    EXPECT_DOUBLE_EQ(city.get("TimeZone").v.v.r8, 5.25);
}

TEST(ShippedCities, TheComponentsCityFileHoldsRealPlacesInListedTimeZones)
{
    // Has to come before the load, which reads from the component folder.
    testkit::installComponentData({QStringLiteral("Cities.txt")});
    clsCityList list;
    list.load(testkit::componentFolder() + QStringLiteral("/Cities.txt"));
    // A lower bound, so cities can be added without touching the test.
    ASSERT_GE(list.Count(), 250);
    QComboBox zones;
    fillTimeZones(zones);
    QString previous;
    for (const auto &city : list.items()) {
        const std::string name = city->name().toStdString();
        EXPECT_FALSE(city->name().isEmpty());
        EXPECT_TRUE(city->name().contains(QStringLiteral(", "))) << name << ": city, country";
        // QString compares by code unit and not by language, so a name starting with an accented
        // letter belongs after Z. Equal names pass, and the empty start value sorts before the
        // first city.
        EXPECT_LE(previous, city->name()) << name << ": sorted by name";
        previous = city->name();
        EXPECT_GE(city->latitude(), -90) << name;
        EXPECT_LE(city->latitude(), 90) << name;
        EXPECT_GE(city->longitude(), -180) << name;
        EXPECT_LE(city->longitude(), 180) << name;
        EXPECT_NO_THROW(setTimeZone(zones, city->TimeZone())) << name;
        // Reading the zone back proves that this city's entry was selected and not left over from
        // the city before.
        EXPECT_DOUBLE_EQ(getTimeZone(zones), city->TimeZone()) << name;
    }
    const auto newYork = list.find(QStringLiteral("New York, United States"));
    ASSERT_NE(newYork, nullptr);
    EXPECT_NEAR(newYork->latitude(), 40.71, 0.01);
    EXPECT_NEAR(newYork->longitude(), -74.01, 0.01);
    EXPECT_EQ(newYork->TimeZone(), -5);
    ASSERT_NE(list.find(QStringLiteral("Kathmandu, Nepal")), nullptr);
    // 5.75 has an exact binary form, so plain equality is enough; the coordinates above get a
    // tolerance.
    EXPECT_EQ(list.find(QStringLiteral("Kathmandu, Nepal"))->TimeZone(), 5.75);
}

} // namespace
