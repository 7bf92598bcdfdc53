// An installed component's material library: the user's own library over
// the shipped one, which nothing writes. Reading sees both, a user's file
// hides the shipped one of its name, and every write goes to the user's.
#include "testkit/LibraryFixture.h"
#include "testkit/ModalDriver.h"

#include <vantorel/SortedStringList.h>
#include <vantorel/clsMaterial.h>

#include "materials/LibraryEntryPath.h"
#include "materials/MaterialLibrary.h"
#include "materials/MaterialSave.h"

#include <QMessageBox>

using namespace vantorel;
using testkit::readLibraryFile;
using testkit::writeLibraryFile;

namespace {

// The first two lines of a material file: enough to tell materials apart.
QByteArray materialOf(const char *type)
{
    return QByteArray("200501\r\n") + type + "\r\n";
}

QStringList scanned()
{
    SortedStringList list;
    scanLibrary(QString(), list);
    QStringList names;
    for (int32_t i = 1; i <= list.Count(); ++i)
        names << list.item(i);
    return names;
}

QString typeOf(const QString &name)
{
    clsMaterial m;
    m.load(name);
    return m.TextureType();
}

} // namespace

class UserLibrary : public UserLibraryTest {
protected:
    void SetUp() override
    {
        UserLibraryTest::SetUp();
        writeLibraryFile(shipped(), QStringLiteral("Woods/Oak.tex"), materialOf("Wood"));
        writeLibraryFile(shipped(), QStringLiteral("Stones/Slate.tex"), materialOf("Granite"));
    }
};

TEST_F(UserLibrary, ReadsBothAndTheUsersFileHidesTheShippedOneWithoutMakingTheUsersFolder)
{
    EXPECT_EQ(scanned(), (QStringList{QStringLiteral("Stones\\Slate.tex"), QStringLiteral("Woods\\Oak.tex")}));
    EXPECT_EQ(typeOf(QStringLiteral("Woods\\Oak.tex")), QStringLiteral("Wood"));
    EXPECT_FALSE(QFileInfo::exists(user())) << "reading must not make the user's library";

    writeLibraryFile(user(), QStringLiteral("Woods/Oak.tex"), materialOf("Marble"));
    writeLibraryFile(user(), QStringLiteral("Mine.tex"), materialOf("Bozo"));
    EXPECT_EQ(scanned(), (QStringList{QStringLiteral("Mine.tex"), QStringLiteral("Stones\\Slate.tex"),
                                      QStringLiteral("Woods\\Oak.tex")}));
    EXPECT_EQ(typeOf(QStringLiteral("Woods\\Oak.tex")), QStringLiteral("Marble"));
    EXPECT_EQ(libraryFileNames(QStringLiteral("Woods")), QStringList{QStringLiteral("Woods\\Oak.tex")});
}

TEST_F(UserLibrary, SavingWritesTheUsersLibraryOnlyAndMakesTheFoldersTheShippedOneHas)
{
    clsMaterial changed;
    changed.load(QStringLiteral("Woods\\Oak.tex"));
    changed.setAmbient(0.5);
    changed.save(false);
    clsMaterial fresh;
    fresh.settexturepreset(QStringLiteral("Stones\\Basalt"));
    fresh.save(false);
    clsMaterial nowhere; // a folder no library has: not written, as before
    nowhere.settexturepreset(QStringLiteral("Nowhere\\Lost.tex"));
    nowhere.save(false);

    EXPECT_EQ(readLibraryFile(shipped(), QStringLiteral("Woods/Oak.tex")), materialOf("Wood"));
    EXPECT_TRUE(readLibraryFile(user(), QStringLiteral("Woods/Oak.tex")).contains(" 50"));
    EXPECT_TRUE(QFileInfo::exists(user() + QStringLiteral("/Stones/Basalt.tex")));
    EXPECT_FALSE(QFileInfo::exists(shipped() + QStringLiteral("/Stones/Basalt.tex")));
    EXPECT_FALSE(QFileInfo::exists(user() + QStringLiteral("/Nowhere")));
    EXPECT_EQ(libraryPathForWriting(QStringLiteral("..\\Escape.tex")), QString());
}

TEST_F(UserLibrary, ShippedMaterialsStayWhenRemovedOrRenamedAndTheUsersCopyGivesWayToThem)
{
    EXPECT_TRUE(isShippedOnly(QStringLiteral("Woods\\Oak.tex")));
    EXPECT_FALSE(isShippedOnly(QStringLiteral("Woods\\Missing.tex")));
    recycleLibraryEntry(QStringLiteral("Woods\\Oak.tex"));
    EXPECT_TRUE(QFileInfo::exists(shipped() + QStringLiteral("/Woods/Oak.tex")));

    // A rename writes the new name into the user's library and keeps the shipped file.
    ASSERT_TRUE(renameLibraryFile(QStringLiteral("Stones\\Slate.tex"), QStringLiteral("Stones\\Roof.tex")));
    EXPECT_EQ(readLibraryFile(user(), QStringLiteral("Stones/Roof.tex")), materialOf("Granite"));
    EXPECT_TRUE(QFileInfo(user() + QStringLiteral("/Stones/Roof.tex")).isWritable());
    EXPECT_TRUE(QFileInfo::exists(shipped() + QStringLiteral("/Stones/Slate.tex")));

    // Removing the user's copy of a shipped material shows the shipped one again.
    writeLibraryFile(user(), QStringLiteral("Woods/Oak.tex"), materialOf("Marble"));
    EXPECT_FALSE(isShippedOnly(QStringLiteral("Woods\\Oak.tex")));
    recycleLibraryEntry(QStringLiteral("Woods\\Oak.tex"));
    EXPECT_FALSE(QFileInfo::exists(user() + QStringLiteral("/Woods/Oak.tex")));
    EXPECT_EQ(typeOf(QStringLiteral("Woods\\Oak.tex")), QStringLiteral("Wood"));
    EXPECT_TRUE(scanned().contains(QStringLiteral("Woods\\Oak.tex")));
}

// The remove question says the file goes to the trash only when it does: a
// shipped material keeps its file, so its question has no such line.
TEST_F(UserLibrary, TheRemoveQuestionPromisesTheTrashOnlyForTheUsersOwnFiles)
{
    writeLibraryFile(user(), QStringLiteral("Woods/Pine.tex"), materialOf("Wood"));
    const std::pair<const char *, bool> cases[] = {{"Woods\\Oak.tex", false}, {"Woods\\Pine.tex", true}};
    for (const auto &[name, trashed] : cases) {
        SCOPED_TRACE(name);
        testkit::ModalDriver driver;
        QString line;
        driver.on(QStringLiteral("RemoveMaterialQuestion"), [&line](QWidget &box) {
            line = static_cast<QMessageBox &>(box).informativeText();
            testkit::answer(box, QMessageBox::No);
        });
        EXPECT_FALSE(userAgreesToRemove(QString::fromLatin1(name), nullptr));
        EXPECT_EQ(line.contains(QStringLiteral("trash")), trashed) << line.toStdString();
    }
}
