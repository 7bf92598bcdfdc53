// The material assignment dialog's runs through its public object and the
// modal driver: what OK, Clear and Cancel leave, the variants of the six Show
// methods, what is remembered between runs, texts, help and the mapping page.
// The library page and its commands are tested in MaterialLibraryTest.cpp.
#include "AssignmentFixture.h"

using namespace assignmenttests;

namespace {

// True only if the widget and all its parents are shown, so a control on the mapping page counts
// as not shown while the library page is in front. Use isOffered for those.
bool isShown(QWidget &w, const char *name) { return testkit::find<QWidget>(w, QString::fromLatin1(name))->isVisible(); }
// Whether a control is shown once its page is (the mapping page's controls
// stand on a page that may be hidden).
bool isOffered(QWidget &w, const char *name) { return !testkit::find<QWidget>(w, QString::fromLatin1(name))->isHidden(); }

} // namespace

TEST_F(Assignment, OKWithALibraryMaterialLoadsItIntoTheDrawing)
{
    // Written before the run so that the dialog's tree has the node. The type Granite is what
    // later proves that this file's contents were loaded.
    writeFile(QStringLiteral("Stones/Slate.tex"), materialFile("Granite"));
    EXPECT_EQ(show([](QWidget &w) {
                  chooseNode(w, QStringLiteral("Stones/Slate.tex"));
                  testkit::click(w, QStringLiteral("OKButton"));
              }),
              MatOkay);
    // The tree path is given with slashes, while the drawing's list names the same material with a
    // backslash.
    const std::shared_ptr<clsMaterial> added = ApplicationGlobal::materialList()->find(QStringLiteral("Stones\\Slate.tex"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->TextureType(), QStringLiteral("Granite"));
    EXPECT_EQ(ApplicationGlobal::materialList()->Count(), 1);
}

TEST_F(Assignment, ClearThenOKClearsAndCancelKeepsNothing)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    props->settextureName(QStringLiteral("Oak.tex"));
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        EXPECT_EQ(textOf(w, "CurrSelection"), QStringLiteral("Oak.tex"));
        EXPECT_EQ(textOf(w, "Entity"), QStringLiteral("Wall"));
        // The question opens and is answered by the second handler before this click returns, so
        // the next line already reads the label after Yes.
        testkit::click(w, QStringLiteral("ClearButton"));
        EXPECT_TRUE(textOf(w, "CurrSelection").isEmpty());
        testkit::click(w, QStringLiteral("OKButton"));
    });
    driver.on(QStringLiteral("ClearAssignmentQuestion"), [](QWidget &box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Clear Material Assignment?"));
        testkit::answer(box, QMessageBox::Yes);
    });
    // OK after Clear reports MatClear instead of MatOkay, which lets the caller tell a removed
    // assignment from a chosen material.
    EXPECT_EQ(props->Show(QStringLiteral("Wall"), QString()), MatClear);
    EXPECT_TRUE(props->textureName().isEmpty());

    EXPECT_EQ(show([](QWidget &w) {
                  chooseNode(w, QStringLiteral("Oak.tex"));
                  testkit::click(w, QStringLiteral("CancelButton"));
              }),
              MatCancel);
    // Choosing a node alone loads nothing into the drawing; after Cancel the list is as empty as
    // the fixture left it.
    EXPECT_EQ(ApplicationGlobal::materialList()->Count(), 0);

    // The title bar's close ends the run as Cancel and unloads the dialog.
    EXPECT_EQ(show([](QWidget &w) {
                  chooseNode(w, QStringLiteral("Oak.tex"));
                  testkit::closeByTitleBar(w);
              }),
              MatCancel);
    EXPECT_FALSE(MaterialsPropertiesDialog::instance().isLoaded());
    EXPECT_TRUE(props->textureName().isEmpty());
}

