// Localized UI strings: every text the user sees has a string ID and an
// English default (StringTable.h). A translation, VantorelStrings.qm in the
// component folder, replaces any of them; without it, or for an ID it lacks,
// the English default shows.
//
// How a form uses it:
//  - Build the controls with their English texts or with none at all, and
//    put each control's string ID in its dynamic property "tag"
//    (Controls::setTag(button, Sid::Cancel)); the form's own tag is its
//    caption's ID. IDs are spelled by name (enum Sid, made by the build from
//    the table), never as bare numbers.
//  - A label's tag must be a whole number. Buttons, group boxes and the
//    other controls use the leading number of the tag ("6001Help" is 6001),
//    and a tool tip that starts with a number is the ID of the tool tip.
//  - Menu actions hold their ID as their text; tool bar actions hold it as
//    their tool tip; a tab's ID is its tab data (QTabBar::setTabData) and its
//    tool tip may hold one too; a list view's column takes its ID from the
//    header item's data (Qt::UserRole of the horizontal header).
//  - translateForm(form) then fills every text from the translation, or
//    from the table's English default where the control has no text of its
//    own yet. It also gives every control the form's font, whose face and
//    size IDs 20 and 21 may translate; a control that needs a font of its
//    own (a bold title) declares how it differs with Controls::setFontStyle,
//    which translateForm applies to the translated font.
//  - Code never spells a text: it reads uiString(id), or the named texts of
//    strings() (list entries, message boxes, captions set at run time).
#pragma once

#include "frame/strings/Sid.h"
#include "frame/strings/StringTable.h"

#include <QString>

class QWidget;

namespace vantorel {

// The translation of id cut to maxLength - 1 characters, or fallback when
// there is no translation, id is below 1 or maxLength is below 1. Opens the
// translation on first use.
QString getString(int id, const QString &fallback, int maxLength = 256);
inline QString getString(Sid id, const QString &fallback, int maxLength = 256)
{
    return getString(static_cast<int>(id), fallback, maxLength);
}

// The text of id: its translation, or its English default from the table;
// "" for an ID the component does not have.
QString uiString(int id);
inline QString uiString(Sid id) { return uiString(static_cast<int>(id)); }

// The thread's 64 named texts, loaded on first use.
const StringTable &strings();

// Fills the named texts from the translation, each with its English default.
void loadStringTable();

// The language of the texts in use, as "de" (the language part of the
// translation's language); empty for the built-in English texts.
QString stringLanguage();

// Translates a loaded form and every control on it (see the top of this
// file). Opens the translation and fills the named texts on first use.
void translateForm(QWidget *form);

// Closes the translation and opens VantorelStrings.qm of the component folder
// again, then refills the named texts. For tests and tools that change the
// file; dialogs already loaded keep their texts.
void reopenStringLibrary();

} // namespace vantorel
