// Writes the small hostile image files of the fuzz corpus
// (tests/fuzz/corpus/image):
//     vantorel_engine_hostile_images tests/fuzz/corpus/image
#include "HostileImages.h"

#include <cstdio>
#include <string>

using namespace vantorel::engine;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // A PNG cut after its header and the start of its data: enough to be
    // refused, or to break off.
    const auto cut = [](hostile::Bytes b, size_t size) {
        b.resize(std::min(b.size(), size));
        return b;
    };
    const struct {
        const char *name;
        hostile::Bytes bytes;
    } files[] = {
        {"scans-8192x8000.jpg", hostile::manyScanJpeg(8192, 8000, 3, 190)},
        {"cmyk-scans-8192x8000.jpg", hostile::manyScanJpeg(8192, 8000, 4, 253)},
        {"scans-4096.jpg", hostile::manyScanJpeg(4096, 4096, 3, 379)},
        {"scans-48x40.jpg", hostile::manyScanJpeg(48, 40, 3, 12)},
        {"deep-8192-cut.png", cut(hostile::flatPng(8192, 8192, 16, 6, false), 2048)},
        {"deep-interlaced-8192x64.png", hostile::flatPng(8192, 64, 16, 6, true)},
        {"gray-interlaced-37x21.png", hostile::flatPng(37, 21, 8, 0, true)},
    };
    for (const auto &f : files) {
        const std::string path = folder + "/" + f.name;
        if (!hostile::writeFile(path, f.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", path.c_str(), f.bytes.size());
    }
    return 0;
}
