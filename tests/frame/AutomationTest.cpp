/*
 * Drives the automation layer from the outside, mostly through the C functions a host calls, and
 * compares results, error records and the JSON type library with fixed expectations. Conversions
 * are tested directly on Variant values; the same rules then reappear as result codes and messages
 * when arguments pass through vtl_invoke. Creation, class factories and registration are tested as
 * a host would go through them. The unloading test depends on process-wide state: it expects no
 * live object at its start, so the other tests must release what they create.
 */
#include "testkit/CApi.h"

#include "frame/automation/Registry.h"
#include "frame/automation/Variant.h"

#include <vantorel/Enums.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

using namespace vantorel;
using namespace vantorel::automation;
using testkit::CObject;
using testkit::CVariant;

TEST(VariantConversion, WholeNumbersRoundHalvesToEvenAndOverflow)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text follows
    // the same rule once its surrounding blanks are dropped, so " 7.5 " gives 8.
    EXPECT_EQ(toInt32(Variant(2.5)), 2);
    EXPECT_EQ(toInt32(Variant(3.5)), 4);
    EXPECT_EQ(toInt32(Variant(-2.5)), -2);
    EXPECT_EQ(toInt32(Variant(QStringLiteral(" 7.5 "))), 8);
    // True converts to -1, all bits set, not to 1.
    EXPECT_EQ(toInt32(Variant(true)), -1);
    EXPECT_EQ(toInt16(Variant(int32_t(32767))), 32767);
    // 32768 is one past the 16-bit maximum; it must throw rather than wrap to -32768.
    EXPECT_THROW(toInt16(Variant(int32_t(32768))), AutomationError);
    EXPECT_THROW(toInt32(Variant(3e9)), AutomationError);
    // NaN compares false with both bounds, so a check that only asks "below the minimum or above
    // the maximum" would let it through.
    EXPECT_THROW(toInt32(Variant(std::nan(""))), AutomationError);
    // A value that is no number at all raises ConversionError, whereas a number out of range
    // raises AutomationError above. A comma is not taken as a decimal point.
    EXPECT_THROW(toDouble(Variant(QStringLiteral("1,5"))), ConversionError);
    EXPECT_THROW(toDouble(Variant(NullValue{})), ConversionError);
    EXPECT_EQ(toString(Variant(0.25)), QStringLiteral("0.25"));
    EXPECT_EQ(toString(Variant(int32_t(-4))), QStringLiteral("-4"));
    EXPECT_TRUE(toBool(Variant(QStringLiteral("true"))));
}

TEST(CApi, EveryRefusedCreationHasItsOwnResult)
{
    // A pointer that is not null shows that a refused creation clears the output instead of
    // leaving it alone.
    vtl_object *obj = reinterpret_cast<vtl_object *>(1);
    EXPECT_EQ(vtl_create("Vantorelv52.NoSuchClass", &obj), VTL_E_CLASSNOTREG);
    EXPECT_EQ(obj, nullptr);
    // Light is a known class that a host may not create by itself, which gives a different result
    // from an unknown name.
    EXPECT_EQ(vtl_create("Vantorelv52.Light", &obj), VTL_E_NOAGGREGATION);
    EXPECT_EQ(vtl_create(nullptr, &obj), VTL_E_INVALIDARG);
    EXPECT_EQ(vtl_create("vantorelv52.lighting", &obj), 0) << "ProgIDs match without regard to case";
    EXPECT_STREQ(vtl_class_name(obj), "Lighting");
    // A leaked object would keep the library in use and fail the unloading test's first check.
    vtl_release(obj);
}

