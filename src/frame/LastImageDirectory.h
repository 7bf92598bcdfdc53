// The folder of the last image or material file the user chose in a file
// dialog of the component. One value per thread, shared by every dialog that
// browses for files, so each opens where the user last looked. Empty until a
// file is first chosen; kept while the library is loaded.
#pragma once

#include <QString>

namespace vantorel {

QString lastImageDirectory();
void setLastImageDirectory(const QString &folder);

// The patterns of the image files the engine reads, as a filter's second
// half (after the description, such as "Image Files").
inline constexpr const char *ImageFilePatterns =
    " (*.bmp,*.jpg,*.tif,*.tga,*.png)|*.bmp;*.jpg;*.tif;*.tga;*.png";

// The component's file dialogs as its dialogs browse: they start in
// lastImageDirectory (the current folder when there is none), show filter
// (first pair selected), add extension to a name typed without one, need
// an existing folder and leave the process's current folder alone. Returns
// the chosen full name and remembers its folder; empty when the user
// cancelled or the dialog failed.
enum class FileChoice { Open, Save };
QString chooseFileFromLastDirectory(FileChoice kind, const QString &title, const QString &filter,
                                    const QString &extension);

} // namespace vantorel
