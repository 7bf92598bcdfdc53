// Localized UI strings. (Placeholder until the string table lands: every
// text is its default and forms are left as they are.)
#pragma once

#include <QString>

class QWidget;

namespace vantorel {

// The translation of id, or fallback.
QString getString(int id, const QString &fallback, int maxLength = 256);
// Translates a form and every control on it from the string table.
void translateForm(QWidget *form);

} // namespace vantorel
