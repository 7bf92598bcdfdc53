/*
 * Checks the sorted name list, the material list, the library scan, the recycling of files and the
 * tree entries built from them. The list tests work in memory. The Library tests write real files
 * below the fixture's folder, call scanLibrary, recycleFile or MaterialTree, and compare the
 * outcome with complete expected lists, so an extra name fails as surely as a missing one. Names
 * on disk use slashes, while listed names use backslashes and start at the library root. Tests
 * that touch ApplicationGlobal::materialList() share one list per thread, so they clear it before
 * use and again at the end.
 */
#include "testkit/LibraryFixture.h"

#include <vantorel/SortedStringList.h>
#include <vantorel/clsMaterialList.h>

#include "materials/MaterialLibrary.h"
#include "assignment/MaterialTree.h"
#include "testkit/AutomationErrors.h"
#include "testkit/FileSizeLimit.h"
#include "testkit/ModalDriver.h"

#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

using namespace vantorel;

namespace {

// Positions run from 1 to Count() inclusive, so an empty list skips the loop and gives an empty
// QStringList.
QStringList entries(SortedStringList &list)
{
    QStringList out;
    for (int32_t i = 1; i <= list.Count(); ++i)
        out << list.item(i);
    return out;
}

std::shared_ptr<clsMaterial> named(const QString &preset, const QString &handle)
{
    auto m = std::make_shared<clsMaterial>();
    m->settexturepreset(preset);
    m->sethandle(handle);
    return m;
}

// Matches error number, source and description together. The source tells which operation refused
// the index, since reading and removing report different ones.
void expectMaterialIndexError(const std::function<void()> &call, const char *source)
{
    EXPECT_TRUE(testkit::raises(call, 0x800400C8u, QString::fromLatin1(source), QStringLiteral("Invalid Material Index")))
        << source;
}

} // namespace

TEST(SortedStringList, KeepsCaseInsensitiveOrderAndTheFirstSpelling)
{
    SortedStringList list;
    // Eight names go in and six stay: "ALPHA" meets "Alpha" and "WOODS\Oak.tex" meets
    // "Woods\oak.tex", and the spelling that came first is kept. The empty string is an ordinary
    // entry and sorts to the front.
    for (const char *s : {"beta", "Alpha", "gamma", "ALPHA", "Woods\\oak.tex", "WOODS\\Oak.tex", "alpha2", ""})
        list.add(QString::fromLatin1(s));
    EXPECT_EQ(entries(list), (QStringList{"", "Alpha", "alpha2", "beta", "gamma", "Woods\\oak.tex"}));
    EXPECT_TRUE(testkit::raises([&] { list.item(0); }, 0x800A0009u)) << "item(0)";
    EXPECT_THROW(list.item(list.Count() + 1), AutomationError);
}

TEST(SortedStringList, AddingManyAtOnceKeepsWhatAddingEachKeeps)
{
    const QStringList first{"beta", "Woods\\oak.tex", "Gamma"};
    // The batch is unsorted and covers both kinds of duplicate: "gamma", "WOODS\Oak.tex" and
    // "Beta" repeat names already in the list, and "ALPHA" repeats one from the batch itself.
    // Three old names plus "Alpha", "alpha2", "" and "delta" make seven.
    const QStringList more{"Alpha", "gamma", "ALPHA", "WOODS\\Oak.tex", "alpha2", "", "Beta", "delta"};
    SortedStringList eachInTurn, atOnce;
    for (const QStringList *names : {&first, &more})
        for (const QString &n : *names)
            eachInTurn.add(n);
    for (const QString &n : first)
        atOnce.add(n);
    atOnce.addAll(more);
    EXPECT_EQ(entries(atOnce), entries(eachInTurn));
    EXPECT_EQ(entries(atOnce), (QStringList{"", "Alpha", "alpha2", "beta", "delta", "Gamma", "Woods\\oak.tex"}));
}

