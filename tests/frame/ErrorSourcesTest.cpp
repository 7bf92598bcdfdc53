// The number, source and description of every failure a host can provoke
// through a public member, as a C host sees it through vtl_invoke and as a
// C++ host sees it calling the member itself. Hosts match on these strings,
// so the table holds them exactly.
#include "frame/automation/Registry.h"
#include "testkit/CApi.h"

#include <vantorel/vantorel.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vantorel;
using namespace vantorel::automation;

namespace {

// All six codes have the top bit set, so they are kept unsigned. The first four are 0x800A0000
// plus a small number: 0x800A017C carries 380 and 0x800A0154 carries 340.
constexpr uint32_t InvalidValue = 0x800A017Cu;
constexpr uint32_t Overflow = 0x800A0006u;
constexpr uint32_t NoSuchElement = 0x800A0154u;
constexpr uint32_t OutOfRange = 0x800A0009u;
constexpr uint32_t InvalidLightIndex = 0x80040801u;
constexpr uint32_t InvalidMaterialIndex = 0x800400C8u;

// One row is one call that must fail. The types in args matter, because toC picks the C variant
// from them, hence int32_t{3} beside 1.01. An indexed property takes the index before the value. A
// null source stands for cls!member, which the test builds.
struct Failure {
    const char *cls;
    const char *member;
    int32_t flags;
    std::vector<Variant> args;
    uint32_t number;
    const char *source;
    const char *description;
};

const char *const ValueRefused = "Invalid property value";
const char *const TooLarge = "Overflow";
const char *const NoLight = "Invalid Light Index";
const char *const NoMaterial = "Invalid Material Index";
const char *const NoElement = "Control array element does not exist";

// Leaves the source null, so getLight is checked against Lighting!getLight. The rows rely on a new
// Lighting object refusing index 1.
Failure lightIndex(const char *method)
{
    return {"Lighting", method, VTL_METHOD, {int32_t{1}}, InvalidLightIndex, nullptr, NoLight};
}

std::vector<Failure> failures()
{
    // Hosts see several forms of source: clsMaterialList reports getMaterial or removeMaterial of
    // MaterialsProperties, and the indexed MaterialsProperties rows give the class alone.
    // FloorSize is here twice because 5.03 is refused as a value while 1e12 overflows.
    std::vector<Failure> rows = {
        {"RenderOptions", "ShadowTestingThreshold", VTL_PROPERTYPUT, {1.01}, InvalidValue,
         "RenderOptions!ShadowTestingThreshold", ValueRefused},
        {"RenderOptions", "SurfaceSmoothing", VTL_PROPERTYPUT, {int32_t{3}}, InvalidValue,
         "RenderOptions!SurfaceSmoothing", ValueRefused},
        {"RenderOptions", "DoubleSided", VTL_PROPERTYPUT, {int32_t{-1}}, InvalidValue, "RenderOptions!DoubleSided",
         ValueRefused},
        {"RenderOptions", "ShowFloor", VTL_PROPERTYPUT, {int32_t{3}}, InvalidValue, "RenderOptions!ShowFloor",
         ValueRefused},
        {"RenderOptions", "FloorSize", VTL_PROPERTYPUT, {5.03}, InvalidValue, "RenderOptions!FloorSize",
         ValueRefused},
        {"RenderOptions", "FloorSize", VTL_PROPERTYPUT, {1e12}, Overflow, "RenderOptions!FloorSize", TooLarge},
        {"RenderOptions", "LightSamples", VTL_PROPERTYPUT, {int32_t{5}}, InvalidValue, "RenderOptions!LightSamples",
         ValueRefused},
        {"RenderOptions", "latitude", VTL_PROPERTYPUT, {3e7}, Overflow, "RenderOptions!latitude", TooLarge},
        {"RenderOptions", "longitude", VTL_PROPERTYPUT, {-3e7}, Overflow, "RenderOptions!longitude", TooLarge},
        {"RenderOptions", "TimeZone", VTL_PROPERTYPUT, {5.25}, InvalidValue, "RenderOptions!TimeZone",
         ValueRefused},
        {"Lighting", "calculateSunPosition", VTL_METHOD, {48.0, 11.0, 1.0, Date{1e9}, 0.0, 0.0}, Overflow,
         "Lighting!calculateSunPosition", TooLarge},
        {"clsMaterialList", "item", VTL_METHOD, {int32_t{0}}, InvalidMaterialIndex,
         "MaterialsProperties!getMaterial", NoMaterial},
        {"clsMaterialList", "remove", VTL_METHOD, {int32_t{0}}, InvalidMaterialIndex,
         "MaterialsProperties!removeMaterial", NoMaterial},
        {"MaterialsProperties", "normal", VTL_PROPERTYGET, {int32_t{3}}, NoSuchElement, "MaterialsProperties",
         NoElement},
        {"MaterialsProperties", "normal", VTL_PROPERTYPUT, {int32_t{-1}, 1.0}, NoSuchElement, "MaterialsProperties",
         NoElement},
        {"MaterialsProperties", "Center", VTL_PROPERTYGET, {int32_t{3}}, NoSuchElement, "MaterialsProperties",
         NoElement},
        {"MaterialsProperties", "Center", VTL_PROPERTYPUT, {int32_t{3}, 1.0}, NoSuchElement, "MaterialsProperties",
         NoElement},
        {"MaterialsProperties", "TexScale", VTL_PROPERTYGET, {int32_t{3}}, NoSuchElement, "MaterialsProperties",
         NoElement},
        {"MaterialsProperties", "TexScale", VTL_PROPERTYPUT, {int32_t{3}, 1.0}, NoSuchElement,
         "MaterialsProperties", NoElement},
        {"ColorSelection", "setColor", VTL_METHOD, {int32_t{256}, int32_t{0}, QStringLiteral("none")}, NoSuchElement,
         "ColorSelection!setColor", NoElement},
        // Failures no member names: the component's own name is the source.
        {"MaterialsProperties", "Rotation", VTL_PROPERTYPUT, {1e12}, Overflow, "Vantorelv52", TooLarge},
        {"MaterialsProperties", "Skew", VTL_PROPERTYPUT, {-1e12}, Overflow, "Vantorelv52", TooLarge},
        {"SortedStringList", "item", VTL_METHOD, {int32_t{0}}, OutOfRange, "Vantorelv52", "Subscript out of range"},
        {"clsMaterial", "Center", VTL_PROPERTYGET, {int32_t{3}}, OutOfRange, "Vantorelv52", "Subscript out of range"},
    };
    for (const char *method : {"removeLight", "getLight", "getLightName", "getLightType", "getLightCoordinateSystem",
                               "getLightColor", "getLightIntensity", "getLightAzimuth", "getLightDistance",
                               "getLightDiameter", "getLightElevation", "getLightSunTime"})
        rows.push_back(lightIndex(method));
    return rows;
}

// How a host reaches a class it cannot create: through a member of another.
struct Path {
    const char *cls;
    const char *from;
    const char *member;
};
// The entries chain: clsMaterial comes from clsMaterialList, which comes from MaterialsProperties,
// which has no entry and is created directly. A cycle among them would make reachObject and reachC
// recurse without end.
const Path paths[] = {
    {"clsMaterialList", "MaterialsProperties", "MaterialList"},
    {"SortedStringList", "MaterialsProperties", "getLibraryMaterials"},
    {"clsMaterial", "clsMaterialList", "create"},
};

// Null means that the class is created directly, not that it is unknown.
const Path *pathTo(const char *cls)
{
    for (const Path &p : paths)
        if (qstrcmp(p.cls, cls) == 0)
            return &p;
    return nullptr;
}

// Throws on an unknown name, so a misspelt row ends the test. callCpp catches AutomationError
// alone and does not take this for the expected failure.
const ClassInfo &classNamed(const char *name)
{
    for (const ClassInfo *cls : publicClasses())
        if (cls->name == QLatin1String(name))
            return *cls;
    throw std::logic_error(std::string("no public class ") + name);
}

// The name alone does not tell a read from a write, so it gives only the dispid, and the dispid
// with the flags gives the entry. The two normal rows part at that second lookup.
const MemberInfo &memberOf(const ClassInfo &cls, const char *name, int32_t flags)
{
    const MemberInfo *named = cls.findByName(QLatin1String(name));
    const MemberInfo *member = named ? cls.find(named->dispid, flags) : nullptr;
    if (!member)
        throw std::logic_error(std::string("no member ") + name);
    return *member;
}

// The C++ side: the object as the component's own code holds it, the call
// made by the member table's invoker, which calls the C++ member.
ObjectRef reachObject(const char *cls)
{
    const Path *path = pathTo(cls);
    if (!path)
        return classNamed(cls).create();
    // For clsMaterial this recurses twice: MaterialsProperties is created, its MaterialList is
    // invoked to get the list, and create is invoked on the list to get the material.
    const ObjectRef owner = reachObject(path->from);
    const ClassInfo &ownerClass = classNamed(path->from);
    const MemberInfo *member = ownerClass.findByName(QLatin1String(path->member));
    std::vector<Variant> none;
    return toObject(member->invoke(*owner, none));
}

struct Raised {
    uint32_t number;
    std::string source;
    std::string description;
};

std::optional<Raised> callCpp(const Failure &f)
{
    const ObjectRef object = reachObject(f.cls);
    // invoke takes a non-const vector, so it gets a copy and the row stays as written.
    std::vector<Variant> args = f.args;
    try {
        memberOf(classNamed(f.cls), f.member, f.flags).invoke(*object, args);
    } catch (const AutomationError &e) {
        return Raised{static_cast<uint32_t>(e.number()), e.source().toStdString(), e.description().toStdString()};
    }
    return std::nullopt;
}

// The C side, as a host calls it.
testkit::CVariant toC(const Variant &v)
{
    // A row with a new kind of argument needs a branch here, or the throw below ends the test.
    if (const auto *i = v.getIf<int32_t>())
        return testkit::CVariant::i4(*i);
    if (const auto *d = v.getIf<double>())
        return testkit::CVariant::r8(*d);
    if (const auto *date = v.getIf<Date>())
        return testkit::CVariant::date(date->value);
    if (const auto *s = v.getIf<QString>())
        return testkit::CVariant::str(*s);
    throw std::logic_error("argument kind the table does not use");
}

testkit::CObject reachC(const char *cls)
{
    const Path *path = pathTo(cls);
    if (!path)
        return testkit::CObject::create(("Vantorelv52." + std::string(cls)).c_str());
    const testkit::CObject owner = reachC(path->from);
    std::vector<testkit::CVariant> none;
    testkit::CVariant result;
    // Both flags are passed because a path may lead through a method or a property, and the table
    // does not say which.
    owner.call(path->member, VTL_METHOD | VTL_PROPERTYGET, none, &result);
    // The returned CObject needs a reference of its own: the one in result belongs to that
    // variant, which goes out of scope at the return.
    vtl_addref(result.v.v.obj);
    return testkit::CObject(result.v.v.obj);
}

std::optional<Raised> callC(const Failure &f)
{
    const testkit::CObject object = reachC(f.cls);
    std::vector<testkit::CVariant> args;
    for (const Variant &a : f.args)
        args.push_back(toC(a));
    vtl_error error{};
    // The error record is read for VTL_E_EXCEPTION alone. Any other return code, success or not,
    // gives an empty result and shows up in the test as "raised nothing".
    if (object.call(f.member, f.flags, args, nullptr, &error) != VTL_E_EXCEPTION)
        return std::nullopt;
    return Raised{static_cast<uint32_t>(error.number), error.source, error.description};
}

} // namespace

// Runs each row through both faces, callC through the C interface and callCpp through the member
// table, and holds both to the same three values. Each call reaches a new object, so no row sees
// what an earlier one left on it.
TEST(ErrorSources, EveryFailureReachesCAndCppHostsWithItsNumberSourceAndDescription)
{
    for (const Failure &f : failures()) {
        const std::string source = f.source ? std::string(f.source) : std::string(f.cls) + "!" + f.member;
        // Both calls are made before the first comparison, since the list is built in full first.
        // std::pair turns both labels into const char *, so the two elements have one type.
        for (const auto &[face, raised] : {std::pair{"C", callC(f)}, std::pair{"C++", callCpp(f)}}) {
            const std::string what = std::string(face) + " " + f.cls + "." + f.member;
            // ASSERT ends the whole test at the first call that raises nothing, because raised is
            // dereferenced below; a failed EXPECT lets the remaining rows run.
            ASSERT_TRUE(raised.has_value()) << what << " raised nothing";
            EXPECT_EQ(raised->number, f.number) << what;
            EXPECT_EQ(raised->source, source) << what;
            EXPECT_EQ(raised->description, f.description) << what;
        }
    }
}