TEST_F(Assignment, BackgroundPreviewsAsBackgroundOnAPlane)
{
    writeFile(QStringLiteral("Sky.tex"), materialFile("Gradient"));
    props->settextureName(QStringLiteral("Sky.tex"));
    // Starts from a projection a background does not use, so that the planar values expected in
    // the preview and after OK can't simply be the ones passed in.
    props->setprojectionType(MatSpherical);
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Background Properties"));
        auto *shapes = testkit::find<QComboBox>(w, QStringLiteral("previewShape"));
        EXPECT_EQ(shapes->currentText(), QStringLiteral("Plane"));
        EXPECT_FALSE(shapes->isEnabled());
        // previewed waits for the preview thread before it hands out the request, so the fields
        // compared here belong to the picture on show.
        EXPECT_EQ(previewed().scene, "background");
        EXPECT_EQ(previewed().projectionType, MatPlanar);
        EXPECT_EQ(previewed().normalType, MatEntNorm);
        EXPECT_EQ(previewed().lightIntensity, 1.5);
        EXPECT_FALSE(testkit::find<QRadioButton>(w, QStringLiteral("SphericalButton"))->isEnabled());
        EXPECT_FALSE(testkit::find<QRadioButton>(w, QStringLiteral("SpecifyButton"))->isEnabled());
        // The mapping page is not in front here, so these two ask whether the controls are
        // offered, not whether they can be seen.
        EXPECT_TRUE(isOffered(w, "FitButton"));
        EXPECT_FALSE(isOffered(w, "RenderOptionsFrame"));
        EXPECT_EQ(MaterialsPropertiesDialog::instance().form().pages().helpTopic(), QStringLiteral("backgrounds.htm"));
        testkit::click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(props->ShowBG(QString()), MatOkay);
    EXPECT_EQ(props->projectionType(), MatPlanar);
    // The fixture sets this to 0 before each test, so the 3 comes from this run, although the
    // shape box was disabled and nobody chose in it.
    EXPECT_EQ(MaterialsPropertiesDialog::instance().rememberedShape, 3) << "the plane is remembered";
}

TEST_F(Assignment, LibraryBrowsingHidesTheStripAndClearForItsRunOnly)
{
    writeFile(QStringLiteral("Tiles.tex"), materialFile("Tile"));
    // Turned off on purpose: the preview below is tiled all the same, so the value must come from
    // library browsing and not from the object.
    props->settile(false);
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Material Library"));
        EXPECT_FALSE(isShown(w, "TextureTabs"));
        EXPECT_FALSE(isShown(w, "ClearButton"));
        EXPECT_TRUE(isShown(w, "PresetTree"));
        chooseNode(w, QStringLiteral("Tiles.tex"));
        EXPECT_EQ(previewed().tile, -1) << "library browsing previews tiled";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    EXPECT_EQ(props->ShowLibrary(QString()), MatCancel);
    QWidget &form = MaterialsPropertiesDialog::instance().form();
    // The dialog is closed by now, so isVisible would be false for everything in it. isVisibleTo
    // asks whether the widget would appear if the form were shown.
    EXPECT_TRUE(form.findChild<QWidget *>(QStringLiteral("TextureTabs"))->isVisibleTo(&form));
    EXPECT_TRUE(form.findChild<QWidget *>(QStringLiteral("ClearButton"))->isVisibleTo(&form));
}

TEST_F(Assignment, SixShowMethodsRunTheirVariant)
{
    // One row for each Show method. The method name also serves as the label in failure messages
    // and decides the light mode expected at the end of the loop.
    struct Variant {
        const char *method;
        std::function<MaterialsPropertiesDialogResults(MaterialsProperties &)> call;
        const char *title;
        bool renderOptions, fit, strip; // the first two only where the mapping page is offered
    };
    const Variant variants[] = {
        {"Show", [](MaterialsProperties &p) { return p.Show(QStringLiteral("Roof"), QString()); }, "Material Assignment", true, false, true},
        {"ShowLight", [](MaterialsProperties &p) { return p.ShowLight(QStringLiteral("Roof"), QString()); }, "Material Assignment", false, false, true},
        {"ShowBG", [](MaterialsProperties &p) { return p.ShowBG(QString()); }, "Background Properties", false, true, true},
        {"ShowBGLight", [](MaterialsProperties &p) { return p.ShowBGLight(QString()); }, "Background Properties", false, true, true},
        {"ShowLibrary", [](MaterialsProperties &p) { return p.ShowLibrary(QString()); }, "Material Library", true, false, false},
        {"ShowLibraryLight", [](MaterialsProperties &p) { return p.ShowLibraryLight(QString()); }, "Material Library", true, false, false},
    };
    // All six run on the same object with no unload between them, so each variant also has to undo
    // what the one before it hid or renamed.
    for (const Variant &v : variants) {
        testkit::ModalDriver driver;
        driver.on(Form, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), QString::fromLatin1(v.title)) << v.method;
            EXPECT_EQ(isShown(w, "TextureTabs"), v.strip) << v.method;
            // Without the strip the mapping page can't be reached, so the renderOptions and fit
            // values of the two library rows are not compared.
            if (v.strip) {
                EXPECT_EQ(isOffered(w, "RenderOptionsFrame"), v.renderOptions) << v.method;
                EXPECT_EQ(isOffered(w, "FitButton"), v.fit) << v.method;
            }
            testkit::click(w, QStringLiteral("CancelButton"));
        });
        EXPECT_EQ(v.call(*props), MatCancel) << v.method;
        EXPECT_EQ(props->DialogResult(), MatCancel) << v.method;
        // ShowBGLight ends in Light and expects true; ShowLibrary does not and expects false. A
        // new row must keep to this naming.
        EXPECT_EQ(MaterialsPropertiesDialog::instance().lightMode, QByteArray(v.method).endsWith("Light")) << v.method;
    }
}

