// The file dialog request: its member rules, and real runs of Qt's file
// dialog answered through the modal driver.
#include "frame/ComDlg.h"
#include "testkit/ModalDriver.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vantorel::ComDlg;

// A failed ASSERT leaves only this helper, but it still marks the test as fatally failed, so a
// failure during SetUp keeps the test body from running. The file is left empty and is closed when
// QFile goes out of scope.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(ComDlg, FlagsAndFilterFollowTheMembersThatSetThem)
{
    ComDlg dialog;
    // A new request starts with 0x200000, 0x80000 and 0x4 set; of these, the steps below change
    // only 0x4.
    EXPECT_EQ(dialog.flags(), 0x280004);

    dialog.setExtension(QStringLiteral(".JPEG"));
    dialog.setFilter(QStringLiteral("Pictures|*.png;*.jpg"));
    dialog.setFilterIndex(1);
    EXPECT_EQ(dialog.Filter(), QStringLiteral("Pictures|*.png;*.jpg"));
    dialog.setFilterIndex(0);
    EXPECT_EQ(dialog.Filter(), QString()) << "index 0 selects no pair";
    dialog.setFilter(QStringList{QStringLiteral("Materials|*.tex"), QStringLiteral("All files|*.*")});
    dialog.setFilterIndex(2);
    EXPECT_EQ(dialog.Filter(), QStringLiteral("All files|*.*")) << "a list is joined before the bars are read";

    dialog.setCheckBoxSelected(true);
    EXPECT_TRUE(dialog.CheckBoxSelected());
    dialog.setCheckBoxVisible(true);
    dialog.setAllowMultiSelect(true);
    dialog.setRestoreCurDir(true);
    dialog.setExistFlags(0x1000);
    // Adds up to 0x281209. Showing the check box has taken 0x4 away, while the selection, several
    // files, the restored folder and the exist flags have put in 0x1, 0x200, 0x8 and 0x1000.
    EXPECT_EQ(dialog.flags(), 0x1 | 0x8 | 0x200 | 0x1000 | 0x80000 | 0x200000);
    dialog.setExistFlags(0);
    dialog.setCheckBoxVisible(false);
    dialog.setAllowMultiSelect(false);
    // Hiding the box brings 0x4 back and turning off several files drops 0x200, giving 0x28100D;
    // 0x1000 stays although ExistFlags was set to 0, because that setter only adds bits.
    EXPECT_EQ(dialog.flags(), 0x1 | 0x4 | 0x8 | 0x1000 | 0x80000 | 0x200000) << "ExistFlags never removes bits";
}

class ComDlgRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        touch(folder.filePath(QStringLiteral("oak.tex")));
        touch(folder.filePath(QStringLiteral("pine.tex")));
    }
    // Expected paths need native separators, since the dialog reports its results in that form.
    QString path(const QString &name) const { return QDir::toNativeSeparators(folder.filePath(name)); }

    QTemporaryDir folder;
    testkit::ModalDriver driver;
};

