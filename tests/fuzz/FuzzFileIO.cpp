// FileIO's line reading, nextField over every line, and the number helpers:
// parseNumber and leadingNumber on every line and field, formatRounded and
// the classic number text on doubles from the input, which must read back.
#include "FuzzSupport.h"

#include "frame/CommaFields.h"
#include "frame/FileIO.h"
#include "frame/NumberText.h"

#include <vantorel/Object.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace vantorel;

namespace {

void readNumbers(const QString &text)
{
    static const NumberRules german{QStringLiteral(","), QStringLiteral("."), QStringLiteral("EUR")};
    const double a = parseNumber(text, 7);
    const double b = parseNumber(text, 7, german);
    if (!std::isfinite(a) || !std::isfinite(b))
        std::abort();  // the fallback stands in for what is no finite number
    leadingNumber(text);
}

void fields(const QString &line)
{
    int position = 1;
    int calls = 0;
    while (position <= line.size() + 1) {
        const int before = position;
        readNumbers(nextField(line, position));
        if (position <= before || ++calls > line.size() + 1)
            std::abort();  // every field moves the position on
    }
}

// What the component writes must read back: fifteen digits for the classic
// text, the rounded value for formatRounded.
void writeAndRead(double value, int places)
{
    if (std::isfinite(value)) {
        const double back = leadingNumber(classicNumberText(value));
        if (!(back == value || std::fabs(back - value) <= 1e-14 * std::fabs(value) || std::fabs(value) < 1e-307)) {
            std::fprintf(stderr, "%.17g written as '%s' reads %.17g\n", value, qPrintable(classicNumberText(value)), back);
            std::abort();
        }
    }
    try {
        const QString text = formatRounded(value, places);
        const double back = parseNumber(text, NAN);
        const double scale = std::pow(10.0, places);
        const double expected = std::nearbyint(value * scale) / scale;
        if (!(std::fabs(back - expected) <= 1e-14 * std::fabs(expected) + 1e-300)) {
            std::fprintf(stderr, "formatRounded(%.17g, %d) = '%s' reads %.17g\n", value, places, qPrintable(text), back);
            std::abort();
        }
    } catch (const AutomationError &) {
        // Overflow for magnitudes that do not fit, as documented.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Bytes bytes(data, size);
    writeAndRead(bytes.take<double>(), bytes.byte() % 16 - 2);

    const QString path = fuzz::writeFile(QStringLiteral("lines.txt"), data, size);
    FileIO file;
    file.openTextFile(path, FileIO::Read);
    size_t lines = 0;
    while (!file.atEndOfStream()) {
        const QString line = file.readLine();
        if (++lines > size + 1)
            std::abort();  // each line consumes at least one byte
        readNumbers(line);
        fields(line);
    }
    file.closeFile();
    return 0;
}
