#include "materials/MaterialFile.h"

#include "frame/Arithmetic.h"
#include "frame/CommaFields.h"
#include "frame/FileIO.h"
#include "frame/NumberText.h"

#include <vantorel/clsMaterial.h>

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vantorel::MaterialFile {

namespace {

const QString ImageType = QStringLiteral("Image");

// The lines of the older layout, one more than the current one has, and
// room for them with an image file name as long as a path can be.
constexpr qsizetype OlderLayoutLines = 21;
constexpr qint64 MaxFileBytes = 64 * 1024;

// Numbers in a material file are read as the classic tolerant parser reads
// them: blanks anywhere are skipped, the leading number is taken, text
// without a number is 0. A number too large for a double ("1e999") is kept
// as the largest one that survives saving, so what a file loads saves and
// loads again to the same value instead of turning into "Infinity" and 0.
double number(const QString &field)
{
    QString compact = field;
    compact.remove(QLatin1Char(' '));
    compact.remove(QLatin1Char('\t'));
    return std::clamp(leadingNumber(compact), -LargestClassicNumber, LargestClassicNumber);
}

QString numberList(std::initializer_list<double> values)
{
    QStringList texts;
    for (double v : values)
        texts << classicNumberText(v);
    return texts.join(QStringLiteral(", "));
}

// One color part as written: the byte as a fraction of 255. Values beyond
// 24 bits are not colors (a system color reference) and are written white;
// negative values give their low bytes.
double colorPart(int32_t color, int shift)
{
    if (color > 0xFFFFFF)
        return 1.0;
    return static_cast<double>((static_cast<uint32_t>(color) >> shift) & 0xFFu) / 255.0;
}

// The texture type as line 2 carries it. The reader takes the line's first
// field, which loses a comma and what follows, surrounding blanks and a pair
// of enclosing quotes; a type with any of these (only files of other
// programs have them) is written in quotes, which the field reader removes
// again. The fifteen names the component writes need none.
QString typeText(const QString &type)
{
    const bool enclosed = type.size() >= 2 && type.startsWith(QLatin1Char('"')) && type.endsWith(QLatin1Char('"'));
    if (!type.contains(QLatin1Char(',')) && type.trimmed() == type && !enclosed)
        return type;
    return QLatin1Char('"') + type + QLatin1Char('"');
}

// The reader's view of the lines: past the end the last line read stays.
class LineSource {
public:
    explicit LineSource(const QStringList &lines) : m_lines(lines) {}
    const QString &next()
    {
        if (m_position < m_lines.size())
            m_current = m_lines[m_position++];
        return m_current;
    }

private:
    const QStringList &m_lines;
    qsizetype m_position = 0;
    QString m_current;
};

// The fields of one comma-separated line, taken in turn.
class Fields {
public:
    explicit Fields(const QString &line) : m_line(line) {}
    QString nextText() { return nextField(m_line, m_position); }
    double nextNumber() { return number(nextText()); }

private:
    QString m_line;
    int m_position = 1;
};

// Runs one reading step; a step that fails is skipped.
void step(const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &) {
    }
}

void readVector(LineSource &source, clsMaterial &m, void (clsMaterial::*set)(int32_t, double))
{
    Fields fields(source.next());
    for (int32_t i = 0; i < 3; ++i) {
        const double v = fields.nextNumber();
        step([&] { (m.*set)(i, v); });
    }
}

void readColorMapEntry(LineSource &source, clsMaterial &m, int32_t i)
{
    Fields fields(source.next());
    const double position = fields.nextNumber();
    step([&] { m.setCMapValue(i, position); });
    int32_t color = 0;
    for (int shift : {0, 8, 16}) {
        const double scaled = roundHalfEven(fields.nextNumber() * 255.0);
        // A part too large for the 16-bit value the format was made for
        // leaves the entry as it was.
        if (!(scaled >= -32768.0 && scaled <= 32767.0))
            return;
        const int32_t part = std::clamp(static_cast<int32_t>(scaled), 0, 255);
        color |= part << shift;
    }
    m.setCMapColor(i, color);
}

void readNumber(LineSource &source, const std::function<void(double)> &store)
{
    const double v = number(source.next());
    step([&] { store(v); });
}

void readInteger(LineSource &source, const std::function<void(int32_t)> &store)
{
    const double v = number(source.next());
    step([&] { store(roundToInt32(v)); });
}

// Lines 5 to 20 of the current layout, which the older layout carries one
// line further down.
void readBody(LineSource &source, clsMaterial &m)
{
    readInteger(source, [&](int32_t v) { m.setOctaves(v); });
    readNumber(source, [&](double v) { m.setOmega(v); });
    readNumber(source, [&](double v) { m.setLambda(v); });
    readNumber(source, [&](double v) { m.setTurb(v); });
    for (int32_t i = 0; i < 5; ++i)
        readColorMapEntry(source, m, i);
    readInteger(source, [&](int32_t v) { m.setMetallic(v); });
    // Shares are stored as percentages and read back by multiplying, so a
    // share of 0.7 reads back as 70 * 0.01.
    readNumber(source, [&](double v) { m.setAmbient(v * 0.01); });
    readNumber(source, [&](double v) { m.setDiffuse(v * 0.01); });
    readNumber(source, [&](double v) { m.setReflected(v * 0.01); });
    readNumber(source, [&](double v) { m.setPhongCoeff(v * 0.01); });
    readNumber(source, [&](double v) { m.setPhongExp(v); });
    readNumber(source, [&](double v) { m.setTransparency(v * 0.01); });
}

} // namespace

