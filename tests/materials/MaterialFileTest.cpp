/*
 * Checks the text format of material files and how a record is saved to it and loaded from it. The
 * current layout has twenty lines: a version, the texture type, then numbers in a fixed order,
 * with shares such as Ambient written as percentages. Tests put files into the fixture's library
 * folder by saving or by writing raw bytes, then compare bytes, fields or both. Loading has to
 * cope with older, short, foreign and damaged files, and what a field falls back to depends on
 * what went wrong. Saving must neither harm the previous file when it fails nor write outside the
 * library.
 */
#include "testkit/LibraryFixture.h"

#include <vantorel/clsMaterial.h>

#include "materials/MaterialFile.h"
#include "testkit/AutomationErrors.h"
#include "testkit/FileSizeLimit.h"
#include "testkit/ModalDriver.h"

#include <QElapsedTimer>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace vantorel;

namespace {

class MaterialFileTest : public LibraryTest {};

// Ends the last line too, as saving does.
QByteArray crlf(const QStringList &lines) { return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); }

// Starts from a new record, so a field that loading leaves alone shows its default. Tests that
// need another starting value build the record themselves.
std::shared_ptr<clsMaterial> loaded(const QString &name)
{
    auto m = std::make_shared<clsMaterial>();
    m->load(name);
    return m;
}

} // namespace

TEST_F(MaterialFileTest, NewRecordSavesAsTheDocumentedFile)
{
    clsMaterial m;
    m.settexturepreset(QStringLiteral("Sample"));
    m.save(false);
    EXPECT_EQ(m.texturepreset(), QStringLiteral("Sample.tex"));
    // Numbers drop the zero before the point, and a blank stands where a minus sign would be.
    // Color parts are fractions of 255 with 15 digits: 0x40 is 64 / 255 = .250980392156863. After
    // the five color entries come Metallic, Ambient, Diffuse, Reflected, PhongCoeff, PhongExp and
    // Transparency; of the last six only PhongExp is not a percentage.
    EXPECT_EQ(readFile(QStringLiteral("Sample.tex")),
              crlf({"200501", "Solid Color", " 0,  0,  0", " 1,  1,  1", " 6", " .6", " 2.2", " 1",
                    " 0,     0,  0,  0", " .25,     .250980392156863,  .250980392156863,  .250980392156863",
                    " .5,     .501960784313725,  .501960784313725,  .501960784313725",
                    " .75,     .749019607843137,  .749019607843137,  .749019607843137", " 1,     1,  1,  1", " 0",
                    " 25", " 70", " 0", " 25", " 75", " 0"}));
}

