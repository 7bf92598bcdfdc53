/*
 * Reads text files line by line through a buffer and writes text or little-endian binary values
 * straight to the file. open sets the mode and the text or binary kind, which later calls test: a
 * call that does not fit them does nothing or returns an empty string. Reading goes from readLine
 * to fill, which share m_buffer and m_bufferPos. The writers all end in write, which turns a
 * failure into an AutomationError.
 */
#include "frame/FileIO.h"

#include <vantorel/Object.h>

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {

namespace {

constexpr int DeviceIOError = 57;
constexpr int DiskFull = 61;
constexpr qsizetype ReadChunk = 64 * 1024;

// The characters of Windows-1252 bytes 0x80 to 0x9F; the five bytes it leaves
// undefined stand for the control characters of the same number, as Windows
// itself reads them.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Outside 0x80 to 0x9F the byte equals the Unicode number: 0xE9 is U+00E9, while 0x80 is
        // looked up and gives U+20AC.
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte));
    }
    return text;
}

// One byte per character; a character Windows-1252 lacks becomes "?".
char toWindows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < Windows1252High.size(); ++i)
        if (Windows1252High[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// A line as the file holds it: UTF-8 when it is valid UTF-8, else the
// Windows-1252 text an older file would hold.
QString decodeLine(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end of the line an error instead of carrying it
    // over. The other flag keeps a leading byte order mark as a character, since readLine removes
    // the one at the start of the file itself.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

template <class T>
QByteArray littleEndian(T value, int32_t count = 1)
{
    QByteArray bytes;
    // The empty result makes write do nothing, so a count below 1 is harmless to the file.
    if (count < 1)
        return bytes;
    bytes.resize(static_cast<qsizetype>(sizeof(T)) * count);
    // The int16_t value 258 with count 2 gives the bytes 02 01 02 01.
    for (int32_t i = 0; i < count; ++i)
        qToLittleEndian(value, bytes.data() + static_cast<qsizetype>(i) * static_cast<qsizetype>(sizeof(T)));
    return bytes;
}

} // namespace

FileIO::FileIO() = default;

FileIO::~FileIO() { closeFile(); }

void FileIO::openBinaryFile(const QString &path, int32_t open_type) { open(path, open_type, true); }

void FileIO::openTextFile(const QString &path, int32_t open_type) { open(path, open_type, false); }

void FileIO::open(const QString &path, int32_t open_type, bool binary)
{
    // Any earlier file is closed even when the new one cannot be opened. Failure is not thrown:
    // the file number stays -1 and the mode None.
    closeFile();
    m_fileNumber = -1;
    m_readLimit = -1;
    // Writes go straight to the file, so a failing write fails the call that
    // made it rather than a later flush.
    QIODevice::OpenMode mode = QIODevice::Unbuffered;
    Mode opened = Mode::None;
    switch (open_type) {
    case Read:
        mode |= QIODevice::ReadOnly;
        opened = Mode::Read;
        break;
    case Write:
        // A binary file keeps its length: the bytes written replace its start.
        mode |= binary ? QIODevice::ReadWrite : QIODevice::WriteOnly | QIODevice::Truncate;
        opened = Mode::Write;
        break;
    case Append:
        mode |= QIODevice::WriteOnly | QIODevice::Append;
        opened = Mode::Write;
        break;
    default:
        return;
    }
    m_file.setFileName(path);
    if (path.isEmpty())
        return;
    if (opened == Mode::Read ? !openRegularFile(mode) : !m_file.open(mode))
        return;
    m_mode = opened;
    m_binary = binary;
    m_fileNumber = m_file.handle();
    m_buffer.clear();
    m_bufferPos = 0;
    m_atStart = true;
}

bool FileIO::openRegularFile(QIODevice::OpenMode mode)
{
    // Opened without waiting, so that a pipe without a writer cannot hold
    // the open; anything but a regular file is then left alone.
    const int fd = ::open(QFile::encodeName(m_file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Non-blocking mode is switched off again once the file is known to be regular. Until
    // m_file.open succeeds, the descriptor belongs to this function and must be closed here;
    // afterwards m_file closes it.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0
        || !m_file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

void FileIO::closeFile()
{
    if (m_file.isOpen())
        m_file.close();
    m_mode = Mode::None;
    m_buffer.clear();
    m_bufferPos = 0;
}

bool FileIO::fill()
{
    // Dropping the consumed bytes moves the unread ones to the front, so indexes and pointers into
    // m_buffer held across a call become invalid.
    if (m_bufferPos > 0) {
        m_buffer.remove(0, m_bufferPos);
        m_bufferPos = 0;
    }
    if (m_readLimit == 0)
        return false;
    // A negative limit means none, and a positive one counts down to 0, which then acts as the end
    // of the file.
    const QByteArray more = m_file.read(m_readLimit < 0 ? ReadChunk : std::min<qint64>(ReadChunk, m_readLimit));
    if (more.isEmpty())
        return false;
    if (m_readLimit > 0)
        m_readLimit -= more.size();
    m_buffer += more;
    return true;
}

bool FileIO::atEndOfStream() const
{
    if (m_mode != Mode::Read)
        return true;
    return m_bufferPos >= m_buffer.size() && (m_file.atEnd() || m_readLimit == 0);
}

QString FileIO::readLine()
{
    if (m_mode != Mode::Read || m_binary)
        return QString();
    // The mode is tested first because atEndOfStream is also true when no file is open for
    // reading, and that case returns an empty string instead of failing.
    if (atEndOfStream())
        throw AutomationError::runtime(RuntimeError::InputPastEndOfFile, QStringLiteral("FileIO!readLine"));

    qsizetype end = m_bufferPos;
    for (;;) {
        while (end < m_buffer.size() && m_buffer.at(end) != '\r' && m_buffer.at(end) != '\n')
            ++end;
        if (end < m_buffer.size())
            break;
        // The distance already searched is kept instead of an index, because fill shifts the
        // buffer. The search then continues in the new bytes without starting over.
        const qsizetype scanned = end - m_bufferPos;
        if (!fill()) {
            // A last line without a line end runs to the end of the buffer.
            end = m_buffer.size();
            break;
        }
        end = m_bufferPos + scanned;
    }

    QByteArrayView line(m_buffer.constData() + m_bufferPos, end - m_bufferPos);
    if (m_atStart && line.startsWith("\xEF\xBB\xBF"))
        line = line.sliced(3);
    m_atStart = false;
    // The view points into m_buffer, so the line must be decoded before the fill below can move
    // those bytes.
    QString text = decodeLine(line);

    m_bufferPos = end;
    if (m_bufferPos < m_buffer.size()) {
        // A lone CR or a lone LF ends a line too.
        const bool carriageReturn = m_buffer.at(m_bufferPos) == '\r';
        ++m_bufferPos;
        // A CR LF pair is one line end, even when the buffer ends between them.
        if (carriageReturn && (m_bufferPos < m_buffer.size() || fill()) && m_buffer.at(m_bufferPos) == '\n')
            ++m_bufferPos;
    }
    return text;
}

void FileIO::write(const QByteArray &bytes, const char *operation)
{
    if (m_mode != Mode::Write || bytes.isEmpty())
        return;
    // Cleared so that an ENOSPC left by an earlier call is not taken for this failure. It is read
    // again before the string work below, which could change it.
    errno = 0;
    if (m_file.write(bytes) == bytes.size())
        return;
    const bool full = errno == ENOSPC;
    const QString source = QStringLiteral("FileIO!") + QLatin1String(operation);
    const QString reason = m_file.errorString();
    // A full disk gives 0x800A0000 + 61 = 0x800A003D, other failures 0x800A0039.
    throw AutomationError(static_cast<int32_t>(0x800A0000u + (full ? DiskFull : DeviceIOError)), source,
                          (full ? QStringLiteral("Disk full") : QStringLiteral("Device I/O error"))
                              + QStringLiteral(": ") + reason);
}

void FileIO::writeLine(const QString &text)
{
    if (m_binary)
        return;
    write(text.toUtf8() + "\r\n", "writeLine");
}

void FileIO::writeBinaryInt(int16_t value) { writeBinaryNInt(value, 1); }

void FileIO::writeBinaryNInt(int16_t value, int32_t count)
{
    if (m_binary)
        write(littleEndian(value, count), "writeBinaryNInt");
}

void FileIO::writeBinaryFlt(float value) { writeBinaryNFlt(value, 1); }

void FileIO::writeBinaryNFlt(float value, int32_t count)
{
    if (m_binary)
        write(littleEndian(value, count), "writeBinaryNFlt");
}

void FileIO::writeBinaryDbl(double value)
{
    if (m_binary)
        write(littleEndian(value), "writeBinaryDbl");
}

void FileIO::writeBinaryChar(const QString &text)
{
    if (!m_binary)
        return;
    // Two UTF-16 units are enough for one character outside the basic plane, and just the first
    // character is written. An empty text writes a space.
    const QList<uint> characters = text.left(2).toUcs4();
    write(QByteArray(1, characters.isEmpty() ? ' ' : toWindows1252(characters.first())), "writeBinaryChar");
}

void FileIO::writeBinaryStr(const QString &text, int32_t length)
{
    if (!m_binary || length < 1)
        return;
    // The field has a fixed size: "AB" with length 4 gives 41 42 00 00, and a longer text is cut
    // to length characters.
    QByteArray bytes(length, '\0');
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; i < std::min<qsizetype>(characters.size(), length); ++i)
        bytes[i] = toWindows1252(characters.at(i));
    write(bytes, "writeBinaryStr");
}

} // namespace vantorel
