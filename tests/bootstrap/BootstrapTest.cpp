// The component in a host without a Qt application and without a display:
// the first use creates the application on the offscreen platform, leaves
// the host's number locale alone, and other threads get an error instead of
// a crash.
#include "frame/Application.h"
#include "frame/ComponentFolder.h"

#include <vantorel/Object.h>
#include <vantorel/vantorel.h>

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace {

std::string localeOf(int category)
{
    const char *name = std::setlocale(category, nullptr);
    return name ? name : "";
}

TEST(Bootstrap, TheFirstUseCreatesAnOffscreenApplicationAndKeepsTheHostsNumberLocale)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    // The host works in the classic number locale while its environment
    // names another; Qt applies the environment's to the whole process.
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);

    // The host creates a dialog-backed object through the C interface, as
    // the first thing it does with the component.
    vtl_object *picker = nullptr;
    ASSERT_EQ(vtl_create("Vantorelv52.ColorSelection", &picker), VTL_OK);
    vtl_release(picker);

    ASSERT_NE(qobject_cast<QApplication *>(QCoreApplication::instance()), nullptr);
    EXPECT_TRUE(vantorel::Application::createdByComponent());
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_EQ(localeOf(LC_NUMERIC), "C");
    EXPECT_EQ(localeOf(LC_CTYPE), "C.UTF-8") << "the environment's locale was applied; the test means something";

    const QCoreApplication *first = QCoreApplication::instance();
    vantorel::Application::ensure(QStringLiteral("Test"));
    EXPECT_EQ(QCoreApplication::instance(), first) << "later uses reuse the application";
}

TEST(Bootstrap, AnotherThreadGetsAClearErrorInsteadOfACrash)
{
    vtl_object *picker = nullptr;
    ASSERT_EQ(vtl_create("Vantorelv52.LayerSelection", &picker), VTL_OK);
    int32_t created = VTL_OK;
    int32_t called = VTL_OK;
    vtl_error error{};
    std::thread worker([&] {
        vtl_object *elsewhere = nullptr;
        created = vtl_create("Vantorelv52.ColorSelection", &elsewhere);
        int32_t dispid = 0;
        vtl_get_dispid(picker, "clear", &dispid);
        called = vtl_invoke(picker, dispid, VTL_METHOD, nullptr, 0, nullptr, &error);
    });
    worker.join();
    vtl_release(picker);
    EXPECT_EQ(created, VTL_E_FAIL) << "creating on another thread fails, the host survives";
    ASSERT_EQ(called, VTL_E_EXCEPTION);
    EXPECT_EQ(static_cast<uint32_t>(error.number), 0x8001010Eu);
    EXPECT_STREQ(error.source, "LayerDialog");
    EXPECT_TRUE(std::string(error.description).find("thread") != std::string::npos);
}

} // namespace

int main(int argc, char **argv)
{
    // No display, no platform chosen: the situation of a host on a server.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        unsetenv(name);
    setenv("LC_ALL", "C.UTF-8", 1);
    QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit().constData(), 1);
    vantorel::setComponentFolder(home.path());

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