TEST_F(MaterialFileTest, SavedValuesReadBackToFifteenDigits)
{
    clsMaterial m;
    m.settexturepreset(QStringLiteral("Woods\\Round.tex"));
    // Saving does not create folders, so this one has to exist first.
    QDir().mkpath(pathOf(QStringLiteral("Woods")));
    m.setTextureType(QStringLiteral("Wood"));
    // Set although the type is Wood: the name must not reach the file.
    m.setimagefilename(QStringLiteral("ignored.bmp"));
    m.setAmbient(0.123456789);
    m.setDiffuse(0.7);
    m.setReflected(1e-7);
    m.setPhongCoeff(0.5);
    m.setPhongExp(1.23456789012345678e17);
    m.setTransparency(0.333);
    m.setMetallic(1);
    m.setOctaves(-3);
    m.setOmega(0.0000125);
    m.setLambda(1e15);
    m.setTurb(-0.5);
    const double centers[] = {-1.5, 0.25, 123456.789};
    const double scales[] = {2, 1.0 / 3.0, 1e-20};
    for (int i = 0; i < 3; ++i) {
        m.setCenter(i, centers[i]);
        m.setTexScale(i, scales[i]);
    }
    const int32_t colors[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x010203};
    for (int i = 0; i < 5; ++i) {
        m.setCMapValue(i, 0.1 * i + 0.05);
        m.setCMapColor(i, colors[i]);
    }
    m.save(false);

    // Indexes count from 0 with the version line first, so 2 is the center, 5 Omega, 6 Lambda and
    // 18 PhongExp.
    const QStringList written = QString::fromUtf8(readFile(QStringLiteral("Woods/Round.tex"))).split(QStringLiteral("\r\n"));
    EXPECT_EQ(written[2], QStringLiteral("-1.5,  .25,  123456.789"));
    EXPECT_EQ(written[5], QStringLiteral(" 1.25E-05"));
    EXPECT_EQ(written[6], QStringLiteral(" 1E+15"));
    // Rounded to 15 significant digits, which is why the value read back below is not the one that
    // was set.
    EXPECT_EQ(written[18], QStringLiteral(" 1.23456789012346E+17"));

    const auto r = loaded(QStringLiteral("Woods\\Round.tex"));
    EXPECT_EQ(r->TextureType(), QStringLiteral("Wood"));
    EXPECT_EQ(r->imagefilename(), QString()) << "only an Image material keeps an image file";
    // The file holds 12.3456789 and loading multiplies by 0.01. The expected value repeats that
    // product because EXPECT_EQ is exact, and 0.123456789 itself may differ in the last bit.
    EXPECT_EQ(r->Ambient(), 12.3456789 * 0.01);
    EXPECT_EQ(r->Diffuse(), 70 * 0.01) << "shares read back as their percentage times 0.01";
    EXPECT_EQ(r->Reflected(), 1e-5 * 0.01);
    EXPECT_EQ(r->PhongCoeff(), 0.5);
    EXPECT_EQ(r->PhongExp(), 1.23456789012346e17);
    EXPECT_EQ(r->Transparency(), 33.3 * 0.01);
    EXPECT_EQ(r->Metallic(), 1);
    EXPECT_EQ(r->Octaves(), -3);
    EXPECT_EQ(r->Omega(), 0.0000125);
    EXPECT_EQ(r->Lambda(), 1e15);
    EXPECT_EQ(r->Turb(), -0.5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r->Center(i), centers[i]);
        // One third has no exact form in 15 digits, so the tolerance is relative to the value; a
        // fixed one would mean nothing for 1e-20.
        EXPECT_NEAR(r->TexScale(i), scales[i], scales[i] * 1e-14) << "15 significant digits";
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(r->CMapValue(i), 0.1 * i + 0.05);
        EXPECT_EQ(r->CMapColor(i), colors[i]) << i;
    }
    EXPECT_EQ(r->edited(), 1);
    EXPECT_EQ(r->texturepreset(), QStringLiteral("Woods\\Round.tex"));
}

// The comparison with ".tex" respects case, so "Oak.TEX" gets a second extension. A backslash
// separates folders on disk but stays a backslash in the record's name.
TEST_F(MaterialFileTest, SaveAddsTheExtensionUnlessItIsThereExactly)
{
    const struct {
        const char *name, *saved, *file;
    } cases[] = {
        {"Oak", "Oak.tex", "Oak.tex"},
        {"Oak.tex", "Oak.tex", "Oak.tex"},
        {"Oak.TEX", "Oak.TEX.tex", "Oak.TEX.tex"},
        {"Woods\\Pine", "Woods\\Pine.tex", "Woods/Pine.tex"},
        {"Woods/Ash", "Woods/Ash.tex", "Woods/Ash.tex"},
    };
    QDir().mkpath(pathOf(QStringLiteral("Woods")));
    for (const auto &c : cases) {
        clsMaterial m;
        m.settexturepreset(QString::fromLatin1(c.name));
        m.save(false);
        EXPECT_EQ(m.texturepreset(), QString::fromLatin1(c.saved));
        EXPECT_TRUE(QFileInfo::exists(pathOf(QString::fromLatin1(c.file)))) << c.file;
    }
}

// No ModalDriver is set up, since save(false) has to replace the file without opening a box.
TEST_F(MaterialFileTest, SaveWithoutPromptReplacesAnExistingFile)
{
    writeFile(QStringLiteral("Old.tex"), "old contents");
    clsMaterial m;
    m.settexturepreset(QStringLiteral("Old.tex"));
    m.save(false);
    EXPECT_TRUE(readFile(QStringLiteral("Old.tex")).startsWith("200501\r\nSolid Color\r\n"));
}

