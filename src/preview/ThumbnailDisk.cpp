#include "preview/ThumbnailDisk.h"

#include "materials/MaterialFile.h"
#include "preview/PreviewEngine.h"

#include <vantorel/clsMaterial.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csetjmp>

#include <png.h>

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

bool isOpaque(const QImage &argb)
{
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

void appendPng(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data),
                                                           static_cast<qsizetype>(length));
}

void flushPng(png_structp) {}

// Holds only plain values, as libpng leaves it by longjmp on an error.
bool writePng(QByteArray *out, const QImage *argb, bool opaque, png_text *texts, int textCount)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendPng, flushPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(argb->width()), static_cast<png_uint_32>(argb->height()), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_text(png, info, texts, textCount);
    // Unfiltered and quickly compressed: a quarter of the time of the usual
    // settings to write, a third less to read, for files a quarter larger.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // The picture's words are 0xAARRGGBB, in memory B, G, R, A.
    png_set_bgr(png);
    if (opaque)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < argb->height(); ++y)
        png_write_row(png, const_cast<png_bytep>(argb->constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The picture as a PNG file, with what the freedesktop thumbnail convention
// records of its source; empty when it cannot be encoded.
QByteArray encodePng(const QImage &picture, const QByteArray &uri)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray key = "Thumb::URI", software = "Software", name = "Vantorel", source = uri;
    png_text texts[2] = {};
    texts[0].compression = texts[1].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[0].key = key.data();
    texts[0].text = source.data();
    texts[1].key = software.data();
    texts[1].text = name.data();
    QByteArray out;
    if (!writePng(&out, &argb, isOpaque(argb), texts, 2))
        return QByteArray();
    return out;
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
    const QByteArray png = encodePng(picture, QUrl::fromLocalFile(materialFile).toEncoded());
    if (png.isEmpty())
        return false;

    // Written beside its place under a name of its own and renamed over it,
    // so a reader finds the whole picture or none. Not synced to the disk
    // (as a save file would be, which costs milliseconds per picture): a
    // picture cut short by a crash reads as broken and is drawn again.
    static std::atomic<unsigned> writes = 0;
    const QByteArray target = QFile::encodeName(file);
    const QByteArray part = target + '.' + QByteArray::number(::getpid()) + '.' + QByteArray::number(++writes)
                          + ".part";
    const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < png.size()) {
        const ssize_t n = ::write(fd, png.constData() + done, static_cast<size_t>(png.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    const bool whole = ::close(fd) == 0 && done == png.size();
    if (!whole || ::rename(part.constData(), target.constData()) != 0) {
        ::unlink(part.constData());
        return false;
    }
    return true;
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
