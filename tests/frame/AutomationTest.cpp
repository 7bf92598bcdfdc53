#include "testkit/CApi.h"

#include "frame/automation/Registry.h"
#include "frame/automation/Variant.h"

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

using namespace vantorel;
using namespace vantorel::automation;
using testkit::CObject;
using testkit::CVariant;

TEST(VariantConversion, WholeNumbersRoundHalvesToEvenAndOverflow)
{
    EXPECT_EQ(toInt32(Variant(2.5)), 2);
    EXPECT_EQ(toInt32(Variant(3.5)), 4);
    EXPECT_EQ(toInt32(Variant(-2.5)), -2);
    EXPECT_EQ(toInt32(Variant(QStringLiteral(" 7.5 "))), 8);
    EXPECT_EQ(toInt32(Variant(true)), -1);
    EXPECT_EQ(toInt16(Variant(int32_t(32767))), 32767);
    EXPECT_THROW(toInt16(Variant(int32_t(32768))), AutomationError);
    EXPECT_THROW(toInt32(Variant(3e9)), AutomationError);
    EXPECT_THROW(toInt32(Variant(std::nan(""))), AutomationError);
    EXPECT_THROW(toDouble(Variant(QStringLiteral("1,5"))), ConversionError);
    EXPECT_THROW(toDouble(Variant(NullValue{})), ConversionError);
    EXPECT_EQ(toString(Variant(0.25)), QStringLiteral("0.25"));
    EXPECT_EQ(toString(Variant(int32_t(-4))), QStringLiteral("-4"));
    EXPECT_TRUE(toBool(Variant(QStringLiteral("true"))));
}

TEST(CApi, EveryRefusedCreationHasItsOwnResult)
{
    vtl_object *obj = reinterpret_cast<vtl_object *>(1);
    EXPECT_EQ(vtl_create("Vantorelv52.NoSuchClass", &obj), VTL_E_CLASSNOTREG);
    EXPECT_EQ(obj, nullptr);
    EXPECT_EQ(vtl_create("Vantorelv52.Light", &obj), VTL_E_NOAGGREGATION);
    EXPECT_EQ(vtl_create(nullptr, &obj), VTL_E_INVALIDARG);
    EXPECT_EQ(vtl_create("vantorelv52.lighting", &obj), 0) << "ProgIDs match without regard to case";
    EXPECT_STREQ(vtl_class_name(obj), "Lighting");
    vtl_release(obj);
}

TEST(CApi, EveryRefusedCallHasItsOwnResult)
{
    const CObject lighting = CObject::create("Vantorelv52.Lighting");
    int32_t id = 0;
    EXPECT_EQ(vtl_get_dispid(lighting.get(), "GETNLIGHTS", &id), 0);
    EXPECT_EQ(id, 0x60030007);
    EXPECT_EQ(vtl_get_dispid(lighting.get(), "nothing", &id), VTL_E_UNKNOWNNAME);
    EXPECT_EQ(vtl_invoke(lighting.get(), 0x12345, VTL_METHOD, nullptr, 0, nullptr, nullptr), VTL_E_MEMBERNOTFOUND);
    EXPECT_EQ(vtl_invoke(lighting.get(), 0x60030007, VTL_PROPERTYPUT, nullptr, 0, nullptr, nullptr),
              VTL_E_MEMBERNOTFOUND);
    EXPECT_EQ(vtl_invoke(nullptr, 0x60030007, VTL_METHOD, nullptr, 0, nullptr, nullptr), VTL_E_INVALIDARG);
    // A refused call still leaves the result empty, so the host may clear it.
    for (int32_t count : {-1, 2}) {
        vtl_variant result;
        std::memset(&result, 0xA5, sizeof result);
        EXPECT_EQ(vtl_invoke(lighting.get(), 0x60030007, VTL_METHOD, nullptr, count, &result, nullptr),
                  VTL_E_INVALIDARG);
        EXPECT_EQ(result.type, VTL_EMPTY) << count;
        vtl_variant_clear(&result);
    }

    std::vector<CVariant> tooMany{CVariant::i4(1)};
    EXPECT_EQ(lighting.call("getNLights", VTL_METHOD, tooMany), VTL_E_BADPARAMCOUNT);
    std::vector<CVariant> notANumber{CVariant::str(QStringLiteral("one"))};
    EXPECT_EQ(lighting.call("getLight", VTL_METHOD, notANumber), VTL_E_TYPEMISMATCH);

    // A string holding a number converts to a number parameter; an index out
    // of the 32-bit range is the overflow error, reported as an exception.
    std::vector<CVariant> textIndex{CVariant::str(QStringLiteral("1"))};
    vtl_error error{};
    EXPECT_EQ(lighting.call("getLight", VTL_METHOD, textIndex, nullptr, &error), VTL_E_EXCEPTION);
    EXPECT_EQ(static_cast<uint32_t>(error.number), 0x80040801u);
    std::vector<CVariant> huge{CVariant::r8(1e12)};
    EXPECT_EQ(lighting.call("getLight", VTL_METHOD, huge, nullptr, &error), VTL_E_EXCEPTION);
    EXPECT_EQ(static_cast<uint32_t>(error.number), 0x800A0006u);
    EXPECT_STREQ(error.description, "Overflow");
}

