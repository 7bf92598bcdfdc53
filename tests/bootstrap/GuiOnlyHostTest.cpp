// A host whose Qt application has no widgets (a QGuiApplication, as a
// QML or plain QWindow program has): the classes with a dialog refuse with
// a clear error instead of touching widgets without a QApplication, and the
// classes without one work.
#include <vantorel/vantorel.h>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(GuiOnlyHost, DialogClassesRefuseAndTheOthersWork)
{
    for (const char *progId : {"Vantorelv52.RenderOptions", "Vantorelv52.LayerSelection",
                               "Vantorelv52.MaterialsProperties"}) {
        vtl_object *obj = nullptr;
        EXPECT_EQ(vtl_create(progId, &obj), VTL_E_FAIL) << progId;
        EXPECT_EQ(obj, nullptr);
    }
    vtl_object *cities = nullptr;
    ASSERT_EQ(vtl_create("Vantorelv52.clsCityList", &cities), VTL_OK);
    int32_t count = 0;
    ASSERT_EQ(vtl_get_dispid(cities, "Count", &count), VTL_OK);
    vtl_variant result;
    EXPECT_EQ(vtl_invoke(cities, count, VTL_METHOD, nullptr, 0, &result, nullptr), VTL_OK);
    vtl_variant_clear(&result);
    vtl_release(cities);
    // The application is the host's: the component made none of its own.
    EXPECT_EQ(qstrcmp(QCoreApplication::instance()->metaObject()->className(), "QGuiApplication"), 0);
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication host(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
