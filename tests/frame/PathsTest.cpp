/*
 * Checks that relativePath shortens a path only when it lies inside the given folder, and that
 * componentPath joins its parts below the component's folder with slashes.
 */
#include "frame/ComponentFolder.h"
#include "frame/RelativePath.h"

#include <gtest/gtest.h>

using namespace vantorel;

TEST(RelativePath, InsideTheFolderOrAsItIs)
{
    // The folder matches whatever the case of its letters.
    EXPECT_EQ(relativePath(QStringLiteral("C:\\Lib"), QStringLiteral("c:\\lib\\wood\\oak.tex")),
              QStringLiteral("wood\\oak.tex"));
    // The folder itself is not inside the folder, so it comes back whole and not as an empty text.
    EXPECT_EQ(relativePath(QStringLiteral("C:\\Lib"), QStringLiteral("C:\\Lib")), QStringLiteral("C:\\Lib"));
    EXPECT_EQ(relativePath(QStringLiteral("/lib"), QStringLiteral("/lib/a")), QStringLiteral("a"));
    EXPECT_EQ(relativePath(QString(), QStringLiteral("x")), QStringLiteral("x"));
}

TEST(ComponentPath, JoinsFolderSubfolderAndFile)
{
    const QString folder = componentFolder();
    EXPECT_EQ(componentPath(QString(), QStringLiteral("Cities.txt")), folder + QStringLiteral("/Cities.txt"));
    // The slash after the subfolder stays even without a file name, so a caller can append one
    // directly.
    EXPECT_EQ(componentPath(QStringLiteral("Textures"), QString()), folder + QStringLiteral("/Textures/"));
    EXPECT_EQ(componentPath(QString(), QString()), folder + QStringLiteral("/"));
}
