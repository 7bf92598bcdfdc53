/*
 * Maps material names to paths and back across the folders of libraryFolders(), which must not be
 * empty. The first folder wins when reading and is the one written to; the later ones are only
 * read. Names go through relativeName first, and one that climbs out gives an empty path or false.
 */
#include "materials/LibraryEntryPath.h"

#include "frame/ComponentFolder.h"
#include "frame/RelativePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace vantorel {

namespace {

// The name with "/" between folders and without a leading one; nothing for
// a name that climbs out of the library.
std::optional<QString> relativeName(const QString &name)
{
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Compares whole parts: Wood\..\Oak.tex is refused, Oak..tex is not.
    if (relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return std::nullopt;
    // A leading separator names the same entry as none would; doubled ones
    // are harmless on this system.
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return relative;
}

QString inFolder(const QString &folder, const QString &relative)
{
    return relative.isEmpty() ? folder : folder + QLatin1Char('/') + relative;
}

} // namespace

QString libraryEntryPath(const QString &name)
{
    const std::optional<QString> relative = relativeName(name);
    if (!relative)
        return QString();
    const QStringList folders = libraryFolders();
    // With a single folder the fallback below gives the same path without a look at the disk.
    if (folders.size() > 1) {
        for (const QString &folder : folders) {
            const QString path = inFolder(folder, *relative);
            if (QFileInfo::exists(path))
                return path;
        }
    }
    return inFolder(folders.constFirst(), *relative);
}

QString libraryPathForWriting(const QString &name)
{
    const std::optional<QString> relative = relativeName(name);
    if (!relative)
        return QString();
    const QStringList folders = libraryFolders();
    const QString path = inFolder(folders.constFirst(), *relative);
    const QString parent = QFileInfo(path).absolutePath();
    // A folder known only to a later library is created in the first: with Wood only in the
    // second, writing Wood\Oak.tex makes Wood in the first. One that no library has is not
    // created.
    if (folders.size() > 1 && !QFileInfo(parent).isDir()) {
        const QString folder = QFileInfo(*relative).path();
        const QString inLibrary = folder == QStringLiteral(".") ? QString() : folder;
        for (qsizetype i = 1; i < folders.size(); ++i) {
            if (QFileInfo(inFolder(folders[i], inLibrary)).isDir()) {
                QDir().mkpath(parent);
                break;
            }
        }
    }
    return path;
}

bool isShippedOnly(const QString &name)
{
    const std::optional<QString> relative = relativeName(name);
    // The empty name stands for the library folder itself, which does not count as an entry.
    if (!relative || relative->isEmpty())
        return false;
    const QStringList folders = libraryFolders();
    if (QFileInfo::exists(inFolder(folders.constFirst(), *relative)))
        return false;
    for (qsizetype i = 1; i < folders.size(); ++i)
        if (QFileInfo::exists(inFolder(folders[i], *relative)))
            return true;
    return false;
}

QString libraryNameOf(const QString &path)
{
    const QString chosen = QDir::fromNativeSeparators(path);
    for (const QString &folder : libraryFolders()) {
        QString name = relativePath(folder, chosen);
        // An unchanged result is taken to mean that chosen lies outside this folder; outside all
        // of them, path goes back as given.
        if (name != chosen)
            return name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    return path;
}

} // namespace vantorel