TEST_F(MaterialFileTest, OverwriteIsAskedBeforeReplacingAFile)
{
    writeFile(QStringLiteral("Ask.tex"), "old");
    clsMaterial m;
    m.settexturepreset(QStringLiteral("Ask"));
    QString question, title;
    {
        // The block ends this driver before the next one with the opposite answer is set up.
        testkit::ModalDriver driver;
        driver.on(QStringLiteral("QMessageBox"), [&](QWidget &box) {
            title = box.windowTitle();
            question = testkit::answer(box, QMessageBox::No);
        });
        // The extension is added before the check for an existing file: "Ask" has to find
        // "Ask.tex".
        m.save(true);
    }
    EXPECT_EQ(title, QStringLiteral("Save Material"));
    EXPECT_EQ(question, QStringLiteral("File 'Ask.tex' Exists, Do you want to overwrite it?"));
    EXPECT_EQ(readFile(QStringLiteral("Ask.tex")), QByteArray("old")) << "No writes nothing";
    // The name keeps its extension although nothing was written.
    EXPECT_EQ(m.texturepreset(), QStringLiteral("Ask.tex"));

    {
        testkit::ModalDriver driver;
        driver.on(QStringLiteral("QMessageBox"), [](QWidget &box) { testkit::answer(box, QMessageBox::Yes); });
        m.save(true);
    }
    EXPECT_TRUE(readFile(QStringLiteral("Ask.tex")).startsWith("200501\r\n"));

    testkit::ModalDriver noQuestion; // a new name asks nothing: any box would fail the test
    m.settexturepreset(QStringLiteral("Fresh"));
    m.save(true);
    EXPECT_TRUE(QFileInfo::exists(pathOf(QStringLiteral("Fresh.tex"))));
}

TEST_F(MaterialFileTest, ImageFileNamesKeepTheirCommas)
{
    clsMaterial m;
    m.settexturepreset(QStringLiteral("Brick.tex"));
    m.setTextureType(QStringLiteral("Image"));
    m.setimagefilename(QStringLiteral("C:\\Maps\\brick, old.bmp"));
    m.save(false);
    // Only the first comma separates the type from the file name; later ones belong to the name.
    EXPECT_EQ(QString::fromUtf8(readFile(QStringLiteral("Brick.tex"))).split(QStringLiteral("\r\n"))[1],
              QStringLiteral("Image, C:\\Maps\\brick, old.bmp"));
    EXPECT_EQ(loaded(QStringLiteral("Brick.tex"))->imagefilename(), QStringLiteral("C:\\Maps\\brick, old.bmp"));

    m.setTextureType(QStringLiteral("Marble"));
    m.save(false);
    EXPECT_EQ(QString::fromUtf8(readFile(QStringLiteral("Brick.tex"))).split(QStringLiteral("\r\n"))[1],
              QStringLiteral("Marble"));
    // Starts with an image name, so the empty result below shows that loading a current file of
    // another type clears it. An older or a missing file leaves it alone.
    auto marble = std::make_shared<clsMaterial>();
    marble->setimagefilename(QStringLiteral("before.bmp"));
    marble->load(QStringLiteral("Brick.tex"));
    EXPECT_EQ(marble->imagefilename(), QString());
}