TEST(CApi, EveryRefusedCallHasItsOwnResult)
{
    const CObject lighting = CObject::create("Vantorelv52.Lighting");
    int32_t id = 0;
    // Member names, like ProgIDs, match without regard to case. The id found here serves the
    // direct vtl_invoke calls below.
    EXPECT_EQ(vtl_get_dispid(lighting.get(), "GETNLIGHTS", &id), 0);
    EXPECT_EQ(id, 0x60030007);
    EXPECT_EQ(vtl_get_dispid(lighting.get(), "nothing", &id), VTL_E_UNKNOWNNAME);
    EXPECT_EQ(vtl_invoke(lighting.get(), 0x12345, VTL_METHOD, nullptr, 0, nullptr, nullptr), VTL_E_MEMBERNOTFOUND);
    // The id exists, but as a method: asking for it as a property put is answered as if there were
    // no such member.
    EXPECT_EQ(vtl_invoke(lighting.get(), 0x60030007, VTL_PROPERTYPUT, nullptr, 0, nullptr, nullptr),
              VTL_E_MEMBERNOTFOUND);
    EXPECT_EQ(vtl_invoke(nullptr, 0x60030007, VTL_METHOD, nullptr, 0, nullptr, nullptr), VTL_E_INVALIDARG);
    // A refused call still leaves the result empty, so the host may clear it.
    for (int32_t count : {-1, 2}) {
        // The garbage fill makes sure the call itself sets the type to VTL_EMPTY; otherwise
        // vtl_variant_clear would act on a meaningless type. A count of -1 is invalid in itself,
        // and a count of 2 is invalid because the argument pointer is null.
        vtl_variant result;
        std::memset(&result, 0xA5, sizeof result);
        EXPECT_EQ(vtl_invoke(lighting.get(), 0x60030007, VTL_METHOD, nullptr, count, &result, nullptr),
                  VTL_E_INVALIDARG);
        EXPECT_EQ(result.type, VTL_EMPTY) << count;
        vtl_variant_clear(&result);
    }

    // The refusals of the arguments say which one and why, in the error a
    // host passes anyway.
    vtl_error refusal{};
    // getNLights takes no arguments, so one is already too many. The result code is repeated in
    // the error's number, and the source names class and member.
    std::vector<CVariant> tooMany{CVariant::i4(1)};
    EXPECT_EQ(lighting.call("getNLights", VTL_METHOD, tooMany, nullptr, &refusal), VTL_E_BADPARAMCOUNT);
    EXPECT_EQ(refusal.number, VTL_E_BADPARAMCOUNT);
    EXPECT_STREQ(refusal.source, "Lighting!getNLights");
    EXPECT_STREQ(refusal.description, "Lighting!getNLights takes 0 arguments (), not 1");
    // "one" holds no number, so the conversion fails before the method runs. Compare "1" further
    // down, which converts.
    std::vector<CVariant> notANumber{CVariant::str(QStringLiteral("one"))};
    EXPECT_EQ(lighting.call("getLight", VTL_METHOD, notANumber, nullptr, &refusal), VTL_E_TYPEMISMATCH);
    EXPECT_STREQ(refusal.description, "Argument 1 (idx) of Lighting!getLight: expected long, got a string");
    // Arguments are counted from 1 in the message. The name "Sun" is a fitting string; the second
    // string stands where a LightType is expected and is the one reported.
    std::vector<CVariant> addLight{CVariant::str(QStringLiteral("Sun")), CVariant::str(QStringLiteral("sun")),
                                   CVariant::i4(1), CVariant::i4(0), CVariant::r8(1), CVariant::r8(0),
                                   CVariant::r8(0), CVariant::r8(0), CVariant::r8(0), CVariant::date(0)};
    EXPECT_EQ(lighting.call("AddLight", VTL_METHOD, addLight, nullptr, &refusal), VTL_E_TYPEMISMATCH);
    EXPECT_STREQ(refusal.description, "Argument 2 (ltype) of Lighting!AddLight: expected LightType, got a string");
    vtl_variant unknownKind{};
    // A type the library does not know must be refused with a message, not read as one of the
    // known kinds.
    unknownKind.type = 77;
    EXPECT_EQ(vtl_invoke(lighting.get(), 0x60030000, VTL_METHOD, &unknownKind, 1, nullptr, &refusal),
              VTL_E_TYPEMISMATCH);
    EXPECT_STREQ(refusal.description,
                 "Argument 1 (idx) of Lighting!removeLight: expected long, got a variant of unknown type 77");

    // A string holding a number converts to a number parameter; an index out
    // of the 32-bit range is the overflow error, reported as an exception.
    std::vector<CVariant> textIndex{CVariant::str(QStringLiteral("1"))};
    // The text "1" becomes the index 1 and the call reaches getLight, which raises the invalid
    // light index error itself. Hence VTL_E_EXCEPTION with the details in the error, not
    // VTL_E_TYPEMISMATCH.
    vtl_error error{};
    EXPECT_EQ(lighting.call("getLight", VTL_METHOD, textIndex, nullptr, &error), VTL_E_EXCEPTION);
    EXPECT_EQ(static_cast<uint32_t>(error.number), 0x80040801u);
    // 1e12 is a number, but far above 2147483647, so it is an overflow and not a type mismatch.
    std::vector<CVariant> huge{CVariant::r8(1e12)};
    EXPECT_EQ(lighting.call("getLight", VTL_METHOD, huge, nullptr, &error), VTL_E_EXCEPTION);
    EXPECT_EQ(static_cast<uint32_t>(error.number), 0x800A0006u);
    EXPECT_STREQ(error.description, "Overflow");
}

