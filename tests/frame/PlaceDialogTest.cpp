// Where placeDialog puts a dialog, for the cases where a wrong rule shows.
#include "frame/Twips.h"
#include "frame/dialogs/PlaceDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using vantorel::DialogPosition;
using vantorel::placeDialog;

struct Case {
    const char *what;
    QRect owner;              // in pixels; empty: the desktop is the reference
    DialogPosition remembered; // twips
    QSize dialog;             // pixels
    QPoint expected;          // pixels, of the frame; (-1000, -1000): left where it was
};

// A marker in the expected column and not a real place: the check swaps it for Before.
constexpr QPoint Unmoved(-1000, -1000);
// Differs from the positions the owner cases expect, so a dialog that was left alone can be told
// from one that was placed.
const QPoint Before(7, 9);

TEST(PlaceDialog, OpensWhereRememberedOrElseCentredOnItsOwnerOrTheDesktop)
{
    // The table depends on this: 1440 twips to the inch over 96 dots gives 15, so a remembered 300
    // twips is 20 pixels and 450 is 30. At another resolution the expected pixels would be wrong.
    ASSERT_DOUBLE_EQ(vantorel::Twips::perPixelX(), 15.0) << "the test platform runs at 96 dpi";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the owner, the left edge is 100 + 400 / 2 - 200 / 2 = 200. In the rounding case
    // the centre is 1.5 pixels or 22.5 twips, which goes to 22; less half the dialog, 75, that is
    // -53 twips or -3.53 pixels, hence -4. Rounding up to 23 would give -3.
    const Case cases[] = {
        {"a remembered left alone is a position", {}, {300, 0}, {100, 50}, {20, 0}},
        {"a remembered top alone is a position", QRect(100, 100, 400, 300), {0, 450}, {100, 50}, {0, 30}},
        {"no remembered position centres on the owner", QRect(100, 100, 400, 300), {}, {200, 100}, {200, 200}},
        {"a negative remembered pair counts as none", QRect(100, 100, 400, 300), {-30, -30}, {200, 100}, {200, 200}},
        {"centring rounds the centre in twips, halves to even", QRect(1, 1, 1, 1), {}, {10, 10}, {-4, -4}},
        {"a centred dialog may reach beyond the screen", QRect(0, 0, 10, 10), {}, {200, 100}, {-95, -45}},
        {"an owner beyond the top edge leaves the dialog alone", QRect(50, -20, 400, 300), {}, {200, 100}, Unmoved},
        {"an owner beyond the left edge leaves the dialog alone", QRect(-1, 50, 400, 300), {}, {200, 100}, Unmoved},
        {"no owner centres on the desktop", {}, {}, {200, 100},
         QPoint((screen.left() * 2 + screen.width()) / 2 - 100, (screen.top() * 2 + screen.height()) / 2 - 50)},
    };
    for (const Case &c : cases) {
        QWidget owner;
        owner.setGeometry(c.owner);
        QWidget dialog;
        dialog.resize(c.dialog);
        dialog.move(Before);
        // A default QRect is null, and such a case passes no owner at all, which selects the
        // desktop.
        placeDialog(&dialog, c.owner.isNull() ? nullptr : &owner, c.remembered);
        // Where the frame stands once the window is framed.
        dialog.show();
        EXPECT_EQ(dialog.pos(), c.expected == Unmoved ? Before : c.expected) << c.what;
    }
}

TEST(PlaceDialog, CurrentPositionIsInWholeTwips)
{
    QWidget dialog;
    dialog.move(13, 21);
    // At 15 twips to the pixel, 13 gives 195 and 21 gives 315.
    EXPECT_EQ(vantorel::currentPosition(&dialog), (DialogPosition{195, 315}));
}

} // namespace
