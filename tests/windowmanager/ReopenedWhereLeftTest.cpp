// Under a real window manager (Xvfb and openbox, started by
// under-window-manager.sh), the dialogs that remember their place open again
// exactly where the user left them: the frame the manager draws around the
// window does not make them creep by its title bar and border each time.
// Each dialog is opened three times through its Show: moved once in the
// first run, then reopened in the same window and, after a close by the
// title bar has unloaded it, in a new one.
#include "testkit/ModalDriver.h"

#include <vantorel/Lighting.h>
#include <vantorel/MaterialsProperties.h>
#include <vantorel/RenderOptions.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace vantorel;

namespace {

// Whether the window manager has put its frame around w: the window system
// tells the frame's margins then.
bool framed(const QWidget &w) { return w.windowHandle() && !w.windowHandle()->frameMargins().isNull(); }

// Where the frame of w stands, as the window system reports it.
QPoint frameOf(const QWidget &w) { return w.windowHandle()->framePosition(); }

// Waits for w to be shown and framed by the window manager and to stand
// still; its frame's place then, none when that does not come.
std::optional<QPoint> settledFrame(QWidget &w)
{
    if (!QTest::qWaitForWindowExposed(&w, 5000) || !QTest::qWaitFor([&w] { return framed(w); }, 5000))
        return std::nullopt;
    // The manager may move it once more as it places it.
    QPoint last = frameOf(w);
    QElapsedTimer still;
    still.start();
    QElapsedTimer total;
    total.start();
    while (still.elapsed() < 300) {
        if (total.elapsed() > 5000)
            return std::nullopt;
        QTest::qWait(20);
        if (frameOf(w) != last) {
            last = frameOf(w);
            still.restart();
        }
    }
    return last;
}

class ReopenedWhereLeft : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by under-window-manager.sh";
        // The manager frames windows once it runs: wait for it.
        QWidget probe;
        probe.resize(200, 100);
        probe.show();
        ASSERT_TRUE(QTest::qWaitFor([&probe] { return framed(probe); }, 10000)) << "no window manager frames windows";
    }
};

struct Dialog {
    const char *name;
    const char *window;
    std::function<void()> show;
};

TEST_F(ReopenedWhereLeft, LightingMaterialAssignmentAndRenderSettings)
{
    auto lighting = std::make_shared<Lighting>();
    auto materials = std::make_shared<MaterialsProperties>();
    auto options = std::make_shared<RenderOptions>();
    const Dialog dialogs[] = {
        {"lighting", "LightingDialog", [&] { lighting->Show(QString()); }},
        {"material assignment", "MaterialsPropertiesDialog", [&] { materials->Show(QStringLiteral("Wall"), QString()); }},
        {"render settings", "RenderOptionsDialog", [&] { options->Show(QString()); }},
    };
    for (const Dialog &dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        const QString window = QString::fromLatin1(dialog.window);
        std::optional<QPoint> left;
        testkit::ModalDriver driver(std::chrono::seconds(15));
        driver.on(window, [&left](QWidget &w) {
            const std::optional<QPoint> opened = settledFrame(w);
            ASSERT_TRUE(opened);
            // As the user drags it by its title bar.
            const QPoint target = *opened + QPoint(37, 23);
            w.windowHandle()->setFramePosition(target);
            ASSERT_TRUE(QTest::qWaitFor([&w, target] { return frameOf(w) == target; }, 5000))
                << "moved to " << target.x() << "," << target.y() << ", stands at " << frameOf(w).x() << ","
                << frameOf(w).y();
            left = settledFrame(w);
            testkit::click(w, QStringLiteral("CancelButton"));
        });
        dialog.show();
        ASSERT_TRUE(left);

        // The same window shown again, then, after the title bar's close
        // has unloaded it, a new one.
        for (const char *run : {"reopened", "reopened after unloading"}) {
            std::optional<QPoint> opened;
            driver.on(window, [&opened, run](QWidget &w) {
                opened = settledFrame(w);
                if (std::string(run) == "reopened")
                    testkit::closeByTitleBar(w);
                else
                    testkit::click(w, QStringLiteral("CancelButton"));
            });
            dialog.show();
            ASSERT_TRUE(opened) << run;
            EXPECT_EQ(*opened, *left) << run << ": opened at " << opened->x() << "," << opened->y() << ", left at "
                                      << left->x() << "," << left->y();
        }
    }
    materials->DoUnload();
    options->DoUnload();
    lighting->DoUnload();
}

} // namespace
