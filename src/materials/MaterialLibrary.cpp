#include "materials/MaterialLibrary.h"

#include "frame/dialogs/MessageBoxes.h"
#include "frame/strings/Strings.h"
#include "materials/LibraryEntryPath.h"

#include <vantorel/SortedStringList.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace vantorel {

namespace {

// Collects the names in scan order; the caller sorts them in one go.
void scanFolder(const QString &subfolder, QStringList &list, QSet<QString> &visited)
{
    const QString folder = libraryEntryPath(subfolder);
    if (folder.isEmpty())
        return;
    // A folder reached twice (a link back up the tree) is scanned once, so
    // a looping library cannot recurse without end.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.insert(canonical);

    const QString prefix = subfolder.isEmpty() ? QString() : subfolder + QLatin1Char('\\');
    QStringList folders;
    // Without QDir::Hidden and QDir::System: hidden entries, devices, pipes
    // and broken links are not listed.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir())
            folders << prefix + name;
        else if (name.endsWith(QStringLiteral(".tex"), Qt::CaseSensitive))
            list << prefix + name;
    }
    for (const QString &sub : folders)
        scanFolder(sub, list, visited);
}

} // namespace

QStringList libraryFileNames(const QString &subfolder)
{
    QSet<QString> visited;
    QStringList names;
    scanFolder(subfolder, names, visited);
    return names;
}

void scanLibrary(const QString &subfolder, SortedStringList &list) { list.addAll(libraryFileNames(subfolder)); }

void recycleFile(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return;
    // The trash lives in the data folder, which a fresh account may not
    // have yet; without it the move fails.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString inTrash;
    if (QFile::moveToTrash(path, &inTrash)) {
        if (QFileInfo(inTrash).isAbsolute())
            return;
        // Without a usable trash folder Qt still "trashes" the file, into
        // files/ below the working folder, with its record in info/. Put it
        // back where it was and ask instead.
        const QString misplaced = QDir::current().absoluteFilePath(inTrash);
        QFile::rename(misplaced, path);
        QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("info/") + QFileInfo(misplaced).fileName()
                                                       + QStringLiteral(".trashinfo")));
        QDir::current().rmdir(QStringLiteral("files")); // only when left empty
        QDir::current().rmdir(QStringLiteral("info"));
        if (!QFileInfo::exists(path))
            return;
    }

    const QString title = uiString(Sid::DeleteMaterialFile);
    if (!askYesNo({"DeletePermanently", QMessageBox::Warning, title,
                   uiString(Sid::DeletePermanentlyQuestion).arg(QDir::toNativeSeparators(path))},
                  nullptr, true))
        return;
    QFile file(path);
    if (!file.remove()) {
        tell({"DeleteFailed", QMessageBox::Critical, title,
              uiString(Sid::DeleteFailed).arg(QDir::toNativeSeparators(path), file.errorString())});
    }
}

bool renameLibraryFile(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty() || from == to)
        return false;
    const QString title = uiString(Sid::RenameMaterialFile);
    const bool replacing = QFileInfo::exists(to);
    if (replacing) {
        if (!askYesNo({"RenameReplace", QMessageBox::Question, title,
                       uiString(Sid::RenameReplaceQuestion).arg(QDir::toNativeSeparators(to))},
                      nullptr, true))
            return false;
    }
    // The replaced file goes to the trash, so a wrong answer can be undone;
    // it must be gone before the rename, which never overwrites.
    // When the trash could not take it and the user kept it, nothing moves.
    if (replacing) {
        recycleFile(to);
        if (QFileInfo::exists(to))
            return false;
    }
    QFile file(from);
    if (!file.rename(to)) {
        tell({"RenameFailed", QMessageBox::Critical, title,
              uiString(Sid::RenameFailed).arg(QDir::toNativeSeparators(from), file.errorString())});
        return false;
    }
    return true;
}

} // namespace vantorel
