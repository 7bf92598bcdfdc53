#include "materials/LibraryEntryPath.h"

#include "frame/ComponentFolder.h"

#include <QStringList>

namespace vantorel {

QString libraryEntryPath(const QString &name)
{
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    const QString folder = libraryFolder();
    if (relative.isEmpty())
        return folder;
    // A leading separator names the same entry as none would; doubled ones
    // are harmless on this system.
    return relative.startsWith(QLatin1Char('/')) ? folder + relative : folder + QLatin1Char('/') + relative;
}

} // namespace vantorel
