// The file helper: open kinds, line ends and encodings, binary layouts and
// how failures reach (or do not reach) the caller.
#include "frame/FileIO.h"
#include "testkit/AutomationErrors.h"

#include <vantorel/Object.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace vantorel;

namespace {

// Gives each test an empty temporary folder. create and contents handle raw bytes with QFile, so
// what FileIO writes or reads is checked independently of it.
class FileIOTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    QByteArray contents(const char *name) const
    {
        QFile file(path(name));
        // A missing file gives a marker text, which keeps it apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Replaces the whole file without translating line ends. A failed ASSERT leaves only this
    // helper, not the calling test.
    void create(const char *name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList readAll(const char *name) const
    {
        FileIO io;
        io.openTextFile(path(name), FileIO::Read);
        QStringList lines;
        while (!io.atEndOfStream())
            lines << io.readLine();
        return lines;
    }

    QTemporaryDir dir;
};

// None of these calls may throw, since that would fail the test: after a failed open, writes are
// dropped, reads give an empty string and the number is -1. Kinds 5 and 0 are refused even for a
// file that exists.
TEST_F(FileIOTest, AFailedOpenLeavesNoFileAndReportsNothing)
{
    create("exists.txt", "line\r\n");
    struct Case {
        QString path;
        int kind;
        bool binary;
    } cases[] = {
        {path("missing.txt"), FileIO::Read, false},
        {path("no/such/folder/x.txt"), FileIO::Write, false},
        {path("no/such/folder/x.bin"), FileIO::Append, true},
        {path("exists.txt"), 5, false},
        {path("exists.txt"), 0, true},
        {QString(), FileIO::Read, false},
        {dir.path(), FileIO::Read, false}, // a folder is no file
    };
    for (const Case &c : cases) {
        FileIO io;
        if (c.binary)
            io.openBinaryFile(c.path, c.kind);
        else
            io.openTextFile(c.path, c.kind);
        EXPECT_EQ(io.fileNumber(), -1) << c.path.toStdString() << " " << c.kind;
        EXPECT_TRUE(io.atEndOfStream());
        EXPECT_EQ(io.readLine(), QString());
        io.writeLine(QStringLiteral("lost"));
        io.writeBinaryInt(1);
        io.closeFile();
    }
    EXPECT_EQ(contents("exists.txt"), QByteArray("line\r\n")) << "kind 5 and 0 leave the file alone";
    EXPECT_FALSE(QDir(path("no")).exists());
}

TEST_F(FileIOTest, TextIsWrittenAsUtf8WithCrLfAndAppendedOrReplacedByKind)
{
    {
        FileIO io;
        io.openTextFile(path("t.txt"), FileIO::Write);
        EXPECT_GT(io.fileNumber(), 0);
        io.writeLine(QStringLiteral("abc"));
        io.closeFile();
    }
    EXPECT_EQ(contents("t.txt"), QByteArray("abc\r\n"));
    {
        // No closeFile here: the end of the block destroys the FileIO, and the text must be on
        // disk by then.
        FileIO io;
        io.openTextFile(path("t.txt"), FileIO::Append);
        io.writeLine(QStringLiteral("Größe"));
        io.writeLine(QString());
    }
    // The literal is split before the e because a hex escape takes every hex digit that follows,
    // so \x9Fe would be one escape. The null string still wrote its line end.
    EXPECT_EQ(contents("t.txt"), QByteArray("abc\r\nGr\xC3\xB6\xC3\x9F" "e\r\n\r\n"));
    {
        FileIO io;
        // Unlike a binary file, a text file opened with Write loses its old contents.
        io.openTextFile(path("t.txt"), FileIO::Write);
        io.writeLine(QStringLiteral("new"));
    }
    EXPECT_EQ(contents("t.txt"), QByteArray("new\r\n"));
    {
        FileIO io;
        io.openTextFile(path("created.txt"), FileIO::Append);
        io.writeLine(QStringLiteral("x"));
    }
    EXPECT_EQ(contents("created.txt"), QByteArray("x\r\n"));
}

TEST_F(FileIOTest, LinesEndAtCrLfCrOrLfAndTheLastLineNeedsNoEnd)
{
    // An empty file has no lines, while a lone CR LF is one empty line. In a\r\n\r\nb each pair
    // counts once, so one empty line lies between a and b, not three.
    struct Case {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}}, // LF then CR: two line ends
        {"\r\n", {""}},
        {"", {}},
        {"\xEF\xBB\xBFstart\r\n", {"start"}}, // a byte order mark is no text
    };
    for (const Case &c : cases) {
        create("lines.txt", c.bytes);
        EXPECT_EQ(readAll("lines.txt"), c.lines) << c.bytes.toStdString();
    }
}

