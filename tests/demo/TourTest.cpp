// The tour is what scripts/run shows on a machine without a display and
// what README's screenshots come from: it must open every dialog, save each
// one and exit by itself.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Tour, SavesAScreenshotOfEveryWindowAndPrintsTheirPaths)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("shots"));
    QProcess demo;
    demo.start(QStringLiteral(VANTOREL_DEMO_PROGRAM), {QStringLiteral("--tour"), target});
    ASSERT_TRUE(demo.waitForFinished(120000)) << "the tour did not end";
    EXPECT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();

    const QStringList printed = QString::fromLocal8Bit(demo.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(printed.isEmpty());
    // The windows every build has; dialogs still to come are skipped.
    for (const char *window : {"vantorel-demo", "SunCalculatorDialog", "CityPickerDialog"})
        EXPECT_TRUE(printed.contains(QDir(target).filePath(QLatin1String(window) + QStringLiteral(".png")))) << window;
    for (const QString &path : printed) {
        const QImage image(path);
        EXPECT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_GT(image.width(), 100) << path.toStdString();
    }
    EXPECT_EQ(QDir(target).entryList({QStringLiteral("*.png")}).size(), printed.size());
}

TEST(Tour, WithoutADirectoryPrintsTheUsage)
{
    QProcess demo;
    demo.start(QStringLiteral(VANTOREL_DEMO_PROGRAM), {QStringLiteral("--tour")});
    ASSERT_TRUE(demo.waitForFinished(30000));
    EXPECT_EQ(demo.exitCode(), 2);
    EXPECT_TRUE(demo.readAllStandardError().startsWith("usage: vantorel-demo"));
}
