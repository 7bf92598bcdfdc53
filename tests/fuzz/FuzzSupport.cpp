/*
 * Gives a run one temporary folder and points the home and XDG variables into it. The folder is
 * built once, on the first call for a path, and both the component folder and the written files go
 * through that same call, so either may come first. Code that reads those variables earlier still
 * sees the user's own.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace fuzz {

QString scratch()
{
    static const QString folder = [] {
        static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vantorel-fuzz-XXXXXX"));
        const QString root = dir.path();
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString sub = root + QLatin1Char('/') + QString::fromLatin1(name).toLower();
            QDir().mkpath(sub);
            // Qt expects the runtime folder to be open to its owner alone.
            QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            setenv(name, sub.toLocal8Bit().constData(), 1);
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QDir().mkpath(root + QStringLiteral("/component/Textures"));
        return root;
    }();
    return folder;
}

QString componentFolder() { return scratch() + QStringLiteral("/component"); }

QString writeFile(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = scratch() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    return path;
}

} // namespace fuzz
