/*
 * Goes through a window's widgets one kind at a time and compares the room each text needs with
 * the room its control has. Sizes are read as they stand, so the window must have its final layout
 * before the call. A control can yield several entries, one for each tab or list entry that is cut
 * off.
 */
#include "testkit/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

namespace testkit {

namespace {

QString describe(const QWidget &control, const QString &text)
{
    return control.objectName() + QStringLiteral(": ") + text;
}

bool labelFits(const QLabel &label)
{
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return true;
    // A wrapped label is bound by its width, so the height its lines need at that width decides.
    if (label.wordWrap())
        return label.heightForWidth(label.width()) <= label.height();
    return label.sizeHint().width() <= label.width() && label.sizeHint().height() <= label.height() + 2;
}

bool buttonFits(const QAbstractButton &button)
{
    if (button.text().isEmpty())
        return true;
    if (qobject_cast<const QPushButton *>(&button)) {
        // The text alone, inside the button's frame: Qt's size hint asks
        // for a minimum width that plain buttons of the dialogs do not need.
        QStyleOptionButton option;
        option.initFrom(&button);
        const QRect inner = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        return button.fontMetrics().horizontalAdvance(button.text()) <= inner.width();
    }
    // For check and option boxes the size hint includes the indicator, so the whole width is
    // compared.
    return button.sizeHint().width() <= button.width();
}

} // namespace

QStringList cutOffTexts(QWidget &window)
{
    QStringList cut;
    // Visibility is judged relative to the window, so the window itself need not be on screen,
    // while controls on hidden pages are left out.
    const auto shown = [&window](const QWidget *w) { return w->isVisibleTo(&window); };
    for (QLabel *label : window.findChildren<QLabel *>())
        if (shown(label) && !labelFits(*label))
            cut << describe(*label, label->text());
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (shown(button) && !buttonFits(*button))
            cut << describe(*button, button->text());
    for (QTabBar *tabs : window.findChildren<QTabBar *>()) {
        if (!shown(tabs))
            continue;
        // A 50 pixel text needs a tab at least 62 wide. A tab also fails when it runs past the
        // bar: in a bar 200 wide its right edge may be at most 199.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) + 12 > tabs->tabRect(i).width()
                || tabs->tabRect(i).right() >= tabs->width())
                cut << describe(*tabs, tabs->tabText(i));
    }
    for (QComboBox *combo : window.findChildren<QComboBox *>()) {
        if (!shown(combo))
            continue;
        // The style gives the text field without the arrow, and every entry is measured, not just
        // the current one.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > field.width())
                cut << describe(*combo, combo->itemText(i));
    }
    // Group frames: a caption must fit within the frame's width.
    for (QWidget *frame : window.findChildren<QWidget *>()) {
        const QVariant caption = frame->property("Caption");
        if (!caption.isValid() || caption.toString().isEmpty() || !shown(frame))
            continue;
        // A frame without the property reads as 0 and is skipped like one without a border.
        if (frame->property("BorderStyle").toInt() < 1)
            continue;
        // A caption 100 pixels wide needs a frame of at least 120.
        if (frame->fontMetrics().horizontalAdvance(caption.toString()) + 20 > frame->width())
            cut << describe(*frame, caption.toString());
    }
    return cut;
}

} // namespace testkit