// Without 200501 at the top the first line is already the type. The two lines of 99 after the
// scale have to be skipped: if they were not, Octaves would read 99 instead of 7.
TEST_F(MaterialFileTest, OlderLayoutHasNoVersionAndTwoUnusedLines)
{
    writeFile(QStringLiteral("Old.tex"), crlf({"Wood", "1, 2, 3", "4, 5, 6", "99", "99", "7", ".5", "2", "3",
                                               "0, 1, 0, 0", ".25, 0, 1, 0", ".5, 0, 0, 1", ".75, 1, 1, 1",
                                               "1, .5, .5, .5", "1", "10", "20", "30", "40", "50", "60"}));
    auto m = std::make_shared<clsMaterial>();
    m->setimagefilename(QStringLiteral("kept.bmp"));
    m->load(QStringLiteral("Old.tex"));
    EXPECT_EQ(m->TextureType(), QStringLiteral("Wood"));
    EXPECT_EQ(m->imagefilename(), QStringLiteral("kept.bmp"));
    EXPECT_EQ(m->Center(2), 3);
    EXPECT_EQ(m->TexScale(0), 4);
    EXPECT_EQ(m->Octaves(), 7);
    EXPECT_EQ(m->Omega(), 0.5);
    EXPECT_EQ(m->Lambda(), 2);
    EXPECT_EQ(m->Turb(), 3);
    // The parts are red, green and blue, with red in the lowest byte, so 1, 0, 0 gives 0x0000FF.
    EXPECT_EQ(m->CMapColor(0), 0x0000FF);
    EXPECT_EQ(m->CMapColor(2), 0xFF0000);
    // Half of 255 is 127.5, which rounds to 128, or 0x80.
    EXPECT_EQ(m->CMapColor(4), 0x808080);
    EXPECT_EQ(m->Metallic(), 1);
    EXPECT_EQ(m->Ambient(), 10 * 0.01);
    EXPECT_EQ(m->PhongExp(), 50);
    EXPECT_EQ(m->Transparency(), 60 * 0.01);
}

// The numbers become 0 and the type becomes empty instead of keeping the defaults, which are 6 for
// Octaves and 1 for a scale. Only the image name survives.
TEST_F(MaterialFileTest, MissingFileLeavesEmptyValues)
{
    auto m = std::make_shared<clsMaterial>();
    m->setimagefilename(QStringLiteral("kept.bmp"));
    m->load(QStringLiteral("Nowhere\\Missing.tex"));
    EXPECT_EQ(m->texturepreset(), QStringLiteral("Nowhere\\Missing.tex"));
    EXPECT_EQ(m->edited(), 1);
    EXPECT_EQ(m->TextureType(), QString());
    EXPECT_EQ(m->imagefilename(), QStringLiteral("kept.bmp"));
    EXPECT_EQ(m->TexScale(1), 0);
    EXPECT_EQ(m->Octaves(), 0);
    EXPECT_EQ(m->Diffuse(), 0);
    EXPECT_EQ(m->PhongExp(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m->CMapValue(i), 0);
        EXPECT_EQ(m->CMapColor(i), 0);
    }
}

TEST_F(MaterialFileTest, ShortFileRepeatsItsLastLine)
{
    writeFile(QStringLiteral("Short.tex"), crlf({"200501", "Checker", "1, 2, 3", "4, 5, 6", " 8"}));
    const auto m = loaded(QStringLiteral("Short.tex"));
    EXPECT_EQ(m->TextureType(), QStringLiteral("Checker"));
    // The last line the file really has; every later field is read from this same line.
    EXPECT_EQ(m->Octaves(), 8);
    EXPECT_EQ(m->Omega(), 8);
    EXPECT_EQ(m->Turb(), 8);
    EXPECT_EQ(m->CMapValue(3), 8);
    // The default of this entry is 0xBFBFBF, so the missing parts were read as 0 and stored.
    EXPECT_EQ(m->CMapColor(3), 0) << "the line has no color parts";
    EXPECT_EQ(m->Metallic(), 8);
    // The repeated 8 is taken as a percentage here, but as a plain number for PhongExp below.
    EXPECT_EQ(m->Ambient(), 8 * 0.01);
    EXPECT_EQ(m->PhongExp(), 8);
}

