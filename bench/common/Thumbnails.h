// What benchmarks of the library's thumbnails share: the large library with
// every material different (so that each needs a picture of its own), the
// files of a first screen, and waiting for a cache to answer. A benchmark
// that measures opening the assignment dialog with a warm cache fills it
// with warmThumbnails first.
#pragma once

#include "common/LargeLibrary.h"
#include "preview/ThumbnailCache.h"

#include <vantorel/clsMaterial.h>

#include "materials/MaterialFile.h"
#include "materials/TextureTypes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace bench {

// Rewrites every material of the library of folders x 100 as one of its
// own: the texture types in turn (all but Image, whose file would be
// missing) with colors of its own. Done once per process; the files keep
// their names and folders, so the folders' listings stay as they were.
inline void varyMaterials(const LargeLibrary &library, int folders = Folders)
{
    static QSet<int> varied;
    if (varied.contains(folders))
        return;
    varied.insert(folders);
    QStringList types;
    for (const vantorel::TextureType &type : vantorel::textureTypes())
        if (QString::fromLatin1(type.name) != QStringLiteral("Image"))
            types << QString::fromLatin1(type.name);
    int n = 0;
    for (int f = 0; f < folders; ++f) {
        for (int i = 0; i < PerFolder; ++i, ++n) {
            QString name = materialName(f, i, folders);
            const QString path = library.folder() + QLatin1Char('/') + name.replace(QLatin1Char('\\'), QLatin1Char('/'));
            vantorel::clsMaterial m;
            vantorel::MaterialFile::readFile(m, path);
            m.setTextureType(types[n % types.size()]);
            uint32_t color = static_cast<uint32_t>(n) * 2654435761u;
            for (int c = 0; c < 5; ++c, color = color * 1103515245u + 12345u)
                m.setCMapColor(c, static_cast<int32_t>((color >> 8) & 0xFFFFFF));
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(vantorel::MaterialFile::lines(m).join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        }
    }
}

// The paths of the first count materials of the library's first folder in
// the tree's order: what the first screen shows when that folder is open.
inline QStringList firstScreen(const LargeLibrary &library, int count, int folders = Folders)
{
    QStringList files;
    for (int i = 0; i < PerFolder; ++i) {
        QString name = materialName(0, i, folders);
        files << library.folder() + QLatin1Char('/') + name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    std::sort(files.begin(), files.end());
    return files.mid(0, count);
}

// Every material file of the library, folder by folder.
inline QStringList allMaterials(const LargeLibrary &library, int folders = Folders)
{
    QStringList files;
    for (int f = 0; f < folders; ++f)
        for (int i = 0; i < PerFolder; ++i) {
            QString name = materialName(f, i, folders);
            files << library.folder() + QLatin1Char('/') + name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        }
    return files;
}

// Asks cache for files at devicePixels as a view does (the screen
// prioritized, each thumbnail asked for) and runs the event loop until every
// one is answered; false when that takes longer than timeoutMs.
inline bool waitForThumbnails(vantorel::ThumbnailCache &cache, const QStringList &files, int devicePixels,
                              int timeoutMs = 60000)
{
    QSet<QString> missing;
    cache.prioritize(files, devicePixels);
    for (const QString &file : files)
        if (cache.thumbnail(file, devicePixels).isNull())
            missing.insert(file);
    if (missing.isEmpty())
        return true;
    QEventLoop loop;
    const QMetaObject::Connection ready = QObject::connect(
        &cache, &vantorel::ThumbnailCache::thumbnailReady, &loop, [&](const QString &file, int size) {
            if (size == devicePixels && missing.remove(file) && missing.isEmpty())
                loop.quit();
        });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(ready);
    return missing.isEmpty();
}

// Runs the event loop until cache has nothing more to do.
inline void waitUntilIdle(vantorel::ThumbnailCache &cache)
{
    QTimer wake;
    wake.start(50);
    while (!cache.isIdle())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Draws the thumbnails of files at devicePixels into the disk cache of the
// moment (XDG_CACHE_HOME), so that caches made later find them there.
inline void warmThumbnails(const QStringList &files, int devicePixels)
{
    vantorel::ThumbnailCache cache;
    cache.prefetch(files, devicePixels);
    waitUntilIdle(cache);
}

} // namespace bench
