// Where the component finds what it reads: Cities.txt, the material library,
// the help files, the translation, the type library and the preview engine.
//
// The data folder (the "component folder") is, in this order:
// 1. the folder named by the environment variable VANTOREL_COMPONENT_DIR;
// 2. the folder of libvantorel.so itself, when it holds Cities.txt: a build
//    tree, or a copy of everything into one folder;
// 3. the installed data folder, DATADIR/vantorel, reached from the library's
//    folder (LIBDIR) by the relative path fixed when the build was
//    configured, so that an installation can be moved or staged anywhere.
// The preview engine lies in the data folder in the first two layouts and in
// LIBDIR/vantorel in an installation. Only an installation layers the user's
// own material library over the shipped one, which there is read-only.
#pragma once

#include <QString>
#include <QStringList>

namespace vantorel {

struct ComponentLayout {
    QString dataFolder;
    QString engineFolder;
    // The data came from the installed data folder (case 3 above).
    bool installed = false;
};

// The layout for a library file, the folder the environment names (empty
// when it names none) and the relative path from the library's folder to
// the installed data folder.
ComponentLayout locateComponent(const QString &namedFolder, const QString &libraryFile,
                                const QString &libraryToData);

// The data folder.
QString componentFolder();
// The folder that holds the preview engine.
QString engineFolder();
// The absolute path of the component library itself.
QString componentLibraryFile();
// The component folder, then the subfolder when not empty, then the file
// name when not empty, joined by the path separator.
QString componentPath(const QString &subfolder, const QString &fileName);

// The folders of the material library, the one written to first. An
// installed component has two: the user's own library,
// $XDG_DATA_HOME/vantorel/Textures, then the shipped one, which is read-only
// and which the user's files of the same name hide. Otherwise the one folder
// is the component folder's Textures.
QStringList libraryFolders();
// The first of them: where New, Save and Rename write, and what
// MaterialsProperties.LibraryPath gives. Nothing here creates it.
QString libraryFolder();

// Test programs and benchmarks link the component statically, so its own
// file is the program; they point the component folder at a folder of their
// choice, which takes effect at once. With a user library the folder is
// used as an installation's data folder, with the user's library below the
// XDG_DATA_HOME of that moment layered over its Textures. An empty folder
// goes back to the folders found as above.
enum class LibraryLayers { ComponentOnly, UserOverShipped };
void setComponentFolder(const QString &folder, LibraryLayers layers = LibraryLayers::ComponentOnly);

} // namespace vantorel
