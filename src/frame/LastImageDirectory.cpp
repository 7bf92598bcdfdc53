/*
 * Remembers, per thread, the folder of the last accepted file dialog and starts the next one
 * there; opening and saving share it.
 */
#include "frame/LastImageDirectory.h"

#include "frame/ComDlg.h"

namespace vantorel {

namespace {

QString &value()
{
    static thread_local QString folder;
    return folder;
}

} // namespace

QString lastImageDirectory() { return value(); }
void setLastImageDirectory(const QString &folder) { value() = folder; }

QString chooseFileFromLastDirectory(FileChoice kind, const QString &title, const QString &filter,
                                    const QString &extension)
{
    ComDlg dialog;
    const QString folder = lastImageDirectory();
    // Until a folder has been stored the dialog starts in the current directory.
    dialog.setDirectory(folder.isEmpty() ? QStringLiteral(".") : folder);
    dialog.setExtension(extension);
    dialog.setDialogTitle(title);
    dialog.setFilter(filter);
    dialog.setFilterIndex(1);
    dialog.setExistFlags(ComDlg::PathMustExist);
    dialog.setRestoreCurDir(true);
    const bool chosen = kind == FileChoice::Open ? dialog.ShowOpen() : dialog.ShowSave();
    // Cancelling, or an empty file name, returns before the remembered folder is changed.
    if (!chosen || dialog.Filename().isEmpty())
        return QString();
    setLastImageDirectory(dialog.Directory());
    return dialog.Filename();
}

} // namespace vantorel
