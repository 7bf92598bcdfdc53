// A material library of 10,000 materials in 100 folders, as a large office
// keeps one (or 100,000 in 1,000 folders, as a shared one of many offices
// grows), and a drawing that has loaded 200 of them: what the benchmarks of
// the library scan, the assignment dialog's tree and the dialog itself run
// on. Each size is written once per process into a temporary component
// folder of its own, never into the build's.
#pragma once

#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include "frame/ComponentFolder.h"
#include "materials/ApplicationGlobal.h"
#include "materials/LibraryEntryPath.h"
#include "materials/MaterialFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <memory>
#include <thread>

namespace bench {

constexpr int Folders = 100;       // the library of 10,000
constexpr int LargeFolders = 1000; // the library of 100,000
constexpr int PerFolder = 100;
constexpr int DrawingMaterials = 200;

inline QString materialName(int folder, int index, int folders = Folders)
{
    // Names that do not arrive sorted: the folder listing order is the file
    // system's, and the list sorts as it goes.
    return QStringLiteral("Folder %1\\Material %2.tex")
        .arg((folder * 37) % folders, folders > 100 ? 4 : 3, 10, QLatin1Char('0'))
        .arg((index * 53) % PerFolder);
}

class LargeLibrary {
public:
    // The library, and the engine copied from engineFolder when given, so
    // that previews are drawn as they are for a user.
    static const LargeLibrary &instance(const QString &engineFolder = QString()) { return ofSize(Folders, engineFolder); }
    // The library of folders x 100 materials. A thread's library folder
    // stays where it was first found, so the component folder keeps one:
    // its Textures is a link to the library of the size asked for.
    static const LargeLibrary &ofSize(int folders, const QString &engineFolder = QString())
    {
        static QTemporaryDir component;
        static int linked = 0;
        static std::map<int, std::unique_ptr<LargeLibrary>> libraries;
        vantorel::setComponentFolder(component.path());
        if (!engineFolder.isEmpty() && !QFileInfo::exists(component.filePath(QStringLiteral("libvantorel_engine.so"))))
            QFile::copy(engineFolder + QStringLiteral("/libvantorel_engine.so"),
                        component.filePath(QStringLiteral("libvantorel_engine.so")));
        std::unique_ptr<LargeLibrary> &library = libraries[folders];
        if (!library)
            library.reset(new LargeLibrary(folders));
        if (linked != folders) {
            const QString textures = component.filePath(QStringLiteral("Textures"));
            QFile::remove(textures);
            QFile::link(library->m_files.path(), textures);
            linked = folders;
        }
        return *library;
    }

    // Fills the thread's list of the drawing's materials with 200 of the
    // library's, one in every 50, each with a handle of its own.
    static void loadDrawingMaterials(int folders = Folders)
    {
        const std::shared_ptr<vantorel::clsMaterialList> list = vantorel::ApplicationGlobal::materialList();
        list->clear();
        for (int n = 0; n < DrawingMaterials; ++n) {
            const std::shared_ptr<vantorel::clsMaterial> material = list->create();
            material->load(materialName(n / 2, (n % 2) * 50, folders));
            material->sethandle(QStringLiteral("H%1").arg(n + 1));
        }
    }

    QString folder() const { return m_files.path(); }

private:
    explicit LargeLibrary(int folders)
    {
        vantorel::clsMaterial sample;
        sample.setTextureType(QStringLiteral("Marble"));
        const QByteArray bytes = vantorel::MaterialFile::lines(sample).join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
        for (int f = 0; f < folders; ++f) {
            for (int i = 0; i < PerFolder; ++i) {
                QString name = materialName(f, i, folders);
                const QString path = m_files.filePath(name.replace(QLatin1Char('\\'), QLatin1Char('/')));
                if (i == 0)
                    QDir().mkpath(QFileInfo(path).absolutePath());
                QFile out(path);
                out.open(QIODevice::WriteOnly);
                out.write(bytes);
            }
        }
        // A library exists well before a dialog opens. A folder changed
        // within the last moments is listed again by every scan, since a
        // change in the same tick of the clock would not show in its times.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    }

    QTemporaryDir m_files;
};

} // namespace bench
