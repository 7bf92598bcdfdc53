#include "materials/MaterialSave.h"

#include <vantorel/clsMaterial.h>

#include "frame/ComponentFolder.h"
#include "frame/dialogs/MessageBoxes.h"
#include "frame/strings/Strings.h"
#include "materials/LibraryEntryPath.h"
#include "materials/MaterialFile.h"

#include <QDir>

namespace vantorel {

namespace {

// The overwrite question; true when the user agrees.
bool userAgreesToOverwrite(const QString &name)
{
    return askYesNo({"SaveMaterialOverwrite", QMessageBox::NoIcon, strings().saveMaterialTitle,
                     strings().fileExistsBefore + name + strings().fileExistsAfter});
}

} // namespace

SaveResult saveMaterial(clsMaterial &material, bool promptForOverwrite)
{
    if (!material.texturepreset().endsWith(QStringLiteral(".tex"), Qt::CaseSensitive))
        material.settexturepreset(material.texturepreset() + QStringLiteral(".tex"));
    SaveResult result;
    // Asked about any library's file of that name (the shipped one too, which
    // the user's copy will hide); written into the user's library.
    if (promptForOverwrite && MaterialFile::fileExists(libraryEntryPath(material.texturepreset()))
        && !userAgreesToOverwrite(material.texturepreset())) {
        result.outcome = SaveResult::Declined;
        return result;
    }
    result.file = libraryPathForWriting(material.texturepreset());
    if (!MaterialFile::writeFile(material, result.file, &result.reason))
        result.outcome = SaveResult::Failed;
    return result;
}

SaveResult::Outcome saveMaterialReporting(clsMaterial &material, QWidget *owner)
{
    const SaveResult saved = saveMaterial(material, true);
    if (saved.outcome == SaveResult::Failed) {
        tell({"SaveMaterialFailed", QMessageBox::Warning, strings().saveMaterialTitle,
              strings().fileExistsBefore + saved.file + QStringLiteral("'\n") + saved.reason},
             owner);
    }
    return saved.outcome;
}

bool refusedAsShipped(const QString &name, QWidget *owner)
{
    if (!isShippedOnly(name))
        return false;
    tell({"ShippedMaterialCannotBeRemoved", QMessageBox::Information, uiString(Sid::DeleteMaterialFile),
          uiString(Sid::ShippedMaterialCannotBeRemoved).arg(name, QDir::toNativeSeparators(libraryFolder()))},
         owner);
    return true;
}

bool userAgreesToRemove(const QString &name, QWidget *owner)
{
    // The question speaks of the drawing, yet the library file goes too: the
    // line below it says so, as a file manager would before trashing it. A
    // material that comes with the component keeps its file, so nothing is
    // said of a trash then.
    const QString trashLine = isShippedOnly(name)
                                  ? QString()
                                  : uiString(Sid::RemoveGoesToTrash).arg(QDir::toNativeSeparators(libraryEntryPath(name)));
    return askYesNo({"RemoveMaterialQuestion", QMessageBox::Warning, strings().removeMaterialTitle,
                     strings().removeMaterialQuestionBefore + name + strings().removeMaterialQuestionAfter, trashLine},
                    owner, true);
}

} // namespace vantorel