TEST(SortedStringList, AnyInsertionOrderGivesTheSameList)
{
    // The binary search must agree with a plain sorted walk whatever order
    // the names arrive in.
    QStringList names;
    // Gives 200 different names in a scattered order; i = 3 gives Folder3\Material10.tex, as 111 %
    // 101 is 10. A pair of remainders repeats only after 7 * 101 = 707 steps, so no name is a
    // duplicate and spelling cannot depend on the direction of insertion.
    for (int i = 0; i < 200; ++i)
        names << QStringLiteral("Folder%1\\Material%2.tex").arg(i % 7).arg((i * 37) % 101);
    SortedStringList forward, backward;
    for (const QString &n : names)
        forward.add(n);
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        backward.add(*it);
    EXPECT_EQ(entries(forward), entries(backward));
    EXPECT_EQ(forward.Count(), 7 * 101 < 200 ? 7 * 101 : forward.Count());
    // Strictly less, not less or equal: this proves the order and also that no two neighbours
    // differ only in case.
    for (int32_t i = 2; i <= forward.Count(); ++i)
        EXPECT_LT(forward.item(i - 1).compare(forward.item(i), Qt::CaseInsensitive), 0);
}

TEST(MaterialList, SharesRecordsAndFindsExactly)
{
    clsMaterialList list;
    const auto oak = named(QStringLiteral("Oak.tex"), QStringLiteral("1A"));
    // The same pointer goes in twice and counts twice; unlike SortedStringList, this list keeps
    // duplicates.
    list.add(oak);
    list.add(oak);
    EXPECT_EQ(list.Count(), 2);
    // create() appends the new record and also returns it, so the caller and position 3 hold the
    // same object.
    const auto made = list.create();
    EXPECT_EQ(made->TextureType(), QStringLiteral("Solid Color"));
    EXPECT_EQ(list.item(3), made);

    EXPECT_EQ(list.find(QStringLiteral("Oak.tex")), oak);
    EXPECT_EQ(list.find(QStringLiteral("oak.tex")), nullptr) << "find respects case";
    EXPECT_EQ(list.findByHandle(QStringLiteral("1A")), oak);
    EXPECT_EQ(list.findByHandle(QStringLiteral("1a")), nullptr);

    list.item(1)->setTurb(5);
    EXPECT_EQ(oak->Turb(), 5) << "records are shared, not copied";

    // The entries go from oak, oak, made to oak, made. An unknown handle is ignored without an
    // error, whereas a bad position raises one. Removing position 1 then moves made down into its
    // place.
    list.removeByHandle(QStringLiteral("1A"));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.item(1), oak) << "only the first match is removed";
    list.removeByHandle(QStringLiteral("none"));
    EXPECT_EQ(list.Count(), 2);
    list.remove(1);
    EXPECT_EQ(list.item(1), made);
    list.clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(MaterialList, TheTreeOfDrawingMaterialsPassesOverEmptyEntries)
{
    const auto list = ApplicationGlobal::materialList();
    list->clear();
    // A null entry is legal in the list, so code that walks it must test each pointer before use.
    // A drawing material shows as its preset, a bar and its handle.
    list->add(nullptr);
    list->add(named(QStringLiteral("Oak.tex"), QStringLiteral("1A")));
    QTreeWidget tree;
    EXPECT_EQ(MaterialTree(tree).entries(false, true), QStringList{QStringLiteral("Oak.tex|1A")});
    list->clear();
}

TEST(MaterialList, BadPositionsRaiseInvalidMaterialIndex)
{
    clsMaterialList list;
    // Position 1 is refused while the list is empty. With one record, 0 and 2 are the nearest
    // positions outside the range, and the refused removals must leave that record in place.
    expectMaterialIndexError([&] { list.item(1); }, "MaterialsProperties!getMaterial");
    list.create();
    expectMaterialIndexError([&] { list.item(0); }, "MaterialsProperties!getMaterial");
    expectMaterialIndexError([&] { list.item(2); }, "MaterialsProperties!getMaterial");
    expectMaterialIndexError([&] { list.remove(0); }, "MaterialsProperties!removeMaterial");
    expectMaterialIndexError([&] { list.remove(2); }, "MaterialsProperties!removeMaterial");
    EXPECT_EQ(list.Count(), 1);
}

TEST(MaterialList, EachThreadHasItsOwn)
{
    const auto mine = ApplicationGlobal::materialList();
    EXPECT_EQ(ApplicationGlobal::materialList(), mine);
    std::shared_ptr<clsMaterialList> other;
    // join() comes before the comparison, so the other thread has finished writing the pointer.
    // Holding both shared pointers keeps both lists alive, so their addresses cannot coincide
    // through reuse.
    std::thread([&] { other = ApplicationGlobal::materialList(); }).join();
    EXPECT_NE(other, mine);
}

class Library : public LibraryTest {};

