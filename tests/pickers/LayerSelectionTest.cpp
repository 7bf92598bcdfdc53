// The layer picker driven as a host drives it, through the real dialog.
#include "frame/Help.h"
#include "testkit/CApi.h"
#include "testkit/ModalDriver.h"
#include "testkit/TestEnvironment.h"

#include <vantorel/LayerSelection.h>

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using vantorel::LayerSelection;

const QString Dialog = QStringLiteral("LayerDialog");

// Clicks the row-th row of the layer list, as the user does.
void clickRow(QWidget &window, int row)
{
    auto *list = testkit::find<QTreeWidget>(window, QStringLiteral("LayerList"));
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->topLevelItemCount());
    // visualItemRect answers in viewport coordinates, so the click must go to the viewport; sent
    // to the tree itself, it would be off by the header's height.
    const QRect at = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
}

// The dialog is shared by the LayerSelection objects, so a new object per test is not enough to
// start clean: rows and selection left by one test would show in the next unless unloaded.
class LayerPicker : public ::testing::Test {
protected:
    void SetUp() override { layers->DoUnload(); }
    void TearDown() override { layers->DoUnload(); }

    std::shared_ptr<LayerSelection> layers = std::make_shared<LayerSelection>();
    testkit::ModalDriver driver;
};

TEST_F(LayerPicker, AnEmptyListEndsWithDoneOrEscape)
{
    driver.on(Dialog, [](QWidget &w) { testkit::click(w, QStringLiteral("CancelButton")); });
    EXPECT_FALSE(layers->Show(QString()));
    EXPECT_EQ(layers->getSelectedLayerHandle(), QString());

    driver.on(Dialog, [](QWidget &w) { testkit::pressKey(w, QString(), Qt::Key_Escape); });
    EXPECT_FALSE(layers->Show(QString()));
}

TEST_F(LayerPicker, AClickOnARowChoosesItAndRowsAndSelectionStayUntilUnloaded)
{
    auto another = std::make_shared<LayerSelection>(); // every object works on the one dialog
    layers->addLayer(QStringLiteral("Walls"), QStringLiteral("Brick.tex"));
    another->addLayer(QStringLiteral("Doors"), QStringLiteral("Oak.tex"));
    // The same layer name with another material: the list must append a row, not replace the
    // earlier one.
    layers->addLayer(QStringLiteral("Doors"), QStringLiteral("Pine.tex"));

    driver.on(Dialog, [](QWidget &w) {
        auto *list = testkit::find<QTreeWidget>(w, QStringLiteral("LayerList"));
        EXPECT_EQ(list->topLevelItemCount(), 3) << "two rows of the same name are two rows";
        EXPECT_EQ(list->topLevelItem(2)->text(1), QStringLiteral("Pine.tex"));
        EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Layer Name"));
        EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Material Preset"));
        // Rows count from 0, so this is the second Doors row, the one with Pine.tex.
        clickRow(w, 2);
    });
    EXPECT_TRUE(layers->Show(QString()));
    // Read through the other object to prove that the selection, like the rows, belongs to the
    // shared dialog. The handle is the layer name, so it cannot tell the two Doors rows apart.
    EXPECT_EQ(another->getSelectedLayerHandle(), QStringLiteral("Doors"));

    driver.on(Dialog, [](QWidget &w) { testkit::click(w, QStringLiteral("CancelButton")); });
    // Cancelling makes Show return false but leaves the earlier handle in place, so a host must
    // look at the result before it uses the handle.
    EXPECT_FALSE(layers->Show(QString()));
    EXPECT_EQ(layers->getSelectedLayerHandle(), QStringLiteral("Doors")) << "the selection outlives the run";

    // clear drops the selection without unloading. The Roof row is then added so that DoUnload has
    // something to discard.
    layers->clear();
    EXPECT_EQ(layers->getSelectedLayerHandle(), QString());
    layers->addLayer(QStringLiteral("Roof"), QString());
    layers->DoUnload();
    driver.on(Dialog, [](QWidget &w) {
        EXPECT_EQ(testkit::find<QTreeWidget>(w, QStringLiteral("LayerList"))->topLevelItemCount(), 0)
            << "DoUnload discards the rows";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    layers->Show(QString());
}

TEST_F(LayerPicker, TheTitleBarCloseKeepsThePreviousResultButDiscardsTheRows)
{
    layers->addLayer(QStringLiteral("Walls"), QString());
    driver.on(Dialog, [](QWidget &w) { clickRow(w, 0); });
    // Sets up the true result that the next run must keep, hence ASSERT: without it the rest
    // proves nothing.
    ASSERT_TRUE(layers->Show(QString()));

    driver.on(Dialog, [](QWidget &w) { testkit::closeByTitleBar(w); });
    // Closing by the title bar does not reset the result, so true comes together with an empty
    // handle. A host that needs a layer has to check the handle as well.
    EXPECT_TRUE(layers->Show(QString())) << "the previous run's result";
    EXPECT_EQ(layers->getSelectedLayerHandle(), QString()) << "the dialog was unloaded";
}

TEST_F(LayerPicker, HelpOpensThePickersTopicBesideItAndStaysOpenAfterShow)
{
    // The help file has to be in place before Show is given its name and the Help button is
    // clicked.
    testkit::installComponentData({QStringLiteral("vantorel.qch")});
    driver.on(Dialog, [](QWidget &w) {
        w.move(0, 0); // leaves the help window room on the right of the screen
        testkit::click(w, QStringLiteral("HelpButton"));
        QWidget *help = vantorel::helpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(vantorel::shownHelpPage().fileName(), QStringLiteral("materials.htm"));
        // Frame geometry includes title bar and borders, so the windows may not overlap even by
        // their frames.
        EXPECT_FALSE(help->frameGeometry().intersects(w.frameGeometry())) << "the help window leaves the dialog in view";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    layers->Show(QStringLiteral("vantorel.qch"));
    EXPECT_NE(vantorel::helpWindow(), nullptr) << "the picker's Show leaves the help window open";
    // Show leaves the window open, so the test closes it to keep it from staying around for later
    // tests.
    vantorel::closeHelpWindow();
}

TEST_F(LayerPicker, WorksThroughTheCInterface)
{
    // The same calls as a C host makes them: the object is created by its registered name, methods
    // are invoked by name, and arguments and results travel as variants.
    const testkit::CObject picker = testkit::CObject::create("Vantorelv52.LayerSelection");
    ASSERT_NE(picker.get(), nullptr);
    picker.invoke("addLayer", {testkit::CVariant::str(QStringLiteral("Glass")), testkit::CVariant::str(QStringLiteral("Clear.tex"))});
    driver.on(Dialog, [](QWidget &w) { testkit::choose(w, QStringLiteral("LayerList"), QStringLiteral("Glass")); });
    const testkit::CVariant chosen = picker.invoke("Show", {testkit::CVariant::str(QString())});
    EXPECT_EQ(chosen.v.type, VTL_BOOL);
    // Compared with 0 rather than 1, so whichever nonzero value stands for true is accepted.
    EXPECT_NE(chosen.v.v.boolean, 0);
    EXPECT_EQ(picker.invoke("getSelectedLayerHandle").text(), QStringLiteral("Glass"));
    picker.invoke("DoUnload");
    // Unloading through the C interface clears the selection just as the direct call does.
    EXPECT_EQ(picker.invoke("getSelectedLayerHandle").text(), QString());
}

} // namespace
