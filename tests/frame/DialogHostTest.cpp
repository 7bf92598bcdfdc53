// The dialog lifecycle, through a small dialog built on it the way every
// dialog of the component is.
#include "frame/Twips.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/DialogHost.h"
#include "frame/dialogs/OwnerWindow.h"
#include "testkit/AutomationErrors.h"
#include "testkit/ModalDriver.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <vantorel/vantorel.h>

#include <gtest/gtest.h>

namespace {

using namespace vantorel;

// Declared ahead because the dialog names its form as a template argument while the form holds a
// reference to the dialog.
class ProbeForm;

class ProbeDialog : public DialogHostOf<ProbeDialog, ProbeForm> {
public:
    // The buttons set result while the run is on, after this call has been made, so runModal has
    // to take it by reference to return the new value.
    QString ShowForm(const QString &helpFile, QWidget *owner) { return runModal(helpFile, owner, result); }
    QString result = QStringLiteral("none"); // survives unloading
    int loads = 0;
};

class ProbeForm : public DialogForm {
public:
    static constexpr QLatin1StringView FormName{"ProbeDialog"};

    explicit ProbeForm(ProbeDialog &dialog) : DialogForm(FormName), m_dialog(dialog)
    {
        // At 15 twips to a pixel this is 200 by 100 pixels.
        setFixedSize(Twips::sizeToPixels(3000, 1500));
        auto *value = Controls::named(new QLineEdit(this), QStringLiteral("ValueBox"));
        value->setText(QStringLiteral("default"));
        auto *ok = Controls::named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OKButton"));
        auto *cancel = Controls::named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("CancelButton"));
        Twips::place(value, {120, 120, 2000, 300});
        Twips::place(ok, {120, 600, 1000, 375});
        Twips::place(cancel, {1200, 600, 1000, 375});
        setCancelButton(cancel);
        // Stores the answer before hide ends the run, so it is in place when ShowForm returns. The
        // form stays loaded.
        connect(ok, &QPushButton::clicked, this, [this, value] {
            m_dialog.result = value->text();
            hide();
        });
        connect(cancel, &QPushButton::clicked, this, [this] {
            m_dialog.result = QStringLiteral("cancel");
            hide();
        });
    }
    void onLoad() override { ++m_dialog.loads; }
    void onTitleBarClose() override { m_dialog.result = QStringLiteral("closed"); }

private:
    ProbeDialog &m_dialog;
};

// The lifecycle tests share one instance, so each starts from here. The order matters: unloading a
// form that was shown stores its position, so clearing the position first would let the unload
// write the old one back.
ProbeDialog &probe()
{
    ProbeDialog &dialog = ProbeDialog::instance();
    dialog.unload();
    dialog.setRememberedPosition({});
    return dialog;
}

// form() loads the form when needed, so calling this can itself raise loads. The reference goes
// stale when the dialog is unloaded.
QLineEdit &valueBox(ProbeDialog &dialog) { return Controls::find<QLineEdit>(&dialog.form(), QStringLiteral("ValueBox")); }

// QRect::center rounds down from the last pixel, so the added 1 gives the true middle of an even
// size. On an 800 by 600 screen at the origin, center is (399, 299); a 200 by 100 form then lands
// at (300, 250).
QPoint centredOnScreen(const QWidget &form)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.center() + QPoint(1, 1) - QPoint(form.width() / 2, form.height() / 2);
}

TEST(DialogLifecycle, ControlsLiveWhileLoadedAndFieldsSurviveUnloading)
{
    ProbeDialog &dialog = probe();
    // The count runs on across tests in the shared instance, so it is compared with its starting
    // value.
    const int loadsBefore = dialog.loads;
    EXPECT_FALSE(dialog.isLoaded());

    valueBox(dialog).setText(QStringLiteral("typed"));
    EXPECT_TRUE(dialog.isLoaded());
    EXPECT_EQ(dialog.loads, loadsBefore + 1) << "the first access loads the form";
    EXPECT_EQ(valueBox(dialog).text(), QStringLiteral("typed")) << "a loaded form is not reloaded";

    testkit::ModalDriver driver;
    driver.on(QStringLiteral("ProbeDialog"), [](QWidget &w) { testkit::click(w, QStringLiteral("OKButton")); });
    EXPECT_EQ(dialog.ShowForm(QStringLiteral("help.qch"), nullptr), QStringLiteral("typed"));
    EXPECT_TRUE(dialog.isLoaded()) << "ending a run hides the form and keeps it";
    EXPECT_EQ(dialog.helpFile(), QStringLiteral("help.qch"));

    dialog.unload();
    EXPECT_EQ(dialog.result, QStringLiteral("typed")) << "dialog fields survive unloading";
    EXPECT_EQ(valueBox(dialog).text(), QStringLiteral("default")) << "controls start from their defaults again";
    // The second load came from the valueBox call just above, not from unload.
    EXPECT_EQ(dialog.loads, loadsBefore + 2);
}