TEST_F(FileIOTest, ALongFileReadsWholeAcrossReadAheadBoundaries)
{
    QByteArray bytes;
    QStringList expected;
    // The i % 7 extra characters vary the line length (8 gives 8x, 13 gives 13xxxxxx), so the line
    // ends in these 188887 bytes shift against any fixed block size.
    for (int i = 0; i < 20000; ++i) {
        const QByteArray line = QByteArray::number(i) + QByteArray(i % 7, 'x');
        bytes += line + "\r\n";
        expected << QString::fromLatin1(line);
    }
    create("long.txt", bytes);
    EXPECT_EQ(readAll("long.txt"), expected);
}

TEST_F(FileIOTest, ALineThatIsNotUtf8IsReadAsWindows1252)
{
    // The encoding is chosen line by line: C3 BC is valid UTF-8 for ü, while the lone FC in the
    // second line is not and is read as Windows-1252. In the third, 80 is the euro sign and 93 and
    // 94 are curly quotes.
    create("mixed.txt", "Z\xC3\xBCrich\r\nZ\xFCrich\r\n\x80 \x93quoted\x94\r\n");
    EXPECT_EQ(readAll("mixed.txt"),
              QStringList({QStringLiteral("Zürich"), QStringLiteral("Zürich"), QStringLiteral("€ “quoted”")}));
}

TEST_F(FileIOTest, ReadingPastTheEndRaisesInputPastEndOfFile)
{
    create("one.txt", "only");
    FileIO io;
    io.openTextFile(path("one.txt"), FileIO::Read);
    EXPECT_EQ(io.readLine(), QStringLiteral("only"));
    EXPECT_TRUE(io.atEndOfStream());
    // Error 62 gives 0x800A003E. It is for an open file that is used up; after a failed open or a
    // close, readLine gives an empty string instead.
    EXPECT_TRUE(testkit::raises([&] { io.readLine(); }, 0x800A0000u + 62)) << "reading past the end";
}

