// The image decoders alone, faster than through a whole preview: the input
// is the file. A picture must be of a kept size and hold its pixels; no
// picture must come with a reason.
#include "FuzzSupport.h"

#include "ImageFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace vantorel::engine;
    const std::string file = fuzz::writeFile(QStringLiteral("image"), data, size).toStdString();
    const ImageLoad load = readImageFile(file);
    if (!load.image)
        return load.problem == ImageProblem::None ? (std::abort(), 0) : 0;
    const ImageData &image = *load.image;
    if (load.problem != ImageProblem::None || image.width < 1 || image.height < 1 || image.width > kMaxKeptSide ||
        image.height > kMaxKeptSide || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        std::abort();
    return 0;
}
