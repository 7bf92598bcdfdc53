// The component in a host without a Qt application and without a display:
// the first use creates the application on the offscreen platform, leaves
// the host's number locale alone, every Show fails at once instead of
// waiting for a user who cannot exist, and other threads get an error
// instead of a crash.
#include "frame/Application.h"
#include "frame/ComponentFolder.h"

#include <vantorel/Object.h>
#include <vantorel/clsMaterial.h>
#include <vantorel/vantorel.h>

#include <QApplication>
#include <QWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

int32_t dispid(vtl_object *obj, const char *name)
{
    int32_t id = 0;
    EXPECT_EQ(vtl_get_dispid(obj, name, &id), VTL_OK) << name;
    return id;
}

vtl_variant text(const char *value)
{
    vtl_variant v;
    v.type = VTL_STR;
    v.v.str = strdup(value);
    return v;
}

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
    EXPECT_EQ(created, VTL_ERR_WrongThread) << "creating on another thread fails, the host survives";
    ASSERT_EQ(called, VTL_E_EXCEPTION);
    EXPECT_EQ(static_cast<uint32_t>(error.number), 0x8001010Eu);
    EXPECT_STREQ(error.source, "LayerDialog");
    EXPECT_TRUE(std::string(error.description).find("thread") != std::string::npos);
}

TEST(Bootstrap, WithoutADisplayEveryShowFailsAtOnceAndChangesNothing)
{
    struct Case {
        const char *progId;
        const char *show;
        std::vector<const char *> args;
    };
    const Case cases[] = {
        {"Vantorelv52.RenderOptions", "Show", {"vantorel.qch"}},
        {"Vantorelv52.RenderOptions", "ShowSite", {""}},
        {"Vantorelv52.Lighting", "ShowLight", {""}},
        {"Vantorelv52.MaterialsProperties", "Show", {"Entity 1", ""}},
        {"Vantorelv52.MaterialsProperties", "ShowLibrary", {""}},
        {"Vantorelv52.LayerSelection", "Show", {""}},
        {"Vantorelv52.ColorSelection", "Show", {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.progId) + "." + c.show);
        vtl_object *obj = nullptr;
        ASSERT_EQ(vtl_create(c.progId, &obj), VTL_OK);
        std::vector<vtl_variant> args;
        for (const char *arg : c.args)
            args.push_back(text(arg));
        vtl_error error{};
        EXPECT_EQ(vtl_invoke(obj, dispid(obj, c.show), VTL_METHOD, args.data(), static_cast<int32_t>(args.size()),
                             nullptr, &error),
                  VTL_E_EXCEPTION);
        EXPECT_EQ(error.number, VTL_ERR_NoDisplay);
        EXPECT_TRUE(std::string(error.description).find("no display") != std::string::npos) << error.description;
        for (vtl_variant &arg : args)
            vtl_variant_clear(&arg);
        vtl_release(obj);
    }
    for (const QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << qPrintable(window->objectName()) << " was shown";
    // The overwrite question of a material would wait the same way.
    auto material = std::make_shared<vantorel::clsMaterial>();
    material->settexturepreset(QStringLiteral("Woods\\Oak"));
    try {
        material->save(true);
        ADD_FAILURE() << "save(True) asked a question nobody can answer";
    } catch (const vantorel::AutomationError &e) {
        EXPECT_EQ(e.number(), VTL_ERR_NoDisplay);
        EXPECT_EQ(e.source(), QStringLiteral("clsMaterial!save"));
    }
    EXPECT_EQ(material->texturepreset(), QStringLiteral("Woods\\Oak")) << "the refused save changed the record";
}

TEST(Bootstrap, MembersThatCanOpenAWindowRefuseOtherThreads)
{
    vtl_object *options = nullptr;
    ASSERT_EQ(vtl_create("Vantorelv52.RenderOptions", &options), VTL_OK);
    auto material = std::make_shared<vantorel::clsMaterial>();
    int32_t unloaded = VTL_OK;
    vtl_error error{};
    std::optional<int32_t> saved;
    std::thread worker([&] {
        unloaded = vtl_invoke(options, dispid(options, "DoUnload"), VTL_METHOD, nullptr, 0, nullptr, &error);
        try {
            material->save(true);
        } catch (const vantorel::AutomationError &e) {
            saved = e.number();
        }
    });
    worker.join();
    vtl_release(options);
    ASSERT_EQ(unloaded, VTL_E_EXCEPTION) << "DoUnload from a worker did nothing and said nothing";
    EXPECT_EQ(error.number, VTL_ERR_WrongThread);
    EXPECT_EQ(saved, std::optional<int32_t>(VTL_ERR_WrongThread)) << "save(True) would ask on the worker";
}

// Last, as it leaves a second application behind: a host that makes its
// QApplication after the component made its own gets a clear error from
// the next object instead of two applications running side by side.
TEST(Bootstrap, ZAHostApplicationMadeAfterTheComponentsIsAClearError)
{
    ASSERT_TRUE(vantorel::Application::createdByComponent());
    vtl_object *loaded = nullptr;
    ASSERT_EQ(vtl_create("Vantorelv52.LayerSelection", &loaded), VTL_OK);
    ASSERT_EQ(vtl_invoke(loaded, dispid(loaded, "DoUnload"), VTL_METHOD, nullptr, 0, nullptr, nullptr), VTL_OK);
    vtl_release(loaded);
    static int argc = 1;
    static char name[] = "late-host";
    static char *argv[] = {name, nullptr};
    auto *late = new QApplication(argc, argv);
    vtl_object *picker = nullptr;
    vtl_object *cities = nullptr;
    EXPECT_EQ(vtl_create("Vantorelv52.LayerSelection", &picker), VTL_E_FAIL);
    EXPECT_EQ(vtl_create("Vantorelv52.clsCityList", &cities), VTL_OK) << "objects without a dialog still work";
    vtl_release(cities);
    try {
        vantorel::Application::ensure(QStringLiteral("Test"));
        ADD_FAILURE() << "two applications ran silently";
    } catch (const vantorel::AutomationError &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("before the first object"))) << qPrintable(e.description());
    }
    (void)late; // left to the process's end, as the host's would be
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
