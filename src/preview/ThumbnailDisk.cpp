#include "preview/ThumbnailDisk.h"

#include "materials/MaterialFile.h"
#include "preview/PreviewEngine.h"

#include <vantorel/clsMaterial.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel::thumbnails {

namespace {

// A material needs no more of its file than this (the material reader
// stops there too); a huge file is named by this much and its size.
constexpr qsizetype MaxMaterialBytes = 64 * 1024;

// Changes whenever staging() or the way a picture is fitted does, so that
// pictures of an older look are drawn again.
const QByteArray LookVersion = "sphere-1";

int64_t nanoseconds(const timespec &t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

FileStamp stampOf(const struct stat &s)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.modified = nanoseconds(s.st_mtim);
    stamp.changed = nanoseconds(s.st_ctim);
    stamp.size = static_cast<int64_t>(s.st_size);
    stamp.inode = static_cast<uint64_t>(s.st_ino);
    stamp.device = static_cast<uint64_t>(s.st_dev);
    return stamp;
}

FileStamp stampOf(const QString &path)
{
    struct stat s {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &s) != 0)
        return {};
    return stampOf(s);
}

// The start of a regular file and its stamp; nothing for a file that cannot
// be opened or is no regular file (a pipe with the name must not block us).
bool readStart(const QString &path, QByteArray &bytes, FileStamp &stamp)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat s {};
    bool ok = ::fstat(fd, &s) == 0 && S_ISREG(s.st_mode);
    if (ok) {
        stamp = stampOf(s);
        bytes.resize(std::min<qsizetype>(MaxMaterialBytes, static_cast<qsizetype>(s.st_size)));
        qsizetype done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A file cut shorter while we read is read as far as it goes.
                ok = n == 0;
                break;
            }
            done += n;
        }
        bytes.truncate(done);
    }
    ::close(fd);
    return ok;
}

QByteArray pictureName(const QString &generation, int devicePixels, const QByteArray &content,
                       const Sources &sources)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(LookVersion);
    hash.addData(generation.toUtf8());
    hash.addData(QByteArray::number(devicePixels) + '\n');
    hash.addData(QByteArray::number(static_cast<qint64>(sources.material.size)) + '\n');
    hash.addData(sources.imagePath.toUtf8() + '\n');
    hash.addData(sources.image.exists ? QByteArray::number(static_cast<qint64>(sources.image.modified)) : "-");
    hash.addData("\n");
    hash.addData(content);
    return hash.result().toHex();
}

// Makes folder and the folders above it that are missing, each private to
// the user; folders that exist keep their permissions.
bool makePrivateFolder(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) == 0 || errno == EEXIST)
        return true;
    if (errno != ENOENT)
        return false;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent == folder || !makePrivateFolder(parent))
        return false;
    return ::mkdir(native.constData(), 0700) == 0 || errno == EEXIST;
}

} // namespace

PreviewStaging staging()
{
    PreviewStaging staging;
    staging.scene = QStringLiteral("sphere");
    // The assignment dialog's library view shows textures tiled.
    staging.tile = true;
    return staging;
}

QString engineGeneration(const QString &engineFile)
{
    const FileStamp stamp = stampOf(engineFile);
    return QStringLiteral("%1 %2 %3").arg(engineFile).arg(stamp.size).arg(stamp.modified);
}

QString cacheFolder()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/vantorel/thumbnails");
}

QString pictureFile(const QString &folder, int devicePixels, const QByteArray &name)
{
    return folder + QLatin1Char('/') + QString::number(devicePixels) + QLatin1Char('/') + QString::fromLatin1(name)
         + QStringLiteral(".png");
}

Lookup lookUp(const QString &materialFile, int devicePixels, const QString &folder, const QString &generation,
              const Sources *known, bool decode)
{
    Lookup result;
    if (known) {
        Sources now;
        now.material = stampOf(materialFile);
        now.imagePath = known->imagePath;
        now.image = stampOf(known->imagePath);
        if (now == *known) {
            result.outcome = Lookup::Unchanged;
            result.sources = now;
            return result;
        }
    }
    QByteArray content;
    if (!readStart(materialFile, content, result.sources.material)) {
        result.outcome = Lookup::Unreadable;
        result.sources.material = stampOf(materialFile);
        return result;
    }
    clsMaterial material;
    MaterialFile::readFile(material, materialFile);
    result.request = forEngine(makePreviewRequest(material, staging(), 0, QSize(devicePixels, devicePixels)));
    result.sources.imagePath = result.request.imageFile;
    result.sources.image = stampOf(result.sources.imagePath);
    result.name = pictureName(generation, devicePixels, content, result.sources);

    QImageReader reader(pictureFile(folder, devicePixels, result.name), "png");
    if (reader.size() == QSize(devicePixels, devicePixels)) {
        if (!decode) {
            result.outcome = Lookup::Found;
            return result;
        }
        QImage picture = reader.read();
        if (picture.size() == QSize(devicePixels, devicePixels)) {
            result.picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            result.outcome = Lookup::Found;
            return result;
        }
    }
    result.outcome = Lookup::Missing;
    return result;
}

bool write(const QString &folder, int devicePixels, const QByteArray &name, const QImage &picture,
           const QString &materialFile)
{
    const QString file = pictureFile(folder, devicePixels, name);
    if (!makePrivateFolder(QFileInfo(file).absolutePath()))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // What the freedesktop thumbnail convention records of the source.
    QImage described = picture;
    described.setText(QStringLiteral("Thumb::URI"), QUrl::fromLocalFile(materialFile).toString());
    described.setText(QStringLiteral("Software"), QStringLiteral("Vantorel"));
    QImageWriter writer(&out, "png");
    if (!writer.write(described)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QImage fitPicture(const QImage &drawn, int devicePixels)
{
    if (drawn.isNull())
        return QImage();
    const QSize size(devicePixels, devicePixels);
    QImage picture = drawn.size() == size ? drawn
                                          : drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace vantorel::thumbnails
