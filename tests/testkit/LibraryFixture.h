// A fresh, empty material library in the test component folder for each test.
#pragma once

#include "frame/ComponentFolder.h"
#include "materials/ApplicationGlobal.h"
#include "testkit/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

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
        const QString path = pathOf(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    static QByteArray readFile(const QString &relative)
    {
        QFile file(pathOf(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