TEST_F(MaterialFileTest, ColorPartsAreLimitedOnBothSides)
{
    clsMaterial m;
    m.settexturepreset(QStringLiteral("Colors.tex"));
    m.setCMapColor(0, 0x1FFFFFF);                        // not a color: written white
    m.setCMapColor(1, static_cast<int32_t>(0x8000000F)); // a system color reference: its low bytes
    m.save(false);
    // Splitting leaves an empty piece after the last line end. Taking 20 lines further down drops
    // it, and crlf() puts the line end back.
    const QStringList lines = QString::fromUtf8(readFile(QStringLiteral("Colors.tex"))).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[8], QStringLiteral(" 0,     1,  1,  1"));
    EXPECT_EQ(loaded(QStringLiteral("Colors.tex"))->CMapColor(0), 0xFFFFFF);
    EXPECT_EQ(loaded(QStringLiteral("Colors.tex"))->CMapColor(1), 0x0F);

    // A part whose scaled value does not fit 16 bits leaves the entry alone;
    // one merely above 255 is 255; a negative one is 0.
    QStringList file = lines.mid(0, 20);
    // 200 * 255 = 51000, more than the 32767 a signed 16-bit number can hold.
    file[8] = QStringLiteral(".1, 200, 0, 0");
    // 2 * 255 = 510 is cut to 255 and .5 becomes 0x80, which gives 0x0080FF.
    file[9] = QStringLiteral(".2, 2, .5, 0");
    file[10] = QStringLiteral(".3, -1, 1, 0");
    writeFile(QStringLiteral("Colors.tex"), crlf(file));
    const auto r = loaded(QStringLiteral("Colors.tex"));
    // The position is stored even though the color on the same line is refused.
    EXPECT_EQ(r->CMapValue(0), 0.1);
    EXPECT_EQ(r->CMapColor(0), 0x000000) << "the default entry 0 stays";
    EXPECT_EQ(r->CMapColor(1), 0x0080FF);
    EXPECT_EQ(r->CMapColor(2), 0x00FF00);
}

TEST_F(MaterialFileTest, ReaderIsTolerantOfLineEndsBlanksAndJunk)
{
    // The third line holds three cases: " 1 . 5 " reads as 1.5, "2 x" as 2 and " junk" as 0. The
    // fifth line and the 7.5 further down are halves meant for integer fields.
    const QStringList lines = {"200501", "Grit", " 1 . 5 ,2 x, junk", "1,1,1", " 6.5", "abc", "2.2", "1",
                               "0,0,0,0", ".25,0,0,0", ".5,0,0,0", ".75,0,0,0", "1,1,1,1", "7.5", "25", "70",
                               "0", "25", "75", "0"};
    // Joining puts no line end after the last line, so each pass also covers a file that stops
    // right after its last value.
    for (const char *end : {"\r\n", "\n", "\r"}) {
        writeFile(QStringLiteral("Loose.tex"), (lines.join(QLatin1String(end))).toUtf8());
        const auto m = loaded(QStringLiteral("Loose.tex"));
        EXPECT_EQ(m->TextureType(), QStringLiteral("Grit")) << end;
        EXPECT_EQ(m->Center(0), 1.5) << "blanks inside a number are skipped";
        EXPECT_EQ(m->Center(1), 2) << "the number ends where the text stops fitting";
        EXPECT_EQ(m->Center(2), 0) << "text without a number reads 0";
        // 6.5 goes down to 6 while the 7.5 of Metallic goes up to 8; rounding halves upward would
        // give 7 here.
        EXPECT_EQ(m->Octaves(), 6) << "integers round halves to even";
        EXPECT_EQ(m->Metallic(), 8);
        EXPECT_EQ(m->Omega(), 0);
        EXPECT_EQ(m->Transparency(), 0) << "the last line is read without a line end";
        EXPECT_EQ(m->PhongExp(), 75);
    }
}

TEST_F(MaterialFileTest, FilesWrittenOnWindowsReadRight)
{
    // A Windows-1252 line (the "é" of an image name) and UTF-8 text written here.
    writeFile(QStringLiteral("Win.tex"), "200501\r\nImage, C:\\Maps\\caf\xE9.bmp\r\n");
    // The byte E9 followed by a point is not valid UTF-8, so the text has to be read as
    // Windows-1252, where it is "é".
    EXPECT_EQ(loaded(QStringLiteral("Win.tex"))->imagefilename(), QStringLiteral("C:\\Maps\\café.bmp"));

    clsMaterial m;
    m.settexturepreset(QStringLiteral("Utf.tex"));
    m.setTextureType(QStringLiteral("Image"));
    m.setimagefilename(QStringLiteral("Größe.png"));
    m.save(false);
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows, and "e" is one.
    EXPECT_TRUE(readFile(QStringLiteral("Utf.tex")).contains("Image, Gr\xC3\xB6\xC3\x9F" "e.png\r\n"));
    EXPECT_EQ(loaded(QStringLiteral("Utf.tex"))->imagefilename(), QStringLiteral("Größe.png"));
}

