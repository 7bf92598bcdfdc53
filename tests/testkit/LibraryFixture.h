// Fresh material libraries for each test: LibraryTest gives the one folder
// of a build tree or one-folder copy (the test component folder's
// Textures); UserLibraryTest gives an installed component's two, the
// shipped library and the user's own below XDG_DATA_HOME over it.
#pragma once

#include "frame/ComponentFolder.h"
#include "materials/ApplicationGlobal.h"
#include "testkit/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace testkit {

inline void writeLibraryFile(const QString &folder, const QString &relative, const QByteArray &bytes)
{
    const QString path = folder + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

inline QByteArray readLibraryFile(const QString &folder, const QString &relative)
{
    QFile file(folder + QLatin1Char('/') + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testkit

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(library()).removeRecursively();
        QDir().mkpath(library());
    }

    static QString library() { return vantorel::libraryFolder(); }
    static QString pathOf(const QString &relative) { return library() + QLatin1Char('/') + relative; }

    static void writeFile(const QString &relative, const QByteArray &bytes)
    {
        testkit::writeLibraryFile(library(), relative, bytes);
    }

    static QByteArray readFile(const QString &relative) { return testkit::readLibraryFile(library(), relative); }
};

class UserLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vantorel::setComponentFolder(testkit::componentFolder(), vantorel::LibraryLayers::UserOverShipped);
        for (const QString &folder : vantorel::libraryFolders())
            QDir(folder).removeRecursively();
        QDir().mkpath(shipped());
    }

    void TearDown() override
    {
        QDir(user()).removeRecursively();
        vantorel::setComponentFolder(testkit::componentFolder());
    }

    // The user's library, made by the first write; the shipped one.
    static QString user() { return vantorel::libraryFolders().constFirst(); }
    static QString shipped() { return vantorel::libraryFolders().constLast(); }
};
