// Writes the type library and what is made from it:
//
//     vantorel_typelib_writer --json Vantorelv52.json --c-header vantorel_types.h
//                             --python-stubs __init__.pyi --html api.html
//
// Any subset of the outputs may be asked for.
#include "Outputs.h"
#include "frame/automation/Registry.h"

#include <QFile>
#include <QJsonDocument>

#include <cstdio>
#include <cstring>

namespace {

bool write(const char *path, const QByteArray &data)
{
    QFile out(QString::fromLocal8Bit(path));
    // Opening with WriteOnly truncates an existing file. Comparing the count with the full size
    // makes a short write fail as well as the -1 returned on error.
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace vantorel;
    const QByteArray json = automation::typeLibraryJson();
    // The header, stubs and HTML are built from the same bytes that --json writes, so outputs of
    // one run agree.
    const QJsonObject library = QJsonDocument::fromJson(json).object();
    // argc counts the program name, so complete option and path pairs make it odd: one pair gives
    // 3, two give 5. An even count means an option lacks its path.
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s [--json F] [--c-header F] [--python-stubs F] [--html F]\n", argv[0]);
        return 2;
    }
    // Pairs are handled in order, so files written before an unknown option or a failed write stay
    // on disk.
    for (int i = 1; i + 1 < argc; i += 2) {
        const char *option = argv[i];
        QByteArray data;
        if (std::strcmp(option, "--json") == 0)
            data = json;
        else if (std::strcmp(option, "--c-header") == 0)
            data = typelib::cHeader(library).toUtf8();
        else if (std::strcmp(option, "--python-stubs") == 0)
            data = typelib::pythonStubs(library).toUtf8();
        else if (std::strcmp(option, "--html") == 0)
            data = typelib::htmlReference(library).toUtf8();
        else {
            std::fprintf(stderr, "unknown option %s\n", option);
            return 2;
        }
        if (!write(argv[i + 1], data))
            return 1;
    }
    return 0;
}