TEST_F(Library, ScanListsTexFilesWithTheirFolders)
{
    // Of these nine files four are listed. The suffix must be ".tex" in lower case after a name,
    // which rules out Stone.TEX, readme.txt and tex, and anything whose file or folder name starts
    // with a dot is skipped. Metal.tex is a folder here: it is searched but not listed itself.
    for (const char *f : {"Oak.tex", "Stone.TEX", "readme.txt", ".Secret.tex", "Woods/Pine.tex", "Woods/Deep/Ash.tex",
                          ".hidden/Lost.tex", "Metal.tex/Inner.tex", "tex"})
        writeFile(QString::fromLatin1(f), "200501\r\n");
    QDir().mkpath(pathOf(QStringLiteral("Empty.tex")));
    SortedStringList list;
    scanLibrary(QString(), list);
    EXPECT_EQ(entries(list), (QStringList{"Metal.tex\\Inner.tex", "Oak.tex", "Woods\\Deep\\Ash.tex", "Woods\\Pine.tex"}));

    SortedStringList sub;
    // Scanning a subfolder still gives names from the library root, with "Woods\" in front, so
    // they equal those of a full scan.
    scanLibrary(QStringLiteral("Woods"), sub);
    EXPECT_EQ(entries(sub), (QStringList{"Woods\\Deep\\Ash.tex", "Woods\\Pine.tex"}));
}

TEST_F(Library, ScanSurvivesMissingFoldersAndLinkLoops)
{
    SortedStringList none;
    // A folder that does not exist gives an empty list rather than an error.
    scanLibrary(QStringLiteral("NoSuchFolder"), none);
    EXPECT_EQ(none.Count(), 0);

    writeFile(QStringLiteral("Loop/A.tex"), "");
    // Back points to the library root, so a walk that followed it would meet Loop\Back\Loop\A.tex
    // and so on. ASSERT stops the test if the link cannot be made, as the scan would then prove
    // nothing.
    ASSERT_TRUE(QFile::link(library(), pathOf(QStringLiteral("Loop/Back"))));
    SortedStringList list;
    scanLibrary(QString(), list);
    EXPECT_EQ(entries(list), QStringList{"Loop\\A.tex"});
}

TEST_F(Library, ScanSeesEveryChangeOfAFolderAtOnce)
{
    // Each step changes the library right after a scan, within the same
    // tick of the clock, and the next scan shows it.
    struct Step {
        const char *what;
        // Each change gets the fixture as a parameter because the lambdas capture nothing. The
        // helpers they call through Library & must be public, as a test body may not reach
        // protected members through a reference to its base class.
        std::function<void(Library &)> change;
        QStringList after;
    };
    // The steps build on each other and must keep their order: the rename to Elm.tex needs the
    // Ash.tex of the first step. Each list is the whole library after its step, not just the
    // difference.
    const Step steps[] = {
        {"a file added", [](Library &t) { t.writeFile(QStringLiteral("Woods/Ash.tex"), ""); },
         {"Oak.tex", "Woods\\Ash.tex", "Woods\\Pine.tex"}},
        {"a file removed", [](Library &t) { QFile::remove(t.pathOf(QStringLiteral("Oak.tex"))); },
         {"Woods\\Ash.tex", "Woods\\Pine.tex"}},
        {"a file renamed", [](Library &t) { QFile::rename(t.pathOf(QStringLiteral("Woods/Ash.tex")), t.pathOf(QStringLiteral("Woods/Elm.tex"))); },
         {"Woods\\Elm.tex", "Woods\\Pine.tex"}},
        {"a folder added", [](Library &t) { t.writeFile(QStringLiteral("Woods/Deep/Yew.tex"), ""); },
         {"Woods\\Deep\\Yew.tex", "Woods\\Elm.tex", "Woods\\Pine.tex"}},
        {"a folder removed", [](Library &t) { QDir(t.pathOf(QStringLiteral("Woods/Deep"))).removeRecursively(); },
         {"Woods\\Elm.tex", "Woods\\Pine.tex"}},
        {"a folder renamed", [](Library &t) { QDir().rename(t.pathOf(QStringLiteral("Woods")), t.pathOf(QStringLiteral("Trees"))); },
         {"Trees\\Elm.tex", "Trees\\Pine.tex"}},
    };
    writeFile(QStringLiteral("Oak.tex"), "");
    writeFile(QStringLiteral("Woods/Pine.tex"), "");
    SortedStringList first;
    // This scan comes before the first change, so every step alters folders that have already been
    // scanned.
    scanLibrary(QString(), first);
    ASSERT_EQ(entries(first), (QStringList{"Oak.tex", "Woods\\Pine.tex"}));
    for (const Step &step : steps) {
        step.change(*this);
        SortedStringList list;
        scanLibrary(QString(), list);
        EXPECT_EQ(entries(list), step.after) << step.what;
        EXPECT_EQ(libraryFileNames(QString()).size(), step.after.size()) << step.what;
    }
}

