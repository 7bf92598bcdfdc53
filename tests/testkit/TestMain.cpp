// The main of every test program: a headless Qt application with the Fusion
// style at 96 dpi, and private folders for everything the component or Qt
// might write.
#include "testkit/TestEnvironment.h"

#include "frame/ComponentFolder.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace testkit {

namespace {

QTemporaryDir &scratch()
{
    // Created at the first call and deleted with its contents at process exit, so each test
    // program has a folder of its own.
    static QTemporaryDir dir;
    return dir;
}

// Merges into a folder that already exists and stops at the first entry that fails, leaving what
// was copied until then.
bool copyRecursively(const QString &from, const QString &to)
{
    const QFileInfo info(from);
    if (info.isDir()) {
        QDir().mkpath(to);
        for (const QString &entry : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (!copyRecursively(from + QLatin1Char('/') + entry, to + QLatin1Char('/') + entry))
                return false;
        return true;
    }
    // QFile::copy() refuses to overwrite, so an old file has to go first.
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

QString componentFolder() { return scratch().path() + QStringLiteral("/component"); }

QString builtComponentFolder() { return QString::fromLocal8Bit(qgetenv("VANTOREL_TEST_COMPONENT_DIR")); }

void installComponentData(const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QString target = componentFolder() + QLatin1Char('/') + entry;
        // Removes an old folder so that its leftover files do not mix with the copy; an old single
        // file is replaced in copyRecursively().
        QDir(target).removeRecursively();
        copyRecursively(builtComponentFolder() + QLatin1Char('/') + entry, target);
    }
}

void clearComponentFolder()
{
    QDir(componentFolder()).removeRecursively();
    QDir().mkpath(componentFolder());
}

} // namespace testkit

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed, which picks the platform plugin. A value
    // from the caller wins, for instance to watch the dialogs on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString root = testkit::scratch().path();
    // XDG_DATA_HOME, for example, becomes xdg_data_home below the scratch folder. The owner-only
    // permissions matter for XDG_RUNTIME_DIR, which Qt expects to be closed to other users.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = root + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, dir.toLocal8Bit());
    }
    testkit::clearComponentFolder();
    vantorel::setComponentFolder(testkit::componentFolder());

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