TEST(CApi, ClassFactoriesAndUnloading)
{
    // 0 means the library may be unloaded and 1 that it is still in use. Everything below is
    // measured against this empty start.
    EXPECT_EQ(DllCanUnloadNow(), 0);
    const ClassInfo *lightingClass = classByProgId(QStringLiteral("Vantorelv52.Lighting"));
    ASSERT_NE(lightingClass, nullptr);
    const QUuid u = lightingClass->clsid;
    // The id is copied field by field, and its last eight bytes as a block, because QUuid and
    // vtl_guid are separate types.
    vtl_guid clsid{u.data1, u.data2, u.data3, {}};
    std::memcpy(clsid.data4, u.data4, 8);

    void *out = nullptr;
    ASSERT_EQ(DllGetClassObject(&clsid, nullptr, &out), 0);
    auto *factory = static_cast<vtl_class_factory *>(out);
    EXPECT_EQ(DllCanUnloadNow(), 1) << "a live factory keeps the library";
    vtl_object *obj = nullptr;
    ASSERT_EQ(factory->create_instance(factory, &obj), 0);
    EXPECT_STREQ(vtl_class_name(obj), "Lighting");
    // The factory goes first while its object lives on, so the next check shows that the object
    // alone keeps the library. Only after both are released does the answer return to 0.
    factory->release(factory);
    EXPECT_EQ(DllCanUnloadNow(), 1) << "a live object keeps the library";
    vtl_release(obj);
    EXPECT_EQ(DllCanUnloadNow(), 0);

    // Light is listed in the class table, yet gets no factory, the same refusal vtl_create gives.
    const QUuid l = classByProgId(QStringLiteral("Vantorelv52.Light"))->clsid;
    vtl_guid lightId{l.data1, l.data2, l.data3, {}};
    std::memcpy(lightId.data4, l.data4, 8);
    EXPECT_EQ(DllGetClassObject(&lightId, nullptr, &out), VTL_E_NOAGGREGATION);
    vtl_guid unknown{1, 2, 3, {4}};
    EXPECT_EQ(DllGetClassObject(&unknown, nullptr, &out), VTL_E_CLASSNOTREG);
}

