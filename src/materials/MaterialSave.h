// Writing a material record to its file in the library, with the question
// before an existing file is replaced, and what came of it.
#pragma once

#include <QString>

class QWidget;

namespace vantorel {

class clsMaterial;

struct SaveResult {
    enum Outcome { Written, Declined, Failed };
    Outcome outcome = Written;
    QString file; // the native path written to (or meant to be)
    QString reason; // the system's reason, for Failed
};

// Adds ".tex" to the record's texturepreset when missing, then writes the
// record to its library file. With promptForOverwrite an existing file is
// replaced only after the user agrees ("File '...' Exists..."); a No writes
// nothing. A failed write leaves any previous file whole.
SaveResult saveMaterial(clsMaterial &material, bool promptForOverwrite);

// saveMaterial with the question, for the dialogs: a file that cannot be
// written is reported to the user with the system's reason, so nobody
// believes it saved.
SaveResult::Outcome saveMaterialReporting(clsMaterial &material, QWidget *owner);

// When the material name is shipped with the component only (the user's
// library has no file of that name), tells the user that it cannot be
// removed, and gives true; nothing may change then.
bool refusedAsShipped(const QString &name, QWidget *owner);

// Asks whether the material name may go; true when the user agrees. The
// question says which file goes to the trash, and No is its default.
bool userAgreesToRemove(const QString &name, QWidget *owner);

} // namespace vantorel
