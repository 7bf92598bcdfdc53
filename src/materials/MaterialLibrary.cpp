#include "materials/MaterialLibrary.h"

#include "frame/dialogs/MessageBoxes.h"
#include "frame/strings/Strings.h"
#include "frame/ComponentFolder.h"
#include "materials/FolderListing.h"
#include "materials/LibraryEntryPath.h"

#include <vantorel/SortedStringList.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>

#include <set>
#include <utility>

namespace vantorel {

namespace {

using FolderIdentity = std::pair<uint64_t, uint64_t>;

// Collects the names below subfolder of one library folder (root) in scan
// order; the caller sorts them in one go.
void scanFolder(const QString &root, const QString &subfolder, QStringList &list, std::set<FolderIdentity> &visited)
{
    QString relative = subfolder;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return;
    const QString folder = relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
    const FolderListing listing =
        listFolder(folder, subfolder.isEmpty() ? QString() : subfolder + QLatin1Char('\\'));
    // A folder reached twice (a link back up the tree) is scanned once, so
    // a looping library cannot recurse without end.
    if (!listing.exists || !visited.insert({listing.device, listing.inode}).second)
        return;
    list += listing.files;
    for (const QString &sub : listing.folders)
        scanFolder(root, sub, list, visited);
}

// The last sorted scan, kept while no folder's listing changes: sorting a
// large library costs more than finding out that it has not changed.
struct SortedScan {
    QString folder;
    QString locale;
    uint64_t generation = 0;
    bool valid = false;
    QStringList names;
};

} // namespace

QStringList libraryFileNames(const QString &subfolder)
{
    const QStringList roots = libraryFolders();
    std::set<FolderIdentity> visited;
    QStringList names;
    for (const QString &root : roots)
        scanFolder(root, subfolder, names, visited);
    if (roots.size() > 1) {
        // A user's file hides the shipped one of the same name: each name once.
        QSet<QString> seen;
        names.removeIf([&seen](const QString &name) {
            if (seen.contains(name))
                return true;
            seen.insert(name);
            return false;
        });
    }
    return names;
}

QStringList sortedLibraryNames(const QString &subfolder)
{
    static thread_local SortedScan last;
    QStringList names = libraryFileNames(subfolder);
    // Every library folder counts: the user's and the shipped one.
    const QString folder = libraryFolders().join(QLatin1Char('\n')) + QLatin1Char('\n') + subfolder;
    const QString locale = QLocale().name();
    if (last.valid && last.generation == folderListingGeneration() && last.folder == folder && last.locale == locale)
        return last.names;
    SortedStringList list;
    list.addAll(names);
    last = {folder, locale, folderListingGeneration(), true, list.items()};
    return last.names;
}

void scanLibrary(const QString &subfolder, SortedStringList &list)
{
    if (list.Count() == 0)
        list.assignSorted(sortedLibraryNames(subfolder));
    else
        list.addAll(libraryFileNames(subfolder));
}

bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat first {};
    struct stat second {};
    const bool firstExists = ::stat(QFile::encodeName(a).constData(), &first) == 0;
    const bool secondExists = ::stat(QFile::encodeName(b).constData(), &second) == 0;
    if (firstExists && secondExists)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    if (firstExists || secondExists)
        return false;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

namespace {

// The trash keeps each file's record (where it came from, when it went) in
// info/NAME.trashinfo beside files/NAME; without a whole record no trash
// tool lists the file or can put it back.
QString trashRecordOf(const QString &inTrash)
{
    const QFileInfo trashed(inTrash);
    return trashed.dir().absoluteFilePath(QStringLiteral("../info/") + trashed.fileName()
                                          + QStringLiteral(".trashinfo"));
}

bool trashRecordIsWhole(const QString &record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.read(64 * 1024);
    if (!text.endsWith('\n'))
        return false;
    const QList<QByteArray> lines = text.trimmed().split('\n');
    bool header = false, path = false, date = false;
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        header = header || trimmed == "[Trash Info]";
        path = path || (trimmed.startsWith("Path=") && trimmed.size() > 5);
        date = date
            || (trimmed.startsWith("DeletionDate=")
                && QDateTime::fromString(QString::fromLatin1(trimmed.mid(13)), Qt::ISODate).isValid());
    }
    return header && path && date;
}

// Writes the record of the file trashed from original; false with the
// system's reason when it cannot be written whole. An absolute Path serves
// in every trash, the home one and those at the top of other file systems.
bool writeTrashRecord(const QString &record, const QString &original, QString &reason)
{
    const QByteArray text = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(original, "/")
        + "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toUtf8() + "\n";
    QFile file(record);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    if (file.write(text) != text.size() || !file.flush()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

// Moves path to the trash; false with the system's reason when the file is
// still where it was.
bool moveToTrash(const QString &path, QString &reason)
{
    // The trash lives in the data folder, which a fresh account may not
    // have yet; without it the move fails.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QFile file(path);
    if (!file.moveToTrash()) {
        reason = file.errorString();
        return false;
    }
    const QString inTrash = file.fileName();
    if (!QFileInfo(inTrash).isAbsolute()) {
        // Without a usable trash folder Qt still "trashes" the file, into
        // files/ below the working folder, with its record in info/. Put it
        // back where it was.
        const QString misplaced = QDir::current().absoluteFilePath(inTrash);
        QFile::rename(misplaced, path);
        QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("info/") + QFileInfo(misplaced).fileName()
                                                       + QStringLiteral(".trashinfo")));
        QDir::current().rmdir(QStringLiteral("files")); // only when left empty
        QDir::current().rmdir(QStringLiteral("info"));
        return !QFileInfo::exists(path);
    }
    // On a full file system the file moves (a rename needs no room) while
    // its record is left empty or cut, and Qt reports success. A record
    // that cannot be made whole sends the file back to the library.
    const QString record = trashRecordOf(inTrash);
    if (trashRecordIsWhole(record) || writeTrashRecord(record, path, reason))
        return true;
    if (QFile::rename(inTrash, path))
        QFile::remove(record);
    return !QFileInfo::exists(path);
}

} // namespace