QStringList lines(const clsMaterial &m)
{
    QStringList out;
    out << QString::number(CurrentVersion);
    out << (m.TextureType() == ImageType ? ImageType + QStringLiteral(", ") + m.imagefilename() : typeText(m.TextureType()));
    out << numberList({m.Center(0), m.Center(1), m.Center(2)});
    out << numberList({m.TexScale(0), m.TexScale(1), m.TexScale(2)});
    out << classicNumberText(m.Octaves());
    out << classicNumberText(m.Omega());
    out << classicNumberText(m.Lambda());
    out << classicNumberText(m.Turb());
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t c = m.CMapColor(i);
        out << classicNumberText(m.CMapValue(i)) + QStringLiteral(",    ")
                   + numberList({colorPart(c, 0), colorPart(c, 8), colorPart(c, 16)});
    }
    out << classicNumberText(m.Metallic());
    out << classicNumberText(m.Ambient() * 100);
    out << classicNumberText(m.Diffuse() * 100);
    out << classicNumberText(m.Reflected() * 100);
    out << classicNumberText(m.PhongCoeff() * 100);
    out << classicNumberText(m.PhongExp());
    out << classicNumberText(m.Transparency() * 100);
    return out;
}

void read(clsMaterial &m, const QStringList &fileLines)
{
    LineSource source(fileLines);
    const QString first = source.next();
    bool current = false;
    step([&] { current = roundToInt32(parseNumber(first, 0)) == CurrentVersion; });
    if (current) {
        const QString line = source.next();
        int position = 1;
        const QString type = nextField(line, position);
        m.setTextureType(type);
        // The image file is the rest of the line: commas inside a file name
        // stay part of it.
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        m.setimagefilename(type == ImageType && comma >= 0 ? line.mid(comma + 1).trimmed() : QString());
    } else {
        m.setTextureType(first);
    }
    readVector(source, m, &clsMaterial::setCenter);
    readVector(source, m, &clsMaterial::setTexScale);
    if (!current) {
        source.next();
        source.next();
    }
    readBody(source, m);
}

void readFile(clsMaterial &material, const QString &path)
{
    QStringList fileLines;
    FileIO file;
    if (!path.isEmpty())
        file.openTextFile(path, FileIO::Read);
    // The older layout, one line longer, is the most any material needs;
    // what follows is never read, however large the file.
    file.limitReading(MaxFileBytes);
    while (fileLines.size() < OlderLayoutLines && !file.atEndOfStream())
        fileLines << file.readLine();
    file.closeFile();
    read(material, fileLines);
}

bool writeFile(const clsMaterial &material, const QString &path, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("The name leads outside the material library."));
    QByteArray bytes;
    for (const QString &line : lines(material))
        bytes += line.toUtf8() + "\r\n";
    // Unbuffered, in one write, so that a short write (a full disk) is seen
    // here: a buffered QSaveFile commits a cut file when its final flush
    // writes only part of the data.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool fileExists(const QString &path)
{
    // Opened as the reader opens it: a pipe with the name does not block.
    FileIO file;
    file.openTextFile(path, FileIO::Read);
    return file.fileNumber() >= 0;
}

} // namespace MaterialFile