TEST(DialogLifecycle, TitleBarCloseAndEscapeEndTheRunTheirOwnWay)
{
    ProbeDialog &dialog = probe();
    valueBox(dialog).setText(QStringLiteral("typed"));

    testkit::ModalDriver driver;
    driver.on(QStringLiteral("ProbeDialog"), [](QWidget &w) { testkit::pressKey(w, QString(), Qt::Key_Escape); });
    EXPECT_EQ(dialog.ShowForm(QString(), nullptr), QStringLiteral("cancel")) << "Escape presses the cancel button";
    EXPECT_TRUE(dialog.isLoaded());

    driver.on(QStringLiteral("ProbeDialog"), [](QWidget &w) { testkit::closeByTitleBar(w); });
    EXPECT_EQ(dialog.ShowForm(QString(), nullptr), QStringLiteral("closed"));
    // Must come before the next valueBox call, which would load the form again.
    EXPECT_FALSE(dialog.isLoaded()) << "a title-bar close unloads the dialog";
    EXPECT_EQ(valueBox(dialog).text(), QStringLiteral("default"));
}

TEST(DialogLifecycle, UnloadAskedForDuringTheRunEndsItAndUnloads)
{
    ProbeDialog &dialog = probe();
    testkit::ModalDriver driver;
    // unload runs inside the modal loop; if it did not end the run, ShowForm would never return.
    driver.on(QStringLiteral("ProbeDialog"), [&dialog](QWidget &) { dialog.unload(); });
    dialog.ShowForm(QString(), nullptr);
    EXPECT_FALSE(dialog.isLoaded());
}

TEST(DialogLifecycle, ReopensWhereTheUserLeftItAndCentredWhenLeftInTheCorner)
{
    ProbeDialog &dialog = probe();
    const QPoint moved(240, 150);
    testkit::ModalDriver driver;
    driver.on(QStringLiteral("ProbeDialog"), [&](QWidget &w) {
        EXPECT_EQ(w.pos(), centredOnScreen(w)) << "the first run opens centred on the desktop";
        w.move(moved);
        testkit::click(w, QStringLiteral("OKButton"));
    });
    dialog.ShowForm(QString(), nullptr);
    // The button only hid the form, so the position is known before any unload: 240 * 15 = 3600
    // and 150 * 15 = 2250 twips.
    EXPECT_EQ(dialog.rememberedPosition(), (DialogPosition{3600, 2250}));

    driver.on(QStringLiteral("ProbeDialog"), [&](QWidget &w) {
        EXPECT_EQ(w.pos(), moved) << "a second run without unloading reopens where the first ended";
        // (0, 0) is also the empty DialogPosition, so it cannot be told from having no remembered
        // position.
        w.move(0, 0);
        testkit::closeByTitleBar(w);
    });
    dialog.ShowForm(QString(), nullptr);
    EXPECT_EQ(dialog.rememberedPosition(), DialogPosition{}) << "the position is stored on unload";

    driver.on(QStringLiteral("ProbeDialog"), [&](QWidget &w) {
        EXPECT_EQ(w.pos(), centredOnScreen(w)) << "a dialog closed at (0, 0) reopens centred";
        testkit::click(w, QStringLiteral("OKButton"));
    });
    dialog.ShowForm(QString(), nullptr);
}

TEST(DialogLifecycle, ReopensExactlyWhereItWasAfterUnloadingAndCountsNoFrame)
{
    // The test platform frames its windows too: a window's frame is
    // unknown until it is framed, so a new window placed by its frame would
    // open lower by the frame's top each time.
    ProbeDialog &dialog = probe();
    const QPoint moved(240, 150);
    testkit::ModalDriver driver;
    QPoint client;
    driver.on(QStringLiteral("ProbeDialog"), [&](QWidget &w) {
        w.move(moved);
        // pos counts the frame and geometry does not, so both are kept to catch a mix-up of the
        // two.
        client = w.geometry().topLeft();
        testkit::click(w, QStringLiteral("OKButton"));
    });
    dialog.ShowForm(QString(), nullptr);
    dialog.unload();
    // Two runs, since an error of one frame height would add up from one reopening to the next.
    for (int run = 0; run < 2; ++run) {
        driver.on(QStringLiteral("ProbeDialog"), [&](QWidget &w) {
            EXPECT_EQ(w.pos(), moved) << "run " << run;
            EXPECT_EQ(w.geometry().topLeft(), client) << "run " << run;
            testkit::closeByTitleBar(w);
        });
        dialog.ShowForm(QString(), nullptr);
    }
    EXPECT_EQ(dialog.rememberedPosition(), (DialogPosition{3600, 2250}));
}

