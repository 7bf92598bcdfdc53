#include "materials/MaterialSave.h"

#include <vantorel/clsMaterial.h>

#include "frame/dialogs/MessageBoxes.h"
#include "frame/strings/Strings.h"
#include "materials/LibraryEntryPath.h"
#include "materials/MaterialFile.h"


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
    result.file = libraryEntryPath(material.texturepreset());
    if (promptForOverwrite && MaterialFile::fileExists(result.file)
        && !userAgreesToOverwrite(material.texturepreset())) {
        result.outcome = SaveResult::Declined;
        return result;
    }
    if (!MaterialFile::writeFile(material, result.file, &result.reason))
        result.outcome = SaveResult::Failed;
    return result;
}

bool saveMaterialReporting(clsMaterial &material, QWidget *owner)
{
    const SaveResult saved = saveMaterial(material, true);
    if (saved.outcome == SaveResult::Failed) {
        tell({"SaveMaterialFailed", QMessageBox::Warning, strings().saveMaterialTitle,
              strings().fileExistsBefore + saved.file + QStringLiteral("'\n") + saved.reason},
             owner);
    }
    return saved.outcome == SaveResult::Written;
}

bool userAgreesToRemove(const QString &name, QWidget *owner)
{
    return askYesNo({"RemoveMaterialQuestion", QMessageBox::NoIcon, strings().removeMaterialTitle,
                     strings().removeMaterialQuestionBefore + name + strings().removeMaterialQuestionAfter},
                    owner);
}

} // namespace vantorel
