/*
 * Shortens a path by comparing and cutting its text alone, without looking at the disk.
 */
#include "frame/RelativePath.h"

namespace vantorel {

QString relativePath(const QString &folder, const QString &path)
{
    // At least two characters must follow folder, so something remains once a separator is cut.
    if (folder.isEmpty() || path.size() <= folder.size() + 1 || !path.startsWith(folder, Qt::CaseInsensitive))
        return path;
    QString rest = path.mid(folder.size());
    if (rest.startsWith(QLatin1Char('\\')) || rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return rest;
}

} // namespace vantorel