TEST(CApi, RegisteringWritesTheRegistrationFileAndUnregisteringRemovesIt)
{
    // The registration is written under the user's generic data location, and the test ends with
    // that file gone.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/vantorel/registration.json");
    ASSERT_EQ(DllRegisterServer(), 0);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QJsonObject reg = QJsonDocument::fromJson(in.readAll()).object();
    in.close();
    EXPECT_FALSE(reg.value(QStringLiteral("library")).toString().isEmpty());
    EXPECT_TRUE(reg.value(QStringLiteral("typeLibrary")).toString().endsWith(QStringLiteral("Vantorelv52.json")));
    bool found = false;
    // ProgID and clsid must match within the same entry; |= keeps a match found earlier while the
    // loop goes on.
    for (const QJsonValue &c : reg.value(QStringLiteral("classes")).toArray())
        found |= c.toObject().value(QStringLiteral("progId")).toString() == QStringLiteral("Vantorelv52.Lighting") &&
                 c.toObject().value(QStringLiteral("clsid")).toString() ==
                     classByProgId(QStringLiteral("Vantorelv52.Lighting"))->clsid.toString();
    EXPECT_TRUE(found);
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_FALSE(QFile::exists(file));
}

TEST(TypeLibrary, ListsEveryErrorNumberAsTheCHeaderNamesIt)
{
    const QJsonObject lib = QJsonDocument::fromJson(vtl_type_library()).object();
    std::map<QString, std::pair<int32_t, QString>> errors;
    for (const QJsonValue &e : lib.value(QStringLiteral("errors")).toArray()) {
        const QJsonObject error = e.toObject();
        // toInt falls back to 0 for a number outside the int range, so the library has to list
        // these codes as signed values: 0x80040801 appears as -2147219455.
        errors[error.value(QStringLiteral("name")).toString()] = {error.value(QStringLiteral("number")).toInt(),
                                                                  error.value(QStringLiteral("description")).toString()};
        EXPECT_FALSE(error.value(QStringLiteral("help")).toString().isEmpty());
    }
    // A null description means that only the name and number are compared; the text of those two
    // errors may be reworded freely.
    const std::vector<std::tuple<const char *, int32_t, const char *>> expected = {
        {"InvalidLightIndex", VTL_ERR_InvalidLightIndex, "Invalid Light Index"},
        {"InvalidMaterialIndex", VTL_ERR_InvalidMaterialIndex, "Invalid Material Index"},
        {"Overflow", VTL_ERR_Overflow, "Overflow"},
        {"TypeMismatch", VTL_ERR_TypeMismatch, "Type mismatch"},
        {"InvalidPropertyValue", VTL_ERR_InvalidPropertyValue, "Invalid property value"},
        {"WrongThread", VTL_ERR_WrongThread, nullptr},
        {"NoDisplay", VTL_ERR_NoDisplay, nullptr},
    };
    for (const auto &[name, number, description] : expected) {
        SCOPED_TRACE(name);
        // The count is asserted first because operator[] would add an empty entry for a missing
        // name.
        ASSERT_EQ(errors.count(QString::fromLatin1(name)), 1u);
        EXPECT_EQ(errors[QString::fromLatin1(name)].first, number);
        if (description) {
            EXPECT_EQ(errors[QString::fromLatin1(name)].second, QString::fromLatin1(description));
        }
    }
    // The literals pin the values themselves. The loop above only compares library and header, and
    // would still pass if both changed together.
    EXPECT_EQ(static_cast<uint32_t>(VTL_ERR_InvalidLightIndex), 0x80040801u);
    EXPECT_EQ(static_cast<uint32_t>(VTL_ERR_InvalidMaterialIndex), 0x800400C8u);
    // 380 is 0x17C, so the whole number is 0x800A017C.
    EXPECT_EQ(static_cast<uint32_t>(VTL_ERR_InvalidPropertyValue), 0x800A0000u + 380);
    EXPECT_EQ(static_cast<uint32_t>(VTL_ERR_Overflow), 0x800A0000u + 6);
    EXPECT_EQ(static_cast<uint32_t>(VTL_ERR_TypeMismatch), 0x800A0000u + 13);
    // The enumerations and dispatch ids of the header are the type library's.
    EXPECT_EQ(VTL_LightType_PointLight, vantorel::PointLight);
    EXPECT_EQ(VTL_LightingErrors_InvalidLightIndex, vantorel::InvalidLightIndex);
    EXPECT_EQ(VTL_MaterialLocationType_MatLocBoth, vantorel::MatLocBoth);
    EXPECT_EQ(VTL_DISPID_Lighting_getNLights, 0x60030007);
}

