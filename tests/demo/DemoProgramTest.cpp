// The demo program as README tells users to run it. The tour is what
// scripts/run shows on a machine without a display: it must open every
// dialog, save each one and exit by itself.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// runDemo fills these by position, so the order status, out, err must stay as it is.
struct DemoRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the demo as a separate process and waits for its end before reading, so the returned output
// is complete when the run finished.
DemoRun runDemo(const QStringList &arguments)
{
    QProcess demo;
    demo.start(QStringLiteral(VANTOREL_DEMO_PROGRAM), arguments);
    // Up to two minutes, which leaves the tour time to open every dialog. The result is also false
    // when the program could not be started at all.
    const bool finished = demo.waitForFinished(120000);
    EXPECT_TRUE(finished) << "vantorel-demo " << arguments.join(QLatin1Char(' ')).toStdString() << " did not end";
    // EXPECT_TRUE only records the failure and goes on, so a demo that is still running has to be
    // stopped here.
    if (!finished)
        demo.kill();
    return {demo.exitCode(), QString::fromLocal8Bit(demo.readAllStandardOutput()),
            QString::fromLocal8Bit(demo.readAllStandardError())};
}

} // namespace

TEST(DemoProgram, SunPrintsAzimuthAndElevation)
{
    // Noon in New York near the summer solstice, five hours behind UTC. The sun is then almost due
    // south, and its height is close to 90 - 40.7 + 23.4 = 72.7 degrees.
    const DemoRun run = runDemo({QStringLiteral("sun"), QStringLiteral("40.7128"), QStringLiteral("-74.006"),
                             QStringLiteral("-5"), QStringLiteral("2026-06-21T12:00")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Only the first decimal is compared, so the test does not depend on how many digits are
    // printed.
    EXPECT_TRUE(run.out.startsWith(QLatin1String("azimuth 181.6"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String(" elevation 72.7"))) << run.out.toStdString();
}

TEST(DemoProgram, TypelibPrintsTheTypeLibrary)
{
    const DemoRun run = runDemo({QStringLiteral("typelib")});
    EXPECT_EQ(run.status, 0);
    // Output that is not JSON gives an empty object, so this one check also covers broken output.
    EXPECT_TRUE(QJsonDocument::fromJson(run.out.toUtf8()).object().contains(QLatin1String("classes")));
}

TEST(DemoProgram, BadArgumentsPrintTheUsageAndExitWithTwo)
{
    // In order: a tour without its folder, a latitude that is not a number, a thirteenth month, an
    // argument too many and an unknown option.
    const QStringList cases[] = {{QStringLiteral("--tour")},
                                 {QStringLiteral("sun"), QStringLiteral("north"), QStringLiteral("0"),
                                  QStringLiteral("0"), QStringLiteral("2026-06-21T12:00")},
                                 {QStringLiteral("sun"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("2026-13-01T12:00")},
                                 {QStringLiteral("typelib"), QStringLiteral("extra")},
                                 {QStringLiteral("--bogus")}};
    for (const QStringList &arguments : cases) {
        const DemoRun run = runDemo(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith(QLatin1String("usage: vantorel-demo"))) << run.err.toStdString();
    }
}

TEST(Tour, SavesAScreenshotOfEveryWindowAndPrintsTheirPaths)
{
    QTemporaryDir dir;
    // This folder does not exist yet, so the tour has to create it, and every image found there
    // afterwards comes from this run.
    const QString target = dir.filePath(QStringLiteral("shots"));
    const DemoRun run = runDemo({QStringLiteral("--tour"), target});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();

    const QStringList printed = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(printed.isEmpty());
    // The windows every build has; dialogs still to come are skipped.
    for (const char *window : {"vantorel-demo", "SunCalculatorDialog", "CityPickerDialog"})
        EXPECT_TRUE(printed.contains(QDir(target).filePath(QLatin1String(window) + QStringLiteral(".png")))) << window;
    for (const QString &path : printed) {
        // Loading the file proves more than its presence: a missing or damaged image comes back
        // null.
        const QImage image(path);
        EXPECT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_GT(image.width(), 100) << path.toStdString();
    }
    // Equal counts catch an image that was saved but not printed, and a path printed twice.
    EXPECT_EQ(QDir(target).entryList({QStringLiteral("*.png")}).size(), printed.size());
}