TEST(DialogLifecycle, AFormUnloadedUnseenKeepsTheRememberedPosition)
{
    ProbeDialog &dialog = probe();
    dialog.setRememberedPosition({1500, 1500});
    // No run shows the form, so its own position means nothing and must not replace the stored
    // one.
    dialog.load();
    dialog.unload();
    EXPECT_EQ(dialog.rememberedPosition(), (DialogPosition{1500, 1500}));
}

// The host's main window, as a Qt host gives it (setOwnerWindow) and by its
// native id through the C interface (vtl_set_owner_window). The offscreen
// platform has no foreign windows, so the id is one of this process's own
// windows, as a host with a Qt binding passes it; under X11 the component
// wraps another toolkit's window id the same way.
TEST(DialogLifecycle, TheHostsOwnerWindowOwnsEveryRunAndCentresTheFirst)
{
    QWindow host;
    host.setGeometry(100, 80, 640, 480);
    // Creates the native window without showing it, so that there is an id to pass on.
    host.create();
    for (const bool byNativeId : {false, true}) {
        SCOPED_TRACE(byNativeId ? "vtl_set_owner_window" : "setOwnerWindow");
        if (byNativeId)
            ASSERT_EQ(vtl_set_owner_window(static_cast<uintptr_t>(host.winId())), VTL_OK);
        else
            setOwnerWindow(&host);
        // Clears the position kept from the previous pass, which would otherwise beat centring on
        // the owner.
        ProbeDialog &dialog = probe();
        testkit::ModalDriver driver;
        driver.on(QStringLiteral("ProbeDialog"), [&](QWidget &w) {
            const QWindow *parent = w.windowHandle()->transientParent();
            ASSERT_NE(parent, nullptr) << "the dialog is not owned by the host's window";
            EXPECT_EQ(parent->winId(), host.winId());
            // Through the C interface the parent may be another QWindow for the same native
            // window, so only the ids have to match there.
            if (!byNativeId) {
                EXPECT_EQ(parent, &host);
            }
            // Leaving out any frame, the host's center is (419, 319), so a 200 by 100 form opens
            // at (320, 270).
            EXPECT_EQ(w.pos(), host.frameGeometry().center() + QPoint(1, 1) - QPoint(w.width() / 2, w.height() / 2))
                << "the first run opens centred on the owner";
            w.move(300, 200);
            testkit::click(w, QStringLiteral("OKButton"));
        });
        dialog.ShowForm(QString(), nullptr);
        driver.on(QStringLiteral("ProbeDialog"), [&](QWidget &w) {
            EXPECT_EQ(w.pos(), QPoint(300, 200)) << "a remembered position beats the owner";
            EXPECT_NE(w.windowHandle()->transientParent(), nullptr);
            testkit::click(w, QStringLiteral("OKButton"));
        });
        dialog.ShowForm(QString(), nullptr);
    }
    // The owner outlasts each dialog run, and host is a local of this test, so it has to be given
    // up before host is destroyed.
    ASSERT_EQ(vtl_set_owner_window(0), VTL_OK);
    // Another reset, or the (300, 200) from the loop would be used instead of the desktop's
    // center.
    ProbeDialog &dialog = probe();
    testkit::ModalDriver driver;
    driver.on(QStringLiteral("ProbeDialog"), [&](QWidget &w) {
        EXPECT_EQ(w.windowHandle()->transientParent(), nullptr) << "0 gives the dialogs back to the desktop";
        EXPECT_EQ(w.pos(), centredOnScreen(w));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    dialog.ShowForm(QString(), nullptr);
}

TEST(DialogControls, ArrayElementsAreFoundByIndexAndAMissingOneIsTheCallersError)
{
    QWidget form;
    form.setObjectName(QStringLiteral("Form"));
    Controls::named(new QPushButton(&form), Controls::arrayName(QStringLiteral("ColorBtn"), 128));
    // Only element 128 exists, under the name ColorBtn_128. Asking for 256 below must raise error
    // 340, which is 0x154, so the code is 0x800A0154.
    EXPECT_EQ(Controls::element<QPushButton>(&form, QStringLiteral("ColorBtn"), 128).objectName(),
              QStringLiteral("ColorBtn_128"));
    // The public member that passed the index names the source (see the
    // error sources test).
    EXPECT_TRUE(testkit::raises([&] { Controls::element<QPushButton>(&form, QStringLiteral("ColorBtn"), 256); },
                                0x800A0000u + 340, QString(), QStringLiteral("Control array element does not exist")))
        << "a missing element";
}

} // namespace
