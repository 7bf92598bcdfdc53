// A library of 10,000 materials in 100 folders, as a large office keeps one:
// how long the scan that fills the assignment dialog's tree takes (against
// the plain walk of the same folders), filling the tree itself, how long
// loading and saving material files take, and how long the assignment
// dialog takes to load.
#include <vantorel/MaterialsProperties.h>
#include <vantorel/SortedStringList.h>
#include <vantorel/clsMaterial.h>

#include "common/LargeLibrary.h"
#include "frame/Application.h"
#include "materials/FolderListing.h"
#include "materials/MaterialFile.h"
#include "materials/MaterialLibrary.h"
#include "assignment/MaterialTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

using namespace vantorel;

namespace {

using bench::Folders;
using bench::PerFolder;
using bench::materialName;

void ensureLibrary(int folders = Folders) { bench::LargeLibrary::ofSize(folders); }

// What the tree benchmarks run on: the library, the application the tree's
// widgets need, and the drawing's 200 materials.
void ensureDrawing(int folders)
{
    ensureLibrary(folders);
    vantorel::Application::ensure(QStringLiteral("bench"));
    bench::LargeLibrary::loadDrawingMaterials(folders);
}

// The benchmarks of a size take the number of folders of 100 materials.
void bySize(benchmark::internal::Benchmark *b) { b->Arg(Folders)->Arg(bench::LargeFolders)->Unit(benchmark::kMillisecond); }

// Scans the whole library as getLibraryMaterials does; firstTime forgets
// every folder's listing before each scan.
void scan(benchmark::State &state, bool firstTime)
{
    ensureLibrary(static_cast<int>(state.range(0)));
    int32_t count = 0;
    for (auto _ : state) {
        if (firstTime) {
            state.PauseTiming();
            forgetFolderListings();
            state.ResumeTiming();
        }
        SortedStringList list;
        scanLibrary(QString(), list);
        count = list.Count();
    }
    state.counters["materials"] = count;
    state.SetItemsProcessed(state.iterations() * count);
}

// The scan of an unchanged library, as every fill of the tree does: each
// folder is one stat away from being known unchanged, and the sorted names
// are kept.
void ScanLibrary(benchmark::State &state) { scan(state, false); }
BENCHMARK(ScanLibrary)->Apply(bySize);

// The first scan of a library: every folder listed and every name sorted.
void ScanLibraryFirstTime(benchmark::State &state) { scan(state, true); }
BENCHMARK(ScanLibraryFirstTime)->Apply(bySize);

// What the scan costs beyond walking the folders: the same walk as `find
// LIBRARY -name '*.tex'`, unsorted, in the same run.
void FindTexFiles(benchmark::State &state)
{
    const QString folder = bench::LargeLibrary::ofSize(static_cast<int>(state.range(0))).folder();
    int count = 0;
    for (auto _ : state) {
        count = 0;
        QDirIterator it(folder, {QStringLiteral("*.tex")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++count;
        }
    }
    state.counters["materials"] = count;
}
BENCHMARK(FindTexFiles)->Apply(bySize);

// The assignment dialog's tree under "All": the scan, the 200 drawing
// materials and the 10,100 (100,200) nodes made and handed to the view.
void FillTree(benchmark::State &state)
{
    ensureDrawing(static_cast<int>(state.range(0)));
    QTreeWidget tree;
    for (auto _ : state) {
        MaterialTree filler(tree);
        filler.fill(filler.entries(true, true));
    }
    state.counters["top-level nodes"] = tree.topLevelItemCount();
}
BENCHMARK(FillTree)->Apply(bySize);

// Filling it again from an unchanged library, as each run of the dialog
// does: the scan finds nothing changed, then only the view is reset.
void RefillUnchangedTree(benchmark::State &state)
{
    ensureDrawing(static_cast<int>(state.range(0)));
    QTreeWidget tree;
    MaterialTree filler(tree);
    filler.fill(filler.entries(true, true));
    for (auto _ : state)
        filler.fill(filler.entries(true, true));
}
BENCHMARK(RefillUnchangedTree)->Apply(bySize);

// The same tree narrowed by a search that 100 (1,000) materials match.
void FillTreeSearched(benchmark::State &state)
{
    ensureDrawing(static_cast<int>(state.range(0)));
    QTreeWidget tree;
    for (auto _ : state) {
        MaterialTree filler(tree);
        filler.fill(filler.entries(true, true), QStringLiteral("material 17."));
    }
}
BENCHMARK(FillTreeSearched)->Apply(bySize);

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

// A 100 MB material file of short lines (a hostile or broken file), kept
// apart from the library the scans read: a load reads only the start a
// material needs, so it costs what a small file does.
void LoadHugeMaterialFile(benchmark::State &state)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Huge.tex"));
    QFile file(path);
    if (file.size() < 100'000'000 && file.open(QIODevice::WriteOnly)) {
        const QByteArray block = QByteArray(" 1\r\n").repeated(1 << 20);
        while (file.size() < 100'000'000)
            file.write(block);
        file.close();
    }
    for (auto _ : state) {
        clsMaterial m;
        MaterialFile::readFile(m, path);
        benchmark::DoNotOptimize(m.Turb());
    }
}
BENCHMARK(LoadHugeMaterialFile)->Unit(benchmark::kMicrosecond);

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
