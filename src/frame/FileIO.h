// Sequential access to one file at a time: a text file read or written line
// by line, or a binary file written value by value. Opening never reports a
// failure: the instance is then left without a file, writes do nothing,
// reads yield "" and atEndOfStream is true. Callers that must know test
// atEndOfStream. Only a regular file opens for reading: a pipe or a device
// with a file's name would block the caller or never end.
//
// Text is written as UTF-8 with CR LF line ends. Reading accepts CR LF, CR and
// LF, and decodes a line that is not valid UTF-8 as Windows-1252, so files
// written on Windows read right. Binary values are little-endian; characters
// in binary files are single Windows-1252 bytes, so a field of n characters
// is n bytes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace vantorel {

class FileIO {
public:
    // How a file is opened (open_type); any other value opens nothing.
    enum OpenKind : int32_t {
        // Text and binary: read from the start.
        Read = 1,
        // Text: create or empty the file. Binary: write from the first byte,
        // keeping the length of an existing file.
        Write = 2,
        // Text and binary: write after the last byte, creating the file.
        Append = 3,
    };

    FileIO();
    ~FileIO();
    FileIO(const FileIO &) = delete;
    FileIO &operator=(const FileIO &) = delete;

    // Opens path for binary access; closes any file opened before.
    void openBinaryFile(const QString &path, int32_t open_type);
    // Opens path for text access; closes any file opened before.
    void openTextFile(const QString &path, int32_t open_type);
    // Closes the open file, if any.
    void closeFile();
    // Reads no more than bytes of the open file (lines beyond, or the rest
    // of a line cut there, read as the end of the file), for readers that
    // need only the start of a file that may be huge. Opening lifts it.
    void limitReading(qint64 bytes) { m_readLimit = bytes; }

    // True when no file is open for reading or the whole file has been read.
    bool atEndOfStream() const;
    // The next line without its line end; "" when no file is open for
    // reading. Past the end: run-time error 62 (input past end of file).
    QString readLine();
    // Writes text and CR LF.
    void writeLine(const QString &text);

    // Binary writes; each does nothing when no file is open. A failing write
    // raises the disk full (61) or device I/O (57) run-time error.
    void writeBinaryInt(int16_t value);
    // value count times; nothing for a count below 1.
    void writeBinaryNInt(int16_t value, int32_t count);
    void writeBinaryFlt(float value);
    void writeBinaryNFlt(float value, int32_t count);
    void writeBinaryDbl(double value);
    // One byte: the first character of text, or a space when text is empty.
    void writeBinaryChar(const QString &text);
    // Exactly length bytes: text cut after length characters, or followed by
    // zero bytes up to length.
    void writeBinaryStr(const QString &text, int32_t length);

    // The handle of the open file, -1 after creation and after a failed open;
    // closeFile leaves it as it was.
    int32_t fileNumber() const { return m_fileNumber; }

private:
    enum class Mode { None, Read, Write };

    void open(const QString &path, int32_t open_type, bool binary);
    bool openRegularFile(QIODevice::OpenMode mode);
    void write(const QByteArray &bytes, const char *operation);
    // Reads more of the file into the buffer; false at the end of the file.
    bool fill();

    QFile m_file;
    Mode m_mode = Mode::None;
    bool m_binary = false;
    int32_t m_fileNumber = -1;
    qint64 m_readLimit = -1;  // bytes still to be read; -1 for no limit
    QByteArray m_buffer;      // read ahead, not yet returned
    qsizetype m_bufferPos = 0;
    bool m_atStart = false;   // the next line is the first: a byte order mark is dropped
};

} // namespace vantorel
