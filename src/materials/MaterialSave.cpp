#include "materials/MaterialSave.h"

#include <vantorel/clsMaterial.h>

#include "frame/strings/Strings.h"
#include "materials/LibraryEntryPath.h"
#include "materials/MaterialFile.h"

#include <QApplication>
#include <QMessageBox>

namespace vantorel {

namespace {

// The overwrite question; true when the user agrees.
bool userAgreesToOverwrite(const QString &name)
{
    QWidget *owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, strings().saveMaterialTitle,
                    strings().fileExistsBefore + name + strings().fileExistsAfter, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setObjectName(QStringLiteral("SaveMaterialOverwrite"));
    return box.exec() == QMessageBox::Yes;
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
        QMessageBox box(QMessageBox::Warning, strings().saveMaterialTitle,
                        strings().fileExistsBefore + saved.file + QStringLiteral("'\n") + saved.reason,
                        QMessageBox::Ok, owner);
        box.setObjectName(QStringLiteral("SaveMaterialFailed"));
        box.exec();
    }
    return saved.outcome == SaveResult::Written;
}

} // namespace vantorel