TEST_F(ComDlgRun, OpenTranslatesTheFiltersAndReportsTheChosenFile)
{
    ComDlg dialog;
    dialog.setDialogTitle(QStringLiteral("Open Material"));
    dialog.setFilter(QStringLiteral("Materials|*.tex|All files|*.*"));
    // Starts on the second pair, counting from 1, so that the user's switch to the first shows up
    // in FilterIndex.
    dialog.setFilterIndex(2);
    dialog.setDirectory(folder.path());
    driver.on(QStringLiteral("QFileDialog"), [&](QWidget &w) {
        auto &fileDialog = static_cast<QFileDialog &>(w);
        EXPECT_EQ(fileDialog.windowTitle(), QStringLiteral("Open Material"));
        EXPECT_EQ(fileDialog.nameFilters(), (QStringList{QStringLiteral("Materials (*.tex)"), QStringLiteral("All files (*)")}));
        EXPECT_TRUE(fileDialog.selectedNameFilter().startsWith(QStringLiteral("All files")));
        // Compares canonical paths because the temporary folder may be reached through a symbolic
        // link.
        EXPECT_EQ(QDir(fileDialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        testkit::choose(w, QStringLiteral("fileTypeCombo"), QStringLiteral("Materials"));
        testkit::chooseFile(w, path(QStringLiteral("oak.tex")));
    });
    ASSERT_TRUE(dialog.ShowOpen());
    EXPECT_EQ(dialog.Filename(), path(QStringLiteral("oak.tex")));
    EXPECT_EQ(dialog.FileTitle(), QStringLiteral("oak.tex"));
    EXPECT_EQ(dialog.Directory(), QDir::toNativeSeparators(folder.path()));
    EXPECT_EQ(dialog.Extension(), QStringLiteral("tex"));
    EXPECT_EQ(dialog.FilterIndex(), 1) << "the filter the user chose";
    EXPECT_EQ(dialog.FileNames(), QStringList{path(QStringLiteral("oak.tex"))});
    EXPECT_EQ(dialog.FileTitles(), QStringList{QStringLiteral("oak.tex")});
}

TEST_F(ComDlgRun, CancellingChangesNoResult)
{
    ComDlg dialog;
    dialog.setDirectory(folder.path());
    driver.on(QStringLiteral("QFileDialog"), [&](QWidget &w) { testkit::chooseFile(w, path(QStringLiteral("oak.tex"))); });
    ASSERT_TRUE(dialog.ShowOpen());
    // The second run reuses the same object, so the results of the first are there to be lost if
    // cancelling cleared them.
    driver.on(QStringLiteral("QFileDialog"), [](QWidget &w) { testkit::cancel(w); });
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_EQ(dialog.Filename(), path(QStringLiteral("oak.tex")));
    EXPECT_EQ(dialog.FileNames().size(), 1);
}

TEST_F(ComDlgRun, SeveralFilesGiveTheFolderAndTheNamesButNoSingleName)
{
    ComDlg dialog;
    dialog.setAllowMultiSelect(true);
    driver.on(QStringLiteral("QFileDialog"), [&](QWidget &w) {
        testkit::chooseFiles(w, folder.path(), {QStringLiteral("oak.tex"), QStringLiteral("pine.tex")});
    });
    ASSERT_TRUE(dialog.ShowOpen());
    // With two files no single name would be right, so both single-name members are empty and
    // callers must read the lists.
    EXPECT_EQ(dialog.Filename(), QString());
    EXPECT_EQ(dialog.FileTitle(), QString());
    EXPECT_EQ(dialog.Directory(), QDir::toNativeSeparators(folder.path()));
    EXPECT_EQ(dialog.FileNames(), (QStringList{path(QStringLiteral("oak.tex")), path(QStringLiteral("pine.tex"))}));
    EXPECT_EQ(dialog.FileTitles(), (QStringList{QStringLiteral("oak.tex"), QStringLiteral("pine.tex")}));
}

TEST_F(ComDlgRun, AFileInTheRootFolderHasTheRootAsItsFolder)
{
    ComDlg dialog;
    // The test does not create this file, and ShowOpen accepts it all the same. Cutting the path
    // at its last slash would leave an empty folder, so the root is a case of its own.
    driver.on(QStringLiteral("QFileDialog"), [](QWidget &w) { testkit::chooseFile(w, QStringLiteral("/vantorel-new.tex")); });
    ASSERT_TRUE(dialog.ShowOpen());
    EXPECT_EQ(dialog.Directory(), QStringLiteral("/"));
    EXPECT_EQ(dialog.Filename(), QStringLiteral("/vantorel-new.tex"));
}

TEST_F(ComDlgRun, TheReadOnlyBoxReportsWhatTheUserLeftInIt)
{
    ComDlg dialog;
    // Only the selection is set, not the visibility: being checked must be enough to show the box.
    dialog.setCheckBoxSelected(true);
    driver.on(QStringLiteral("QFileDialog"), [&](QWidget &w) {
        QCheckBox *box = testkit::find<QCheckBox>(w, QStringLiteral("ReadOnlyBox"));
        ASSERT_NE(box, nullptr) << "a checked box is always shown";
        EXPECT_TRUE(box->isChecked());
        box->setChecked(false);
        testkit::chooseFile(w, path(QStringLiteral("oak.tex")));
    });
    ASSERT_TRUE(dialog.ShowOpen());
    EXPECT_FALSE(dialog.CheckBoxSelected());
}

TEST_F(ComDlgRun, SaveAddsTheExtensionAsksBeforeOverwritingAndNeedsAnExistingFolder)
{
    ComDlg dialog;
    dialog.setExtension(QStringLiteral("tex"));
    dialog.setAllowMultiSelect(true);
    // The typed name has no extension, so "tex" is added and maple becomes maple.tex.
    driver.on(QStringLiteral("QFileDialog"), [&](QWidget &w) { testkit::chooseFile(w, path(QStringLiteral("maple"))); });
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_EQ(dialog.Filename(), path(QStringLiteral("maple.tex")));
    EXPECT_EQ(dialog.flags() & 0x200, 0) << "saving never takes several files";
    // Both bits of the mask, 0x800 and 0x2, must be set once a save has run.
    EXPECT_EQ(dialog.flags() & 0x802, 0x802);

    QString question;
    // SetUp created oak.tex, so choosing it raises the question; the handlers are chained in the
    // order the windows appear.
    driver.on(QStringLiteral("QFileDialog"), [&](QWidget &w) { testkit::chooseFile(w, path(QStringLiteral("oak.tex"))); })
        .on(QStringLiteral("QMessageBox"), [&](QWidget &w) { question = testkit::answer(w, QMessageBox::Yes); });
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_TRUE(question.contains(QStringLiteral("oak.tex")));

    QString warning;
    // The folder none was never made. The warning must lead back to the file dialog, which is why
    // a second QFileDialog handler is queued; cancelling there ends the save with false and keeps
    // the earlier Filename.
    driver.on(QStringLiteral("QFileDialog"), [&](QWidget &w) { testkit::chooseFile(w, path(QStringLiteral("none/elm.tex"))); })
        .on(QStringLiteral("QMessageBox"), [&](QWidget &w) { warning = testkit::answer(w, QMessageBox::Ok); })
        .on(QStringLiteral("QFileDialog"), [](QWidget &w) { testkit::cancel(w); });
    EXPECT_FALSE(dialog.ShowSave());
    EXPECT_TRUE(warning.contains(QStringLiteral("does not exist")));
    EXPECT_EQ(dialog.Filename(), path(QStringLiteral("oak.tex")));
}

TEST(ComDlg, ALongInitialNameIsIgnored)
{
    testkit::ModalDriver driver;
    ComDlg dialog;
    dialog.setFilename(QStringLiteral("/tmp/short.tex"));
    // This path has 5 + 300 = 305 characters. The setter drops it and the earlier name stays in
    // force.
    dialog.setFilename(QStringLiteral("/tmp/") + QString(300, QLatin1Char('x')));
    driver.on(QStringLiteral("QFileDialog"), [](QWidget &w) {
        EXPECT_EQ(static_cast<QFileDialog &>(w).selectedFiles().value(0), QStringLiteral("/tmp/short.tex"));
        testkit::cancel(w);
    });
    EXPECT_FALSE(dialog.ShowOpen());
}

} // namespace