void recycleFile(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return;
    QString reason;
    if (moveToTrash(path, reason))
        return;

    const QString title = uiString(Sid::DeleteMaterialFile);
    if (!askYesNo({"DeletePermanently", QMessageBox::Warning, title,
                   uiString(Sid::DeletePermanentlyQuestion).arg(QDir::toNativeSeparators(path)), reason},
                  nullptr, true))
        return;
    QFile file(path);
    if (!file.remove()) {
        tell({"DeleteFailed", QMessageBox::Critical, title,
              uiString(Sid::DeleteFailed).arg(QDir::toNativeSeparators(path), file.errorString())});
    }
}

void recycleLibraryEntry(const QString &name)
{
    if (!isShippedOnly(name))
        recycleFile(libraryEntryPath(name));
}

bool renameLibraryFile(const QString &fromName, const QString &toName)
{
    const QString from = libraryEntryPath(fromName);
    const QString to = libraryPathForWriting(toName);
    // A name that reaches the same file (a link to it, another spelling of
    // its path) is no rename: replacing "the other file" would trash this one.
    if (from.isEmpty() || to.isEmpty() || sameFile(from, to))
        return false;
    const QString title = uiString(Sid::RenameMaterialFile);
    // A shipped file of the new name would be hidden by the renamed one.
    const bool replacing = QFileInfo::exists(libraryEntryPath(toName));
    if (replacing) {
        if (!askYesNo({"RenameReplace", QMessageBox::Question, title,
                       uiString(Sid::RenameReplaceQuestion).arg(QDir::toNativeSeparators(to))},
                      nullptr, true))
            return false;
    }
    // The replaced file goes to the trash, so a wrong answer can be undone;
    // it must be gone before the rename, which never overwrites.
    // When the trash could not take it and the user kept it, nothing moves.
    if (replacing && QFileInfo::exists(to)) {
        recycleFile(to);
        if (QFileInfo::exists(to))
            return false;
    }
    // A shipped material stays where it is: the user's library gets a copy
    // under the new name, which the user may write whatever the shipped
    // file's permissions.
    QFile file(from);
    const bool renamed = isShippedOnly(fromName)
                             ? file.copy(to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner
                                                                              | QFile::ReadGroup | QFile::ReadOther)
                             : file.rename(to);
    if (!renamed) {
        tell({"RenameFailed", QMessageBox::Critical, title,
              uiString(Sid::RenameFailed).arg(QDir::toNativeSeparators(from), file.errorString())});
    }
    return renamed;
}

} // namespace vantorel