TEST_F(Library, RecycledFilesGoToTheTrash)
{
    writeFile(QStringLiteral("Woods/Oak.tex"), "oak");
    recycleFile(pathOf(QStringLiteral("Woods/Oak.tex")));
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Woods/Oak.tex"))));
    // A pattern, not the plain name, because a trash may rename a file when it already holds one
    // of that name.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
    EXPECT_FALSE(QDir(trash).entryList({QStringLiteral("Oak*.tex")}, QDir::Files).isEmpty());

    recycleFile(pathOf(QStringLiteral("Woods"))); // folders are never removed
    EXPECT_TRUE(QFileInfo(pathOf(QStringLiteral("Woods"))).isDir());
    recycleFile(pathOf(QStringLiteral("Missing.tex"))); // nothing to do, nothing shown
}

TEST_F(Library, WithoutATrashTheUserDecidesOnDeleting)
{
    // A data folder that cannot exist (below a plain file) leaves no trash.
    writeFile(QStringLiteral("blocker"), "");
    // The environment belongs to the whole process, so the old value is kept and put back after
    // the second recycleFile; both calls need the trash to be unavailable.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", pathOf(QStringLiteral("blocker/data")).toLocal8Bit());
    writeFile(QStringLiteral("Oak.tex"), "oak");
    QString question;
    {
        testkit::ModalDriver driver;
        // The handler must be set before recycleFile, which does not return until its modal box is
        // answered. No keeps the file, which the second round needs in order to delete it with
        // Yes.
        driver.on(QStringLiteral("DeletePermanently"), [&](QWidget &box) { question = testkit::answer(box, QMessageBox::No); });
        recycleFile(pathOf(QStringLiteral("Oak.tex")));
    }
    EXPECT_TRUE(question.contains(QStringLiteral("Delete it permanently?"))) << question.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pathOf(QStringLiteral("Oak.tex"))));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().absoluteFilePath(QStringLiteral("files"))))
        << "nothing is left below the working folder";
    {
        testkit::ModalDriver driver;
        driver.on(QStringLiteral("DeletePermanently"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
        recycleFile(pathOf(QStringLiteral("Oak.tex")));
    }
    qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Oak.tex"))));
}

// On a full file system the file moves into the trash while its record
// stays empty, and Qt calls that a success: no trash tool could list or
// restore the file. It comes back to the library, and the user is told why.
TEST_F(Library, ATrashRecordThatCannotBeWrittenBringsTheFileBack)
{
    writeFile(QStringLiteral("Oak.tex"), "oak");
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    // Starts from an empty trash, so that the checks at the end can demand that both folders hold
    // nothing.
    QDir(trash).removeRecursively();
    QDir().mkpath(trash + QStringLiteral("/files"));
    QDir().mkpath(trash + QStringLiteral("/info"));
    QString question, reason;
    {
        testkit::ModalDriver driver;
        driver.on(QStringLiteral("DeletePermanently"), [&](QWidget &box) {
            // The reason is read before answer() because answering closes the box.
            reason = static_cast<QMessageBox &>(box).informativeText();
            question = testkit::answer(box, QMessageBox::No);
        });
        // An optional lets the timer end the limit before the scope does. The zero timer needs a
        // running event loop, and the first to run is that of the message box, so the limit lasts
        // through the attempt to trash the file.
        std::optional<testkit::FileSizeLimit> full(std::in_place);
        // The question is asked once the trash has given up; the disk is
        // "full" only until then.
        QTimer::singleShot(0, [&] { full.reset(); });
        recycleFile(pathOf(QStringLiteral("Oak.tex")));
    }
    EXPECT_EQ(readFile(QStringLiteral("Oak.tex")), "oak") << "the file is back, whole";
    EXPECT_TRUE(question.contains(QStringLiteral("cannot be moved to the trash"))) << question.toStdString();
    EXPECT_EQ(reason, QStringLiteral("File too large")) << "the system's reason";
    EXPECT_EQ(QDir(trash + QStringLiteral("/files")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_EQ(QDir(trash + QStringLiteral("/info")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList())
        << "no empty record is left";
}

// A name whose own file name holds a backslash would reach another file:
// Woods\Oak.tex is opened, saved and trashed as Woods/Oak.tex.
TEST_F(Library, NamesWithABackslashOfTheirOwnAreLeftOut)
{
    writeFile(QStringLiteral("Woods/Oak.tex"), "oak");
    // The doubled backslash is one character on disk, so this file lies in the library root beside
    // the Woods folder. Ash.tex shows that such a name is dropped even when it clashes with
    // nothing, and A\B that the rule covers folders too.
    writeFile(QStringLiteral("Woods\\Oak.tex"), "a file of that very name");
    writeFile(QStringLiteral("Woods\\Ash.tex"), "would be Woods/Ash.tex, which is not there");
    writeFile(QStringLiteral("A\\B/C.tex"), "in a folder of such a name");
    SortedStringList list;
    scanLibrary(QString(), list);
    EXPECT_EQ(entries(list), QStringList{"Woods\\Oak.tex"});
    EXPECT_EQ(readFile(QStringLiteral("Woods/Oak.tex")), "oak");
}

TEST_F(Library, SampleLibraryBesideTheComponentCoversEveryTextureType)
{
    testkit::installComponentData({QStringLiteral("Textures")});
    SortedStringList names;
    scanLibrary(QString(), names);
    EXPECT_GE(names.Count(), 40);
    QSet<QString> folders, types;
    for (const QString &name : names.items()) {
        clsMaterial m;
        m.load(name);
        // Takes the part before the first backslash. A sample lying directly in the root would add
        // its own file name here and fail the comparison of folders.
        folders << name.section(QLatin1Char('\\'), 0, 0);
        types << m.TextureType();
        EXPECT_GT(m.Diffuse() + m.Ambient(), 0) << name.toStdString();
    }
    // Both sets must match exactly, so a sample with a new folder or texture type needs its name
    // added here.
    EXPECT_EQ(folders, (QSet<QString>{"Woods", "Stones", "Metals", "Plastics", "Glass", "Fabrics", "Ceramics", "Backgrounds"}));
    EXPECT_EQ(types, (QSet<QString>{"Use Entity Color", "Solid Color", "Image", "Gradient", "Grit", "Marble", "Wood",
                                    "Checker", "Solid Checker", "Agate", "Bozo", "Granite", "Onion", "Tile", "Brick"}));
}

// The tree keeps the entries it sorted last; each refill still sees every
// change to the library and to the drawing's materials since then.
TEST_F(Library, RefilledTreeEntriesFollowTheLibraryAndTheDrawing)
{
    writeFile(QStringLiteral("Oak.tex"), "");
    const auto drawing = ApplicationGlobal::materialList();
    drawing->clear();
    QTreeWidget view;
    MaterialTree tree(view);
    // Asked twice with nothing changed in between, so the second answer must equal the first.
    EXPECT_EQ(tree.entries(true, true), QStringList{"Oak.tex"});
    EXPECT_EQ(tree.entries(true, true), QStringList{"Oak.tex"});

    writeFile(QStringLiteral("Woods/ash.tex"), "");
    const std::shared_ptr<clsMaterial> drawn = drawing->create();
    drawn->settexturepreset(QStringLiteral("Birch.tex"));
    drawn->sethandle(QStringLiteral("2B"));
    // Drawing materials and library files are merged into one list sorted without regard to case,
    // not shown as two groups.
    EXPECT_EQ(tree.entries(true, true), (QStringList{"Birch.tex|2B", "Oak.tex", "Woods\\ash.tex"}));

    // The flagged record stays in the drawing's list, yet the tree leaves it out.
    drawn->setremove_flag(1);
    QFile::remove(pathOf(QStringLiteral("Oak.tex")));
    EXPECT_EQ(tree.entries(true, true), QStringList{"Woods\\ash.tex"});
    // With the first argument false the library files are left out, and the only drawing material
    // is flagged, so nothing remains.
    EXPECT_EQ(tree.entries(false, true), QStringList{});
    drawing->clear();
}
