// The demo's drawing reader: any file either opens or is refused with a
// reason, and a drawing that opens saves to a file that opens to the same
// drawing.
#include "FuzzSupport.h"

#include "document/DrawingFile.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = fuzz::writeFile(QStringLiteral("drawing.json"), data, size);
    QString error;
    const std::optional<demo::Drawing> first = demo::DrawingFile::load(input, &error);
    if (!first) {
        if (error.isEmpty())
            std::abort();  // a refusal always says why
        return 0;
    }
    const QString saved = fuzz::scratch() + QStringLiteral("/saved.json");
    if (!demo::DrawingFile::save(*first, saved, &error))
        std::abort();
    const std::optional<demo::Drawing> second = demo::DrawingFile::load(saved, &error);
    if (!second) {
        std::fprintf(stderr, "the saved drawing does not open: %s\n", qPrintable(error));
        std::abort();
    }
    if (!(*second == *first)) {
        std::fprintf(stderr, "the saved drawing opens to another drawing\n");
        std::abort();
    }
    return 0;
}
