// The component in a host without a Qt application and without a display:
// the first use creates the application on the offscreen platform, leaves
// the host's number locale alone, and other threads get an error instead of
// a crash.
#include "frame/Application.h"
#include "frame/ComponentFolder.h"

#include <vantorel/Object.h>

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

    vantorel::Application::ensure(QStringLiteral("Test"));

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
    std::optional<vantorel::AutomationError> error;
    std::thread worker([&error] {
        try {
            vantorel::Application::ensure(QStringLiteral("LayerDialog"));
        } catch (const vantorel::AutomationError &e) {
            error = e;
        }
    });
    worker.join();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(static_cast<uint32_t>(error->number()), 0x8001010Eu);
    EXPECT_EQ(error->source(), QStringLiteral("LayerDialog"));
    EXPECT_TRUE(error->description().contains(QStringLiteral("thread")));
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
