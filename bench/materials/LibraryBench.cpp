// A library of 10,000 materials in 100 folders, as a large office keeps one:
// how long the scan that fills the assignment dialog's tree takes, how long
// loading and saving material files take, and how long the assignment
// dialog takes to load.
#include <vantorel/MaterialsProperties.h>
#include <vantorel/SortedStringList.h>
#include <vantorel/clsMaterial.h>

#include "frame/ComponentFolder.h"
#include "materials/LibraryEntryPath.h"
#include "materials/MaterialLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vantorel;

namespace {

constexpr int Folders = 100;
constexpr int PerFolder = 100;

QString materialName(int folder, int index)
{
    // Names that do not arrive sorted: the folder listing order is the file
    // system's, and the list sorts as it goes.
    return QStringLiteral("Folder %1\\Material %2.tex").arg((folder * 37) % Folders, 3, 10, QLatin1Char('0')).arg((index * 53) % PerFolder);
}

// Writes the library once, into a component folder of its own.
class Library {
public:
    Library()
    {
        setComponentFolder(m_component.path());
        clsMaterial sample;
        sample.settexturepreset(QStringLiteral("Sample.tex"));
        sample.setTextureType(QStringLiteral("Marble"));
        QDir().mkpath(libraryEntryPath(QString()));
        sample.save(false);
        QFile file(libraryEntryPath(sample.texturepreset()));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        QFile::remove(file.fileName());
        for (int f = 0; f < Folders; ++f) {
            for (int i = 0; i < PerFolder; ++i) {
                const QString path = libraryEntryPath(materialName(f, i));
                if (i == 0)
                    QDir().mkpath(QFileInfo(path).absolutePath());
                QFile out(path);
                out.open(QIODevice::WriteOnly);
                out.write(bytes);
            }
        }
    }

private:
    QTemporaryDir m_component;
};

void ensureLibrary()
{
    static Library library;
}

void ScanLibrary(benchmark::State &state)
{
    ensureLibrary();
    int32_t count = 0;
    for (auto _ : state) {
        SortedStringList list;
        scanLibrary(QString(), list);
        count = list.Count();
    }
    state.counters["materials"] = count;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ScanLibrary)->Unit(benchmark::kMillisecond);

void LoadThousandMaterials(benchmark::State &state)
{
    ensureLibrary();
    QStringList names;
    for (int n = 0; n < 1000; ++n)
        names << materialName(n % Folders, (n / Folders) * 10 % PerFolder);
    for (auto _ : state) {
        for (const QString &name : names) {
            clsMaterial m;
            m.load(name);
            benchmark::DoNotOptimize(m.Turb());
        }
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(LoadThousandMaterials)->Unit(benchmark::kMillisecond);

void SaveMaterial(benchmark::State &state)
{
    ensureLibrary();
    clsMaterial m;
    m.settexturepreset(QStringLiteral("Folder 000\\Saved.tex"));
    m.setTextureType(QStringLiteral("Wood"));
    for (auto _ : state)
        m.save(false);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SaveMaterial)->Unit(benchmark::kMicrosecond);

// The sorted insertion alone, names arriving in scan order.
void SortTenThousandNames(benchmark::State &state)
{
    QStringList names;
    for (int f = 0; f < Folders; ++f)
        for (int i = 0; i < PerFolder; ++i)
            names << materialName(f, i);
    for (auto _ : state) {
        SortedStringList list;
        for (const QString &name : names)
            list.add(name);
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(SortTenThousandNames)->Unit(benchmark::kMillisecond);

// Loading the assignment dialog's form with its mapping page, as creating a
// MaterialsProperties after a DoUnload does, and writing a mapping into it.
void LoadAssignmentDialog(benchmark::State &state)
{
    ensureLibrary();
    for (auto _ : state) {
        MaterialsProperties properties;
        properties.setnormalType(MatUser);
        properties.setTexScale(0, 2);
        properties.setmaintainAR(true);
        benchmark::DoNotOptimize(properties.TexScale(1));
        properties.DoUnload();
    }
}
BENCHMARK(LoadAssignmentDialog)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