TEST_F(Assignment, BrightnessAndShapeAreRememberedAcrossLoads)
{
    writeFile(QStringLiteral("Oak.tex"), materialFile("Wood"));
    props->settextureName(QStringLiteral("Oak.tex"));
    show([](QWidget &w) {
        testkit::find<QSlider>(w, QStringLiteral("LightIntensity"))->setValue(200);
        // A lower slider value is brighter: 200 gives 4.0, while the background test sees 1.5 with
        // the slider untouched.
        EXPECT_DOUBLE_EQ(previewed().lightIntensity, 4.0);
        testkit::choose(w, QStringLiteral("previewShape"), QStringLiteral("Cube"));
        EXPECT_EQ(previewed().scene, "cube");
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    // Unloading between the runs shows that the values are kept outside the form's widgets.
    props->DoUnload();
    show([](QWidget &w) {
        EXPECT_EQ(testkit::find<QSlider>(w, QStringLiteral("LightIntensity"))->value(), 200);
        EXPECT_EQ(testkit::find<QComboBox>(w, QStringLiteral("previewShape"))->currentText(), QStringLiteral("Cube"));
        // The top of the slider is stored as 0, which means "never moved".
        testkit::find<QSlider>(w, QStringLiteral("LightIntensity"))->setValue(0);
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    props->DoUnload();
    show([](QWidget &w) {
        // The stored 0 reads as never moved, so the slider returns to its default of 450 and not
        // to the top where it was left.
        EXPECT_EQ(testkit::find<QSlider>(w, QStringLiteral("LightIntensity"))->value(), 450);
        testkit::click(w, QStringLiteral("CancelButton"));
    });
}

TEST_F(Assignment, GermanTextsFitOnEveryPageAndVariant)
{
    const QString german = testkit::componentFolder() + QStringLiteral("/VantorelStrings.qm");
    // QFile::copy does not overwrite, so a file already in that place stops the test here. The
    // library is reopened only after the copy, and the dialog unloaded so that the next run loads
    // it with the German texts.
    ASSERT_TRUE(QFile::copy(testkit::builtComponentFolder() + QStringLiteral("/VantorelStrings_de.qm"), german));
    reopenStringLibrary();
    props->DoUnload();
    writeFile(QStringLiteral("Holz/Eiche.tex"), materialFile("Wood"));
    props->settextureName(QStringLiteral("Holz\\Eiche.tex"));
    // Makes the step for one variant. The name is captured as a pointer, which is fine for the
    // string literals passed here but not for a temporary string.
    const auto everyPage = [](const char *variant) {
        return [variant](QWidget &w) {
            auto &pages = MaterialsPropertiesDialog::instance().form().pages();
            // Two pages where the strip is shown, one for the library variant, whose mapping page
            // is not offered.
            for (int page = 1; page <= (pages.isStripVisible() ? 2 : 1); ++page) {
                pages.selectPage(page);
                EXPECT_EQ(testkit::cutOffTexts(w).join(QStringLiteral("; ")).toStdString(), "") << variant << ", page " << page;
            }
            // Pictures are saved only when the variable is set; its value is the target folder,
            // giving entity.png here and entity-grid.png below.
            if (std::getenv("VANTOREL_GERMAN_SHOTS"))
                w.grab().save(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("VANTOREL_GERMAN_SHOTS"), variant));
            // The library page's grid, with Up and the open folder's name.
            pages.selectPage(1);
            testkit::click(w, QStringLiteral("GridViewButton"));
            EXPECT_EQ(testkit::cutOffTexts(w).join(QStringLiteral("; ")).toStdString(), "") << variant << ", grid";
            if (std::getenv("VANTOREL_GERMAN_SHOTS"))
                w.grab().save(QStringLiteral("%1/%2-grid.png").arg(qEnvironmentVariable("VANTOREL_GERMAN_SHOTS"), variant));
            // Back to the tree, because the view is remembered: the next variant's first click
            // would otherwise turn the grid off instead of on.
            testkit::click(w, QStringLiteral("GridViewButton"));
            testkit::click(w, QStringLiteral("CancelButton"));
        };
    };
    {
        testkit::ModalDriver driver;
        // This run also checks the German title, which shows that the translation is in use;
        // without it, the fit checks could pass on English texts.
        driver.on(Form, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Materialzuweisung"));
            everyPage("entity")(w);
        });
        props->Show(QStringLiteral("Wand"), QString());
    }
    for (const auto &[variant, run] : std::initializer_list<std::pair<const char *, std::function<void()>>>{
             {"background", [&] { props->ShowBG(QString()); }}, {"library", [&] { props->ShowLibrary(QString()); }}}) {
        testkit::ModalDriver driver;
        driver.on(Form, everyPage(variant));
        run();
    }
    // Undone in this order so that later tests load the dialog with the default texts: unload,
    // remove the file, then reopen the library without it.
    props->DoUnload();
    QFile::remove(german);
    reopenStringLibrary();
}

TEST_F(Assignment, HelpOpensEachPagesTopicAndClosesWithTheDialog)
{
    testkit::installComponentData({QStringLiteral("vantorel.qch")});
    QStringList launched;
    // Records any program the help would start instead of starting it. The list must still be
    // empty at the end, which shows that the help window served each topic.
    setHelpLauncher([&](const QString &program, const QStringList &) { launched << program; });
    const auto topics = [](QStringList expected) {
        return [expected](QWidget &w) {
            for (int page = 1; page <= expected.size(); ++page) {
                MaterialsPropertiesDialog::instance().form().pages().selectPage(page);
                testkit::click(w, QStringLiteral("HelpButton"));
                ASSERT_TRUE(helpWindow());
                // Pages count from 1 and the list from 0, so page 2 is compared with expected[1].
                EXPECT_EQ(shownHelpPage().fileName(), expected[page - 1]);
                auto *text = helpWindow()->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
                ASSERT_TRUE(text);
                EXPECT_FALSE(text->toPlainText().isEmpty()) << expected[page - 1].toStdString() << " is in the help file";
            }
            testkit::click(w, QStringLiteral("CancelButton"));
        };
    };
    {
        testkit::ModalDriver driver;
        driver.on(Form, topics({QStringLiteral("materials.htm"), QStringLiteral("materialmapping.htm")}));
        props->Show(QStringLiteral("Wall"), QStringLiteral("vantorel.qch"));
    }
    EXPECT_FALSE(helpWindow()) << "the dialog's help closes with it";
    {
        testkit::ModalDriver driver;
        driver.on(Form, topics({QStringLiteral("backgrounds.htm"), QStringLiteral("materialmapping.htm")}));
        props->ShowBG(QStringLiteral("vantorel.qch"));
    }
    // The launcher refers to a local list, so it is taken out before the test returns.
    setHelpLauncher({});
    EXPECT_EQ(launched, QStringList()) << "the help window showed every topic";
}

TEST_F(Assignment, TheSkewLabelIsTheDialogsLabel1AndGoesWithTheMappingPage)
{
    testkit::ModalDriver driver;
    driver.on(Form, [](QWidget &w) {
        // Every frame's caption is a Label1 as well; a search by name from
        // the dialog must find the skew label.
        auto *skew = testkit::find<QLabel>(w, QStringLiteral("Label1"));
        EXPECT_EQ(skew->text(), QStringLiteral("Skew"));
        EXPECT_FALSE(skew->isVisible()) << "the mapping page is not shown";
        MaterialsPropertiesDialog::instance().form().pages().selectPage(2);
        EXPECT_TRUE(skew->isVisible());
        QWidget *box = testkit::find<QWidget>(w, QStringLiteral("Skew"));
        // geometry is relative to the label's parent, while the box's centre is mapped to the
        // dialog. The two heights can be compared because the label sits on the dialog itself and
        // not on the mapping page.
        EXPECT_EQ(skew->geometry().center().y(), box->mapTo(&w, box->rect().center()).y()) << "beside its box";
        testkit::click(w, QStringLiteral("CancelButton"));
    });
    props->Show(QStringLiteral("Wall"), QString());
}