TEST_F(MaterialFileTest, NumbersTooLargeForADoubleSurviveSavingAndLoading)
{
    // After type, center, scale and Octaves, the last three lines are Omega, Lambda and Turb.
    // 1e999 is beyond the range of a double.
    writeFile(QStringLiteral("Vast.tex"), "200501\r\nWood\r\n 0, 0, 0\r\n 1, 1, 1\r\n 6\r\n 1e999\r\n-1e999\r\n"
                                          " 1.7976931348623157e308\r\n");
    auto first = loaded(QStringLiteral("Vast.tex"));
    EXPECT_TRUE(std::isfinite(first->Omega()));
    EXPECT_GT(first->Omega(), 1e308) << "kept as large as a double allows";
    EXPECT_EQ(first->Lambda(), -first->Omega());
    first->settexturepreset(QStringLiteral("Again.tex"));
    first->save(false);
    auto second = loaded(QStringLiteral("Again.tex"));
    EXPECT_EQ(second->Omega(), first->Omega());
    EXPECT_EQ(second->Lambda(), first->Lambda());
    // With 15 digits the largest double would be written as 1.79769313486232E+308, which is above
    // the range and could not be read back. The limit therefore has to lie a little lower, at a
    // value that stays the same when saved and loaded.
    EXPECT_EQ(second->Turb(), first->Turb()) << "the largest double reads as the largest that saves";
    // The first file ends with the Turb line, so PhongExp was read from it as well; the saved file
    // has a line of its own for it.
    EXPECT_EQ(second->PhongExp(), first->PhongExp()) << "read from the last line again";
}

TEST_F(MaterialFileTest, ForeignTypeNamesSurviveSavingAndLoading)
{
    // Types only other programs write: the saved line 2 quotes them so its
    // first field is the whole name again.
    const struct {
        QByteArray file;
        const char *type;
        const char *line2;
    } cases[] = {{"Wood, old\r\n", "Wood, old", "\"Wood, old\""},
                 {"200501\r\n\"Marble, veined \"\r\n", "Marble, veined ", "\"Marble, veined \""},
                 {" Granite\r\n", " Granite", "\" Granite\""},
                 {"\"Onion\"\r\n", "\"Onion\"", "\"\"Onion\"\""},
                 {"Solid Checker\r\n", "Solid Checker", "Solid Checker"}};
    // Each name is loaded, saved under another name and loaded again. Quotes are added for a
    // comma, a blank at either end or quotation marks of its own, and marks inside are not
    // doubled. A blank in the middle needs none, as "Solid Checker" shows.
    for (const auto &c : cases) {
        writeFile(QStringLiteral("Foreign.tex"), c.file);
        auto first = loaded(QStringLiteral("Foreign.tex"));
        ASSERT_EQ(first->TextureType(), QLatin1String(c.type));
        first->settexturepreset(QStringLiteral("Saved.tex"));
        first->save(false);
        // value(1) gives an empty string if the file has no second line, so the comparison fails
        // instead of reading past the end of the list.
        EXPECT_EQ(QString::fromUtf8(readFile(QStringLiteral("Saved.tex"))).split(QStringLiteral("\r\n")).value(1),
                  QLatin1String(c.line2));
        EXPECT_EQ(loaded(QStringLiteral("Saved.tex"))->TextureType(), QLatin1String(c.type));
    }
}

