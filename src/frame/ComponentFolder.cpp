#include "frame/ComponentFolder.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace vantorel {

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString componentLibraryFile()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&componentLibraryFile), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

QString componentFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QFileInfo(componentLibraryFile()).absolutePath();
}

QString componentPath(const QString &subfolder, const QString &fileName)
{
    QString path = componentFolder() + QLatin1Char('/');
    if (!subfolder.isEmpty())
        path += subfolder + QLatin1Char('/');
    if (!fileName.isEmpty())
        path += fileName;
    return path;
}

QString libraryFolder()
{
    static thread_local const QString folder = componentPath(QString(), QStringLiteral("Textures"));
    return folder;
}

void setComponentFolder(const QString &folder) { folderOverride() = folder; }

} // namespace vantorel
