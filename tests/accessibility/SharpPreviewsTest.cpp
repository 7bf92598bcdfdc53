// The previews at the screen's pixel density: the material editor and the
// assignment dialog ask the engine for a picture in device pixels and show it
// at that density, so at 200 % (the suite's second run, QT_SCALE_FACTOR=2)
// a preview holds twice the detail instead of a picture scaled up.
#include "assignment/MaterialsPropertiesDialog.h"
#include "assignment/MaterialsPropertiesForm.h"
#include "editor/MaterialEditorDialog.h"
#include "editor/MaterialEditorForm.h"
#include "testkit/LibraryFixture.h"
#include "testkit/ModalDriver.h"
#include "testkit/engine/TestEngineAccess.h"

#include <vantorel/MaterialsProperties.h>
#include <vantorel/clsMaterial.h>

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

class SharpPreviews : public LibraryTest {
protected:
    static void SetUpTestSuite() { testengine::install(); }

    void SetUp() override
    {
        LibraryTest::SetUp();
        QDir(library()).mkpath(QStringLiteral("Woods"));
        clsMaterial oak;
        oak.settexturepreset(QStringLiteral("Woods\\Oak.tex"));
        oak.setTextureType(QStringLiteral("Wood"));
        oak.save(false);
        ASSERT_TRUE(QFile::exists(pathOf(QStringLiteral("Woods/Oak.tex"))));
    }
    void TearDown() override
    {
        MaterialEditorDialog::instance().unload();
        MaterialsProperties().DoUnload();
    }

    // The ratio the run is meant to have: 2 in the 200 % run.
    static double screenRatio()
    {
        bool set = false;
        const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
        return set ? factor : 1.0;
    }

    // What the engine was asked for the preview (not a thumbnail), as width
    // and height.
    static QSize askedFor()
    {
        const intptr_t packed = testengine::lastPreview().targetSize;
        return QSize(static_cast<int>(packed % 65536), static_cast<int>(packed / 65536));
    }

    // The box shows the engine's picture at the screen's ratio.
    static void expectShownAtRatio(const QLabel &box)
    {
        ASSERT_FALSE(box.pixmap().isNull());
        EXPECT_EQ(box.pixmap().devicePixelRatio(), screenRatio());
    }
};

TEST_F(SharpPreviews, TheEditorAsksForItsBoxInDevicePixels)
{
    testkit::ModalDriver driver;
    driver.on("MaterialEditorDialog", [](QWidget &w) {
        auto &form = static_cast<MaterialEditorForm &>(w);
        ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.previewPending() && !form.previewPicture().isNull(); }, 5000));
        const auto *box = testkit::find<QLabel>(w, "PreviewImage");
        EXPECT_EQ(box->devicePixelRatioF(), screenRatio());
        EXPECT_EQ(askedFor(), box->size() * screenRatio());
        expectShownAtRatio(*box);
        testkit::click(w, "CancelButton");
    });
    MaterialEditorDialog::instance().ShowDialog(QStringLiteral("Woods\\Oak.tex"), QString(), QString(), false, false,
                                                nullptr);
}

TEST_F(SharpPreviews, TheAssignmentDialogAsksForItsPictureAreaInDevicePixels)
{
    testkit::ModalDriver driver;
    driver.on("MaterialsPropertiesDialog", [](QWidget &w) {
        auto *tree = testkit::find<QTreeWidget>(w, "PresetTree");
        const QList<QTreeWidgetItem *> found = tree->findItems(QStringLiteral("Oak.tex"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        for (QTreeWidgetItem *up = found.first()->parent(); up; up = up->parent())
            up->setExpanded(true);
        tree->scrollToItem(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
        auto &form = MaterialsPropertiesDialog::instance().form();
        const auto *box = testkit::find<QLabel>(w, "PreviewImage");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.previewPending() && !box->pixmap().isNull(); }, 5000));
        EXPECT_EQ(box->devicePixelRatioF(), screenRatio());
        // Inside the box's sunken frame.
        EXPECT_EQ(askedFor(), box->contentsRect().size() * screenRatio());
        expectShownAtRatio(*box);
        testkit::click(w, "CancelButton");
    });
    MaterialsProperties().ShowLibrary(QString());
}

} // namespace