TEST_F(MaterialFileTest, IntegerOutOfRangeLeavesTheFieldAlone)
{
    // 1E+12 stands for Octaves and -9E+99 for Metallic; neither fits a 32-bit integer.
    writeFile(QStringLiteral("Huge.tex"), crlf({"200501", "Bozo", "0,0,0", "1,1,1", "1E+12", ".6", "2.2", "1",
                                                "0,0,0,0", ".25,0,0,0", ".5,0,0,0", ".75,0,0,0", "1,1,1,1", "-9E+99",
                                                "25", "70", "0", "25", "75", "0"}));
    auto m = std::make_shared<clsMaterial>();
    // Differs from the default 6, so the check below can tell a field left alone from one that was
    // reset.
    m->setOctaves(4);
    m->setMetallic(1);
    m->load(QStringLiteral("Huge.tex"));
    EXPECT_EQ(m->Octaves(), 4);
    EXPECT_EQ(m->Metallic(), 1);
    EXPECT_EQ(m->Omega(), 0.6) << "the steps after a failing one still run";
}

TEST_F(MaterialFileTest, FailedWriteKeepsThePreviousFile)
{
    // A file size limit makes every write beyond it fail as a full disk does.
    clsMaterial m;
    m.settexturepreset(QStringLiteral("Keep.tex"));
    m.setTextureType(QStringLiteral("Marble"));
    m.save(false);
    const QByteArray before = readFile(QStringLiteral("Keep.tex"));
    ASSERT_FALSE(before.isEmpty());

    // Changes the contents, so a write that did reach the file would show in the comparison.
    m.setTextureType(QStringLiteral("Granite"));
    {
        // 64 bytes are fewer than a material needs, so the write fails partway. The limit lasts
        // only for this block.
        const testkit::FileSizeLimit full(64);
        m.save(false);
    }

    EXPECT_EQ(readFile(QStringLiteral("Keep.tex")), before);
    // Hidden files are listed too, so a leftover under a name starting with a dot would be found.
    EXPECT_EQ(QDir(library()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Keep.tex")})
        << "no temporary file is left behind";
}

TEST_F(MaterialFileTest, NamesThatLeaveTheLibraryTouchNothing)
{
    // A sibling of the library folder, which is where both names below would lead.
    const QString outside = QFileInfo(library()).absolutePath() + QStringLiteral("/Outside.tex");
    // A file left by an earlier run would make the checks fail for the wrong reason.
    QFile::remove(outside);
    clsMaterial m;
    m.settexturepreset(QStringLiteral("..\\Outside"));
    m.save(false);
    EXPECT_FALSE(QFileInfo::exists(outside));
    // The folder has to exist so that the file system could follow Sub/../.. out of the library.
    // Otherwise the save would fail for the missing folder and prove nothing about the name.
    QDir().mkpath(pathOf(QStringLiteral("Sub")));
    m.settexturepreset(QStringLiteral("Sub/../../Outside.tex"));
    m.save(false);
    EXPECT_FALSE(QFileInfo::exists(outside));
}

// Even with the prompt switched on no box may appear, as there is no file to replace. The record's
// name still gets its extension.
TEST_F(MaterialFileTest, SaveIntoAMissingFolderDoesNothing)
{
    clsMaterial m;
    m.settexturepreset(QStringLiteral("NoSuchFolder\\Oak"));
    m.save(true);
    EXPECT_EQ(m.texturepreset(), QStringLiteral("NoSuchFolder\\Oak.tex"));
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("NoSuchFolder"))));
}

TEST_F(MaterialFileTest, ReloadReadsTheFileAgain)
{
    clsMaterial m;
    m.settexturepreset(QStringLiteral("R.tex"));
    m.setTurb(4);
    m.save(false);
    // Never saved, so reloading has to bring back the 4 from the file.
    m.setTurb(9);
    m.reload();
    EXPECT_EQ(m.Turb(), 4);
    m.showPreview(1, 2); // accepted and ignored
}

