/*
 * Checks a line edit's text each time it changes and marks the box while that text would not be
 * used. The tool tip the box had is kept in a dynamic property, which also serves as the flag that
 * the box is marked.
 */
#include "frame/dialogs/NumberBoxes.h"

#include "frame/NumberText.h"
#include "frame/strings/Strings.h"

#include <QLineEdit>
#include <QVariant>

namespace vantorel {

namespace {

// The tool tip a box had before it was marked, given back when the mark goes.
const char *const PlainToolTip = "vantorelPlainToolTip";

void mark(QLineEdit &box, const QString &why)
{
    // Saved on the first mark only: when one error follows another, the current tool tip is
    // already a warning and must not become the plain one.
    if (!box.property(PlainToolTip).isValid())
        box.setProperty(PlainToolTip, box.toolTip());
    box.setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid red; }"));
    box.setToolTip(why);
}

void unmark(QLineEdit &box)
{
    const QVariant plain = box.property(PlainToolTip);
    if (!plain.isValid())
        return;
    box.setStyleSheet(QString());
    box.setToolTip(plain.toString());
    // Setting an invalid QVariant removes the dynamic property, so the next unmark returns early
    // and the next mark saves the tool tip afresh.
    box.setProperty(PlainToolTip, QVariant());
}

void check(QLineEdit &box, double fallback, std::optional<int> places)
{
    const QString text = box.text().trimmed();
    // An empty box is the fallback by design, not a mistake.
    if (text.isEmpty())
        return unmark(box);
    const QString used = classicNumberText(fallback).trimmed();
    const std::optional<double> value = readNumber(text, NumberRules::ofProcess());
    if (!value)
        return mark(box, uiString(Sid::NotANumber).arg(used));
    if (places && !fitsRounded(*value, *places))
        return mark(box, uiString(Sid::NumberTooLarge).arg(used));
    unmark(box);
}

} // namespace

void watchNumberBox(QLineEdit &box, double fallback, std::optional<int> places)
{
    QObject::connect(&box, &QLineEdit::textChanged, &box,
                     [&box, fallback, places] { check(box, fallback, places); });
    // textChanged reports later edits only, so the text already in the box is checked here.
    check(box, fallback, places);
}

double numberOrFallback(const QLineEdit &box, double fallback, int places)
{
    const double value = parseNumber(box.text(), fallback);
    return fitsRounded(value, places) ? value : fallback;
}

} // namespace vantorel
