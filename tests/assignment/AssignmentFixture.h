// What the tests of the material assignment dialog share: the fixture that
// runs it with the test engine on a library of their own, and the ways they
// read and drive its tree.
#pragma once

#include "testkit/LibraryFixture.h"
#include "testkit/engine/TestEngineAccess.h"

#include <vantorel/MaterialsProperties.h>
#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include "frame/Help.h"
#include "frame/dialogs/PagedFrames.h"
#include "assignment/MaterialLibraryPage.h"
#include "assignment/MaterialTree.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "assignment/MaterialsPropertiesForm.h"
#include "frame/strings/Strings.h"
#include "preview/ThumbnailCache.h"
#include "testkit/ModalDriver.h"
#include "testkit/TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

namespace assignmenttests {

using namespace vantorel;

extern const QString Form;

// A sample material file whose texture type (and diffuse share, when
// given) tells it apart.
QByteArray materialFile(const char *type, double diffuse = 0.7);

// The tree as text: label, "=" and the tag for a leaf, children in braces,
// siblings separated by ", ".
QString shape(const QTreeWidgetItem &parent);
QString shapeOf(QWidget &w);
QTreeWidget &treeOf(QWidget &w);
// The text of the label called label.
QString textOf(QWidget &w, const char *label);

// The node of the tree whose path of labels is path ("Wood/Oak.tex").
QTreeWidgetItem *nodeAt(QWidget &w, const QString &path);

// A click on the node at path, opening its folders first.
void chooseNode(QWidget &w, const QString &path);

class Assignment : public LibraryTest {
protected:
    static void SetUpTestSuite() { testengine::install(); }

    void SetUp() override
    {
        LibraryTest::SetUp();
        MaterialsProperties().DoUnload();
        MaterialsPropertiesDialog::instance().rememberedBrightness = 0;
        MaterialsPropertiesDialog::instance().rememberedShape = 0;
        MaterialsPropertiesDialog::instance().rememberedView = 0;
        MaterialsPropertiesDialog::instance().textureHandle.clear();
        ApplicationGlobal::materialList()->clear();
        props = std::make_shared<MaterialsProperties>();
    }
    void TearDown() override
    {
        props->DoUnload();
        ApplicationGlobal::materialList()->clear();
    }

    static std::shared_ptr<clsMaterial> drawingMaterial(const QString &preset, const QString &handle)
    {
        std::shared_ptr<clsMaterial> m = ApplicationGlobal::materialList()->create();
        m->settexturepreset(preset);
        m->sethandle(handle);
        return m;
    }

    // The request of the picture the dialog shows, once it has come (the
    // preview is drawn on the preview thread; the tree's thumbnails may be
    // drawn after it).
    static const RecordedPreviewRequest &previewed()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !MaterialsPropertiesDialog::instance().form().previewPending(); }, 5000));
        return testengine::lastPreview();
    }
    // Paints the dialog and waits until the thumbnails it then shows are
    // drawn, so that the engine calls that follow are the preview's.
    static void thumbnailsDrawn(QWidget &w)
    {
        w.grab();
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return MaterialsPropertiesDialog::instance().form().libraryPage().thumbnails().isIdle(); }, 5000));
    }
    // The picture the preview box shows, once the one asked for has come.
    static QPixmap previewShown(QWidget &w)
    {
        previewed();
        return testkit::find<QLabel>(w, QStringLiteral("PreviewImage"))->pixmap();
    }

    // Runs Show for entity "Wall" with step as the dialog's step.
    MaterialsPropertiesDialogResults show(const testkit::ModalDriver::Action &step)
    {
        testkit::ModalDriver driver;
        driver.on(Form, step);
        return props->Show(QStringLiteral("Wall"), QString());
    }

    std::shared_ptr<MaterialsProperties> props;
};

} // namespace assignmenttests