// These are the values that NewRecordSavesAsTheDocumentedFile finds in the file, where Ambient
// 0.25 appears as 25.
TEST(Material, DefaultsAndIndexRanges)
{
    clsMaterial m;
    EXPECT_EQ(m.material_location(), 0);
    EXPECT_EQ(m.Ambient(), 0.25);
    EXPECT_EQ(m.Diffuse(), 0.7);
    EXPECT_EQ(m.PhongCoeff(), 0.25);
    EXPECT_EQ(m.PhongExp(), 75);
    EXPECT_EQ(m.TextureType(), QStringLiteral("Solid Color"));
    EXPECT_EQ(m.Octaves(), 6);
    EXPECT_EQ(m.Omega(), 0.6);
    EXPECT_EQ(m.Lambda(), 2.2);
    EXPECT_EQ(m.Turb(), 1.0);
    const int32_t ramp[] = {0x000000, 0x404040, 0x808080, 0xBFBFBF, 0xFFFFFF};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.CMapColor(i), ramp[i]);
        EXPECT_EQ(m.CMapValue(i), 0.25 * i);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.Center(i), 0);
        EXPECT_EQ(m.TexScale(i), 1);
    }

    // Color entries run from 0 to 4, center and scale from 0 to 2. The calls use the nearest
    // indexes outside, for getters and setters alike.
    const std::function<void()> bad[] = {
        [&] { m.CMapColor(5); },        [&] { m.Center(-1); },         [&] { m.TexScale(3); },
        [&] { m.setCMapValue(5, 1); },  [&] { m.setCenter(3, 1); },    [&] { m.setCMapColor(-1, 0); },
    };
    for (const auto &call : bad)
        EXPECT_TRUE(testkit::raises(call, 0x800A0009u));
}

// A pipe or a device named like a material is no material file: loading it
// and asking whether it exists never wait for a writer.
TEST_F(MaterialFileTest, OnlyARegularFileIsRead)
{
    const QString fifo = pathOf(QStringLiteral("fifo.tex"));
    // Opening a pipe for reading normally blocks until someone opens it for writing, which is the
    // wait this test must not see.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // Should an open block after all, a writer opens and closes the pipe
    // after a while, and again until the test is done, so that the test
    // fails instead of hanging.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> rescued = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        auto wait = std::chrono::milliseconds(5000);
        // The wait releases the mutex and returns false only when the time is up and done is still
        // unset. The first wait is 5 seconds, later ones 50 milliseconds, so that a second blocked
        // open is freed quickly.
        while (!finished.wait_for(lock, wait, [&] { return done; })) {
            rescued = true;
            wait = std::chrono::milliseconds(50);
            // With O_NONBLOCK this open fails at once when nobody is reading, so the watchdog
            // cannot get stuck itself. If a reader is waiting, opening and closing gives it an end
            // of file.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    clsMaterial m;
    m.load(QStringLiteral("fifo.tex"));
    const bool exists = MaterialFile::fileExists(fifo);
    {
        // Setting done under the mutex keeps the change from falling between the watchdog's check
        // and its wait, where the notification would be lost.
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    // The thread uses local variables by reference, so it has to end before they go out of scope.
    // After this, rescued can no longer change.
    watchdog.join();
    EXPECT_FALSE(rescued) << "the read waited for a writer";
    EXPECT_FALSE(exists);
    EXPECT_EQ(m.TextureType(), QString()) << "read as a file that cannot be opened";
    EXPECT_EQ(m.texturepreset(), QStringLiteral("fifo.tex"));
}

// Only the start of a file is read, as far as the lines of a material can
// reach with an image file name a path can have: a huge file costs no more
// than a small one.
TEST_F(MaterialFileTest, OnlyTheStartOfAHugeFileIsRead)
{
    clsMaterial written;
    written.setTextureType(QStringLiteral("Image"));
    // Three MiB on the second line alone, so the reading limit falls inside the name.
    written.setimagefilename(QString(3 * 1024 * 1024, QLatin1Char('x')));
    writeFile(QStringLiteral("Long.tex"), crlf(MaterialFile::lines(written)));

    const std::shared_ptr<clsMaterial> m = loaded(QStringLiteral("Long.tex"));
    EXPECT_EQ(m->TextureType(), QStringLiteral("Image"));
    // The name is cut short, not refused: the type and the start of the name still arrive.
    EXPECT_LT(m->imagefilename().size(), 1024 * 1024) << "a name no file can have is not read whole";
    EXPECT_TRUE(m->imagefilename().startsWith(QStringLiteral("xxxx")));
}
