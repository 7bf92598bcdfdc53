// The About box in its two variants.
#include "pickers/About.h"
#include "testkit/ModalDriver.h"

#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using vantorel::About;

// The result of find is dereferenced at once, so name must belong to a QLabel inside w.
QString labelText(QWidget &w, const char *name) { return testkit::find<QLabel>(w, QString::fromLatin1(name))->text(); }

TEST(AboutBox, TheLightVariantSaysLightOnceEveryTimeAndOkUnloads)
{
    testkit::ModalDriver driver;
    QStringList titles;
    for (int run = 0; run < 2; ++run)
        driver.on(QStringLiteral("About"), [&titles](QWidget &w) {
            // Window title and heading go into one string, so comparing the two runs covers both,
            // and the search for " Light|" below proves that the window title itself ends in
            // Light.
            titles << w.windowTitle() + QLatin1Char('|') + labelText(w, "lblTitle");
            EXPECT_TRUE(labelText(w, "lblVersion").endsWith(QStringLiteral(" Light")));
            EXPECT_FALSE(labelText(w, "lblVersion").endsWith(QStringLiteral(" Light Light")));
            testkit::click(w, QStringLiteral("cmdOK"));
        });
    About::instance().ShowLight(nullptr);
    EXPECT_FALSE(About::instance().isLoaded()) << "OK unloads the box";
    // The second opening starts with the form already loaded, so a suffix added once more would
    // show as " Light Light" or as a title unlike the first.
    About::instance().form(); // loaded by someone else before the next opening
    About::instance().ShowLight(nullptr);
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0], titles[1]);
    EXPECT_TRUE(titles[0].startsWith(QStringLiteral("About ")));
    EXPECT_TRUE(titles[0].contains(QStringLiteral(" Light|"))) << titles[0].toStdString();
}

TEST(AboutBox, TheNormalVariantShowsTheVersionAndOpensCentredOnItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 80, 600, 500);
    testkit::ModalDriver driver;
    for (int run = 0; run < 2; ++run)
        driver.on(QStringLiteral("About"), [&owner](QWidget &w) {
            // The anchors also reject a trailing " Light", so the other variant's suffix may not
            // linger in the shared instance.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$"))
                            .match(labelText(w, "lblVersion"))
                            .hasMatch());
            EXPECT_FALSE(labelText(w, "lblDescription").isEmpty());
            EXPECT_FALSE(labelText(w, "lblDisclaimer").isEmpty());
            const QRect at = owner.geometry();
            // A box of 400 by 300 would belong at (200, 180): 100 + (600 - 400) / 2 and 80 + (500
            // - 300) / 2.
            const QPoint centred = at.topLeft() + QPoint((at.width() - w.width()) / 2, (at.height() - w.height()) / 2);
            // One pixel of difference is allowed for rounding when a size difference is odd.
            EXPECT_LE((w.pos() - centred).manhattanLength(), 1) << "opens centred on its owner";
            w.move(5, 5); // the box remembers no position
            testkit::pressKey(w, QString(), Qt::Key_Escape);
        });
    About::instance().ShowNormal(&owner);
    About::instance().ShowNormal(&owner);
    EXPECT_FALSE(About::instance().isLoaded());
}

} // namespace
