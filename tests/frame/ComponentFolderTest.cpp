// Where the component looks for its data and its engine, in each layout a
// host may have: a folder it names, a build tree or one-folder copy, an
// installation under any prefix.
#include "frame/ComponentFolder.h"
#include "testkit/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(ComponentFolder, IsTheNamedFolderElseBesideTheLibraryElseTheInstalledDataFolder)
{
    QTemporaryDir root;
    const QString r = root.path();
    touch(r + QStringLiteral("/build/lib/vantorel/Cities.txt"));
    touch(r + QStringLiteral("/usr/lib/x86_64-linux-gnu/vantorel/libvantorel_engine.so"));
    touch(r + QStringLiteral("/usr/share/vantorel/Cities.txt"));
    struct Case {
        QString named, library, toData;
        ComponentLayout expected;
    };
    const Case cases[] = {
        // A build tree, or everything copied into one folder.
        {{}, r + QStringLiteral("/build/lib/vantorel/libvantorel.so.5"), QStringLiteral("../share/vantorel"),
         {r + QStringLiteral("/build/lib/vantorel"), r + QStringLiteral("/build/lib/vantorel"), false}},
        // A multiarch installation, staged or moved anywhere.
        {{}, r + QStringLiteral("/usr/lib/x86_64-linux-gnu/libvantorel.so.5"), QStringLiteral("../../share/vantorel"),
         {r + QStringLiteral("/usr/share/vantorel"), r + QStringLiteral("/usr/lib/x86_64-linux-gnu/vantorel"), true}},
        // The named folder wins over both, and is used as given.
        {r + QStringLiteral("/elsewhere/"), r + QStringLiteral("/build/lib/vantorel/libvantorel.so.5"),
         QStringLiteral("../share/vantorel"), {r + QStringLiteral("/elsewhere"), r + QStringLiteral("/elsewhere"), false}},
    };
    for (const Case &c : cases) {
        const ComponentLayout found = locateComponent(c.named, c.library, c.toData);
        EXPECT_EQ(found.dataFolder, c.expected.dataFolder) << c.library.toStdString();
        EXPECT_EQ(found.engineFolder, c.expected.engineFolder) << c.library.toStdString();
        EXPECT_EQ(found.installed, c.expected.installed) << c.library.toStdString();
    }
}

TEST(ComponentFolder, TakesEffectWheneverItIsSetAndLayersTheUsersLibraryOnlyWhenAsked)
{
    const QString tests = testkit::componentFolder();
    EXPECT_EQ(libraryFolders(), QStringList{tests + QStringLiteral("/Textures")});
    QTemporaryDir other;
    setComponentFolder(other.path());
    EXPECT_EQ(componentFolder(), other.path());
    EXPECT_EQ(engineFolder(), other.path());
    EXPECT_EQ(libraryFolder(), other.path() + QStringLiteral("/Textures"));

    setComponentFolder(other.path(), LibraryLayers::UserOverShipped);
    const QString user = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/vantorel/Textures");
    EXPECT_EQ(libraryFolders(), (QStringList{user, other.path() + QStringLiteral("/Textures")}));
    EXPECT_EQ(libraryFolder(), user);

    setComponentFolder(tests);
    EXPECT_EQ(libraryFolder(), tests + QStringLiteral("/Textures"));
}
