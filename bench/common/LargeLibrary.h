// A material library of 10,000 materials in 100 folders, as a large office
// keeps one, and a drawing that has loaded 200 of them: what the benchmarks
// of the library scan, the assignment dialog's tree and the dialog itself
// run on. Written once per process into a component folder of its own.
#pragma once

#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include "frame/ComponentFolder.h"
#include "materials/ApplicationGlobal.h"
#include "materials/LibraryEntryPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace bench {

constexpr int Folders = 100;
constexpr int PerFolder = 100;
constexpr int DrawingMaterials = 200;

inline QString materialName(int folder, int index)
{
    // Names that do not arrive sorted: the folder listing order is the file
    // system's, and the list sorts as it goes.
    return QStringLiteral("Folder %1\\Material %2.tex")
        .arg((folder * 37) % Folders, 3, 10, QLatin1Char('0'))
        .arg((index * 53) % PerFolder);
}

class LargeLibrary {
public:
    // The library, and the engine copied from engineFolder when given, so
    // that previews are drawn as they are for a user.
    static const LargeLibrary &instance(const QString &engineFolder = QString())
    {
        static const LargeLibrary library(engineFolder);
        vantorel::setComponentFolder(library.m_component.path());
        return library;
    }

    // Fills the thread's list of the drawing's materials with 200 of the
    // library's, one in every 50, each with a handle of its own.
    static void loadDrawingMaterials()
    {
        const std::shared_ptr<vantorel::clsMaterialList> list = vantorel::ApplicationGlobal::materialList();
        list->clear();
        for (int n = 0; n < DrawingMaterials; ++n) {
            const std::shared_ptr<vantorel::clsMaterial> material = list->create();
            material->load(materialName(n / 2, (n % 2) * 50));
            material->sethandle(QStringLiteral("H%1").arg(n + 1));
        }
    }

    QString folder() const { return vantorel::libraryEntryPath(QString()); }

private:
    explicit LargeLibrary(const QString &engineFolder)
    {
        vantorel::setComponentFolder(m_component.path());
        if (!engineFolder.isEmpty())
            QFile::copy(engineFolder + QStringLiteral("/libvantorel_engine.so"),
                        m_component.path() + QStringLiteral("/libvantorel_engine.so"));
        vantorel::clsMaterial sample;
        sample.settexturepreset(QStringLiteral("Sample.tex"));
        sample.setTextureType(QStringLiteral("Marble"));
        QDir().mkpath(vantorel::libraryEntryPath(QString()));
        sample.save(false);
        QFile file(vantorel::libraryEntryPath(sample.texturepreset()));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        QFile::remove(file.fileName());
        for (int f = 0; f < Folders; ++f) {
            for (int i = 0; i < PerFolder; ++i) {
                const QString path = vantorel::libraryEntryPath(materialName(f, i));
                if (i == 0)
                    QDir().mkpath(QFileInfo(path).absolutePath());
                QFile out(path);
                out.open(QIODevice::WriteOnly);
                out.write(bytes);
            }
        }
    }

    QTemporaryDir m_component;
};

} // namespace bench