TEST_F(FileIOTest, BinaryValuesAreLittleEndianAndFixedInLength)
{
    // Expected bytes with zeros inside need an explicit length, or the array would stop at the
    // first zero. -2 is FFFE in 16 bits and so FE FF on disk; 1.0f is 3F800000 and so 00 00 80 3F.
    // Strings take one byte a character and are cut or padded with zeros: Öl in 3 gives D6 6C 00.
    struct Case {
        std::function<void(FileIO &)> write;
        QByteArray bytes;
    } cases[] = {
        {[](FileIO &io) { io.writeBinaryStr(QStringLiteral("ab"), 4); }, QByteArray("ab\0\0", 4)},
        {[](FileIO &io) { io.writeBinaryStr(QStringLiteral("abcdef"), 4); }, "abcd"},
        {[](FileIO &io) { io.writeBinaryStr(QStringLiteral("abcd"), 4); }, "abcd"},
        {[](FileIO &io) { io.writeBinaryStr(QStringLiteral("Öl"), 3); }, QByteArray("\xD6l\0", 3)},
        {[](FileIO &io) { io.writeBinaryStr(QStringLiteral("ab"), 0); }, ""},
        {[](FileIO &io) { io.writeBinaryNInt(7, 3); }, QByteArray("\x07\0\x07\0\x07\0", 6)},
        {[](FileIO &io) { io.writeBinaryNInt(7, 0); }, ""},
        {[](FileIO &io) { io.writeBinaryInt(-2); }, "\xFE\xFF"},
        {[](FileIO &io) { io.writeBinaryFlt(1.0f); }, QByteArray("\0\0\x80\x3F", 4)},
        {[](FileIO &io) { io.writeBinaryNFlt(1.0f, 2); }, QByteArray("\0\0\x80\x3F\0\0\x80\x3F", 8)},
        {[](FileIO &io) { io.writeBinaryDbl(1.0); }, QByteArray("\0\0\0\0\0\0\xF0\x3F", 8)},
        {[](FileIO &io) { io.writeBinaryChar(QString()); }, " "},
        {[](FileIO &io) { io.writeBinaryChar(QStringLiteral("xyz")); }, "x"},
        {[](FileIO &io) { io.writeBinaryChar(QStringLiteral("€")); }, "\x80"},
        {[](FileIO &io) { io.writeBinaryChar(QStringLiteral("ж")); }, "?"},
    };
    int n = 0;
    for (const Case &c : cases) {
        // A binary Write keeps what the file already holds, so bytes of the last case would
        // otherwise remain after a shorter one.
        QFile::remove(path("b.bin"));
        {
            FileIO io;
            io.openBinaryFile(path("b.bin"), FileIO::Write);
            c.write(io);
        }
        EXPECT_EQ(contents("b.bin").toHex().toStdString(), c.bytes.toHex().toStdString()) << "case " << n;
        ++n;
    }
}

TEST_F(FileIOTest, BinaryWritesOverwriteTheStartOrAppendByKind)
{
    create("b.bin", "0123456789");
    {
        FileIO io;
        // Two bytes go over the first two and the other eight stay: Write does not truncate a
        // binary file.
        io.openBinaryFile(path("b.bin"), FileIO::Write);
        io.writeBinaryStr(QStringLiteral("ab"), 2);
    }
    EXPECT_EQ(contents("b.bin"), QByteArray("ab23456789"));
    {
        FileIO io;
        io.openBinaryFile(path("b.bin"), FileIO::Append);
        io.writeBinaryChar(QStringLiteral("z"));
    }
    EXPECT_EQ(contents("b.bin"), QByteArray("ab23456789z"));
}

// /dev/full opens normally and fails writes for lack of space, so the error has to come out of
// writeLine itself and not wait in a buffer until the file is closed.
TEST_F(FileIOTest, WriteErrorsReachTheCaller)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    FileIO text;
    text.openTextFile(QStringLiteral("/dev/full"), FileIO::Write);
    ASSERT_GT(text.fileNumber(), 0);
    EXPECT_TRUE(testkit::raises([&] { text.writeLine(QStringLiteral("abc")); }, 0x800A0000u + 61,
                                QStringLiteral("FileIO!writeLine")))
        << "a write to a full disk";
    FileIO binary;
    binary.openBinaryFile(QStringLiteral("/dev/full"), FileIO::Write);
    EXPECT_THROW(binary.writeBinaryDbl(1.0), AutomationError);
}

TEST_F(FileIOTest, AClosedFileTakesNoMoreWritesAndReadsNothing)
{
    FileIO io;
    io.openTextFile(path("c.txt"), FileIO::Write);
    const int32_t number = io.fileNumber();
    io.writeLine(QStringLiteral("kept"));
    io.closeFile();
    // A close keeps the number, unlike a failed open, which gives -1, so the number does not tell
    // whether the file is still open.
    EXPECT_EQ(io.fileNumber(), number);
    io.writeLine(QStringLiteral("lost"));
    EXPECT_TRUE(io.atEndOfStream());
    EXPECT_EQ(io.readLine(), QString());
    EXPECT_EQ(contents("c.txt"), QByteArray("kept\r\n"));
}

} // namespace