TEST(CApi, ClassFactoriesAndUnloading)
{
    EXPECT_EQ(DllCanUnloadNow(), 0);
    const ClassInfo *lightingClass = classByProgId(QStringLiteral("Vantorelv52.Lighting"));
    ASSERT_NE(lightingClass, nullptr);
    const QUuid u = lightingClass->clsid;
    vtl_guid clsid{u.data1, u.data2, u.data3, {}};
    std::memcpy(clsid.data4, u.data4, 8);

    void *out = nullptr;
    ASSERT_EQ(DllGetClassObject(&clsid, nullptr, &out), 0);
    auto *factory = static_cast<vtl_class_factory *>(out);
    EXPECT_EQ(DllCanUnloadNow(), 1) << "a live factory keeps the library";
    vtl_object *obj = nullptr;
    ASSERT_EQ(factory->create_instance(factory, &obj), 0);
    EXPECT_STREQ(vtl_class_name(obj), "Lighting");
    factory->release(factory);
    EXPECT_EQ(DllCanUnloadNow(), 1) << "a live object keeps the library";
    vtl_release(obj);
    EXPECT_EQ(DllCanUnloadNow(), 0);

    const QUuid l = classByProgId(QStringLiteral("Vantorelv52.Light"))->clsid;
    vtl_guid lightId{l.data1, l.data2, l.data3, {}};
    std::memcpy(lightId.data4, l.data4, 8);
    EXPECT_EQ(DllGetClassObject(&lightId, nullptr, &out), VTL_E_NOAGGREGATION);
    vtl_guid unknown{1, 2, 3, {4}};
    EXPECT_EQ(DllGetClassObject(&unknown, nullptr, &out), VTL_E_CLASSNOTREG);
}

TEST(CApi, RegisteringWritesTheRegistrationFileAndUnregisteringRemovesIt)
{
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
    for (const QJsonValue &c : reg.value(QStringLiteral("classes")).toArray())
        found |= c.toObject().value(QStringLiteral("progId")).toString() == QStringLiteral("Vantorelv52.Lighting") &&
                 c.toObject().value(QStringLiteral("clsid")).toString() ==
                     classByProgId(QStringLiteral("Vantorelv52.Lighting"))->clsid.toString();
    EXPECT_TRUE(found);
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_FALSE(QFile::exists(file));
}

TEST(TypeLibrary, IdentitiesAreFixedAndEnumerationsComplete)
{
    const QJsonObject lib = QJsonDocument::fromJson(vtl_type_library()).object();
    // Hosts bind to these: they must never change.
    EXPECT_EQ(lib.value(QStringLiteral("guid")).toString(), QStringLiteral("{76eca90e-b03d-4fd6-9656-39ddfd946ab3}"));
    const std::map<QString, QString> expectedClsids = {
        {QStringLiteral("Lighting"), QStringLiteral("{1731681f-7dcb-474b-bc61-06693bb4bbfd}")},
    };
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
    EXPECT_EQ(enumSizes, expectedSizes);
}
