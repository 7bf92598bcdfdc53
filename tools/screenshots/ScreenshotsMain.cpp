// Takes every registered screenshot into the folder named by the first
// argument: offscreen, Fusion, 96 dpi, and private settings folders so the
// pictures never depend on who takes them. A second argument, a list of file
// names joined by commas, keeps only those pictures (the screenshots target
// takes a few of them again at 200 %, with QT_SCALE_FACTOR=2).
#include "screenshots/Screenshots.h"

#include "frame/ComponentFolder.h"

#include <QApplication>
#include <QStringList>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <cstdio>
#include <utility>
#include <vector>

namespace screenshots {

namespace {

std::vector<std::pair<const char *, Shot>> &registry()
{
    static std::vector<std::pair<const char *, Shot>> shots;
    return shots;
}

// The pictures to keep; all when empty.
QStringList &kept()
{
    static QStringList names;
    return names;
}

} // namespace

Registration::Registration(const char *name, Shot shot) { registry().emplace_back(name, shot); }

void save(QWidget &widget, const QDir &folder, const QString &fileName)
{
    if (!kept().isEmpty() && !kept().contains(fileName))
        return;
    widget.ensurePolished();
    if (!widget.grab().save(folder.filePath(fileName)))
        std::fprintf(stderr, "could not write %s\n", qPrintable(folder.filePath(fileName)));
}

void saveShown(QWidget &widget, const QDir &folder, const QString &fileName)
{
    widget.show();
    QApplication::processEvents();
    save(widget, folder, fileName);
    widget.hide();
}

} // namespace screenshots

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [FILE,FILE...]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit());

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    vantorel::setComponentFolder(qEnvironmentVariable("VANTOREL_COMPONENT_DIR", QStringLiteral(VANTOREL_BUILT_COMPONENT_DIR)));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (argc > 2)
        screenshots::kept() = QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','), Qt::SkipEmptyParts);
    folder.mkpath(QStringLiteral("."));
    for (const auto &[name, shot] : screenshots::registry()) {
        std::printf("%s\n", name);
        shot(folder);
    }
    return 0;
}
