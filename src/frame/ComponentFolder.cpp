/*
 * Decides once per process where data, engine and material folders lie and answers path queries
 * from that cached result. The accessors go through folders, which on first use asks
 * locateComponent for a layout and lets foldersOf derive the library folders from it.
 * setComponentFolder swaps or empties the same cache, and the mutex guards both sides. Callers
 * receive copies, so a later swap does not disturb them.
 */
#include "frame/ComponentFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>
#include <optional>

#include <dlfcn.h>

namespace vantorel {

namespace {

// Fixed when the build is configured: the path from the installed library's
// folder to the installed data folder (../share/vantorel for a plain prefix,
// ../../share/vantorel for a multiarch LIBDIR).
#ifndef VANTOREL_LIBRARY_TO_DATA
#define VANTOREL_LIBRARY_TO_DATA "../share/vantorel"
#endif

struct Folders {
    ComponentLayout layout;
    QStringList library;
};

// The folders are found once per process; a test's setComponentFolder
// replaces them. Worker threads (the preview's) read them too.
std::mutex foldersMutex;
std::optional<Folders> current;

Folders foldersOf(const ComponentLayout &layout)
{
    Folders folders{layout, {layout.dataFolder + QStringLiteral("/Textures")}};
    // The user's folder goes in front because libraryFolder returns the first entry as the one to
    // write to.
    if (layout.installed) {
        const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        folders.library.prepend(dataHome + QStringLiteral("/vantorel/Textures"));
    }
    return folders;
}

Folders folders()
{
    const std::lock_guard lock(foldersMutex);
    if (!current) {
        current = foldersOf(locateComponent(qEnvironmentVariable("VANTOREL_COMPONENT_DIR"), componentLibraryFile(),
                                            QStringLiteral(VANTOREL_LIBRARY_TO_DATA)));
    }
    return *current;
}

QString absoluteFolder(const QString &folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

} // namespace

ComponentLayout locateComponent(const QString &namedFolder, const QString &libraryFile, const QString &libraryToData)
{
    // A named folder wins without a check that it exists or holds any data.
    if (!namedFolder.isEmpty()) {
        const QString folder = absoluteFolder(namedFolder);
        return {folder, folder, false};
    }
    const QString beside = QFileInfo(libraryFile).absolutePath();
    if (QFileInfo(beside + QStringLiteral("/Cities.txt")).isFile())
        return {beside, beside, false};
    // With a library in /usr/lib and the relative path ../share/vantorel, the data folder is
    // /usr/share/vantorel and the engine folder /usr/lib/vantorel.
    return {QDir::cleanPath(QDir(beside).absoluteFilePath(libraryToData)), beside + QStringLiteral("/vantorel"), true};
}

QString componentLibraryFile()
{
    // The address of this very function identifies the loaded file that contains it.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&componentLibraryFile), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

QString componentFolder() { return folders().layout.dataFolder; }

QString engineFolder() { return folders().layout.engineFolder; }

QString componentPath(const QString &subfolder, const QString &fileName)
{
    QString path = componentFolder() + QLatin1Char('/');
    if (!subfolder.isEmpty())
        path += subfolder + QLatin1Char('/');
    if (!fileName.isEmpty())
        path += fileName;
    return path;
}

QStringList libraryFolders() { return folders().library; }

QString libraryFolder() { return folders().library.constFirst(); }

void setComponentFolder(const QString &folder, LibraryLayers layers)
{
    std::optional<Folders> replaced;
    if (!folder.isEmpty()) {
        const QString data = absoluteFolder(folder);
        replaced = foldersOf({data, data, layers == LibraryLayers::UserOverShipped});
    }
    // The new folders are worked out before the lock is taken. An empty optional makes the next
    // query search again.
    const std::lock_guard lock(foldersMutex);
    current = replaced;
}

} // namespace vantorel