// The member tables carry one line for host developers per member: the type
// library, the C header, the Python stubs and the API reference all show it.
TEST(TypeLibrary, EveryMemberIsDocumented)
{
    const QJsonObject lib = QJsonDocument::fromJson(vtl_type_library()).object();
    int members = 0;
    for (const QJsonValue &c : lib.value(QStringLiteral("classes")).toArray()) {
        const QJsonObject cls = c.toObject();
        for (const QJsonValue &m : cls.value(QStringLiteral("members")).toArray()) {
            const QJsonObject member = m.toObject();
            ++members;
            EXPECT_GE(member.value(QStringLiteral("help")).toString().size(), 10)
                << qPrintable(cls.value(QStringLiteral("name")).toString()) << "."
                << qPrintable(member.value(QStringLiteral("name")).toString()) << " has no documentation";
        }
    }
    // A missing "classes" or "members" key reads as an empty array, and the loops would then pass
    // without checking anything. The lower bound on the count rules that out.
    EXPECT_GT(members, 100);
}

TEST(TypeLibrary, IdentitiesAreFixedAndEnumerationsComplete)
{
    const QJsonObject lib = QJsonDocument::fromJson(vtl_type_library()).object();
    // Hosts bind to these: they must never change.
    EXPECT_EQ(lib.value(QStringLiteral("guid")).toString(), QStringLiteral("{76eca90e-b03d-4fd6-9656-39ddfd946ab3}"));
    // Only the classes listed here have their clsid pinned; the others are held to the naming
    // rules and to unique ids.
    const std::map<QString, QString> expectedClsids = {
        {QStringLiteral("Lighting"), QStringLiteral("{1731681f-7dcb-474b-bc61-06693bb4bbfd}")},
    };
    // Class and interface ids share one set, so an id used once as a clsid and again as an iid
    // fails too.
    std::set<QString> guids;
    for (const QJsonValue &c : lib.value(QStringLiteral("classes")).toArray()) {
        const QJsonObject cls = c.toObject();
        const QString name = cls.value(QStringLiteral("name")).toString();
        EXPECT_EQ(cls.value(QStringLiteral("progId")).toString(), QStringLiteral("Vantorelv52.") + name);
        EXPECT_EQ(cls.value(QStringLiteral("interface")).toString(), QStringLiteral("_") + name);
        EXPECT_TRUE(guids.insert(cls.value(QStringLiteral("clsid")).toString()).second) << "clsid reused";
        EXPECT_TRUE(guids.insert(cls.value(QStringLiteral("iid")).toString()).second) << "iid reused";
        if (expectedClsids.count(name)) {
            EXPECT_EQ(cls.value(QStringLiteral("clsid")).toString(), expectedClsids.at(name));
        }
    }
    std::map<QString, int> enumSizes;
    for (const QJsonValue &e : lib.value(QStringLiteral("enumerations")).toArray())
        enumSizes[e.toObject().value(QStringLiteral("name")).toString()] =
            static_cast<int>(e.toObject().value(QStringLiteral("values")).toArray().size());
    const std::map<QString, int> expectedSizes = {
        {QStringLiteral("RenderingOptionsCommands"), 5}, {QStringLiteral("MaterialsPropertiesDialogResults"), 3},
        {QStringLiteral("MaterialsPropertiesProjectionType"), 3}, {QStringLiteral("MaterialsPropertiesNormalType"), 5},
        {QStringLiteral("LightType"), 2}, {QStringLiteral("LightCoordinateSystem"), 3},
        {QStringLiteral("LightingErrors"), 1}, {QStringLiteral("MaterialLocationType"), 3}};
    // Comparing whole maps catches an enumeration that was added, removed or renamed as well as
    // one with a different number of values. A deliberate change has to be entered in the table
    // above.
    EXPECT_EQ(enumSizes, expectedSizes);
}
