// translateForm: a form and its controls take their texts and their font
// from the translation. Each step works on its own: a tag that is no number,
// a control without a caption or a font that cannot be read only skips that
// step.
#include "frame/strings/Strings.h"

#include "frame/Arithmetic.h"
#include "frame/NumberText.h"
#include "frame/dialogs/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QSet>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

#include <cmath>
#include <limits>
#include <optional>

namespace vantorel {

namespace {

constexpr int Length = 256;

// A number as a 16-bit string ID, rounded half to even; none when it does not
// fit, as the conversion to a 16-bit integer would overflow.
std::optional<int> toId(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

// The ID a tag holds when the whole tag is a number ("6001", " 6001 ");
// none for an empty tag or one with anything else in it ("6001Help").
std::optional<int> wholeNumberId(const QVariant &tag)
{
    if (!tag.isValid() || tag.isNull())
        return std::nullopt;
    if (tag.typeId() != QMetaType::QString && tag.canConvert<double>()) {
        bool ok = false;
        const double value = tag.toDouble(&ok);
        return ok ? toId(value) : std::nullopt;
    }
    const QString text = tag.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok); // "." always, never the regional mark
    return ok ? toId(value) : std::nullopt;
}

// The translated text of id with the control's own text as fallback; a
// control built without a text falls back on the table's English default.
QString translated(int id, const QString &ownText)
{
    if (ownText.isEmpty())
        if (const StringRow *row = findStringRow(id))
            return getString(id, QString::fromUtf8(row->english), Length);
    return getString(id, ownText, Length);
}

// text translated by the ID it holds itself ("101" becomes "OK").
QString translatedById(const QString &text)
{
    const std::optional<int> id = wholeNumberId(text);
    return id ? translated(*id, text) : text;
}

// The caption of a control that is neither a label nor a menu, tab strip,
// tool bar or list view: a user control's Caption property, a button's text
// or a group box's title. False when the control has none.
bool readCaption(const QWidget *control, QString &caption)
{
    const int index = control->metaObject()->indexOfProperty("Caption");
    if (index >= 0) {
        caption = control->metaObject()->property(index).read(control).toString();
        return true;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        caption = button->text();
        return true;
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
        caption = group->title();
        return true;
    }
    return false;
}

void writeCaption(QWidget *control, const QString &caption)
{
    const int index = control->metaObject()->indexOfProperty("Caption");
    if (index >= 0)
        control->metaObject()->property(index).write(control, caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(caption);
}

void translateFormCaption(QWidget *form)
{
    if (const std::optional<int> id = wholeNumberId(Controls::tag(form)))
        form->setWindowTitle(translated(*id, form->windowTitle()));
}

void translateFormFont(QWidget *form)
{
    QFont font = form->font();
    font.setFamily(getString(FontFaceId, font.family(), Length));
    if (font.pointSize() > 0) {
        const std::optional<int> size =
            wholeNumberId(getString(FontSizeId, QString::number(font.pointSize()), Length));
        if (size && *size > 0)
            font.setPointSize(*size);
    }
    form->setFont(font);
}

void translateLabel(QLabel *label)
{
    if (const std::optional<int> id = wholeNumberId(Controls::tag(label)))
        label->setText(translated(*id, label->text()));
}

// Menu items hold their ID as their text.
void translateMenuActions(QWidget *menu, QSet<QAction *> &done)
{
    QList<QAction *> actions = menu->actions();
    if (auto *popup = qobject_cast<QMenu *>(menu))
        actions.prepend(popup->menuAction());
    for (QAction *action : actions) {
        if (action->isSeparator() || done.contains(action))
            continue;
        done.insert(action);
        action->setText(translatedById(action->text()));
    }
}

void translateTabs(QTabBar *tabs)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (const std::optional<int> id = wholeNumberId(tabs->tabData(i)))
            tabs->setTabText(i, translated(*id, tabs->tabText(i)));
        tabs->setTabToolTip(i, translatedById(tabs->tabToolTip(i)));
    }
}

void translateToolBar(QToolBar *toolBar)
{
    for (QAction *action : toolBar->actions()) {
        if (action->isSeparator())
            continue;
        // An action without a tool tip of its own shows its text; it keeps
        // doing so unless the tool tip is an ID.
        const QString toolTip = action->toolTip();
        const QString text = translatedById(toolTip);
        if (text != toolTip)
            action->setToolTip(text);
    }
}

// The column headers of a list view: each header's ID is its UserRole data.
void translateColumnHeaders(QHeaderView *header)
{
    QAbstractItemModel *model = header->model();
    if (!model || header->orientation() != Qt::Horizontal)
        return;
    for (int section = 0; section < model->columnCount(); ++section) {
        const std::optional<int> id = wholeNumberId(model->headerData(section, Qt::Horizontal, Qt::UserRole));
        if (id)
            model->setHeaderData(section, Qt::Horizontal,
                                 translated(*id, model->headerData(section, Qt::Horizontal).toString()));
    }
}

// Any other control: the leading number of its tag is the caption's ID, the
// leading number of its tool tip the tool tip's ID.
void translateOtherControl(QWidget *control)
{
    const double captionNumber = leadingNumber(Controls::tag(control).toString());
    QString caption;
    if (captionNumber > 0 && readCaption(control, caption))
        if (const std::optional<int> id = toId(captionNumber))
            writeCaption(control, translated(*id, caption));

    const QString toolTip = control->toolTip();
    const double toolTipNumber = leadingNumber(toolTip);
    if (toolTipNumber >= 1)
        if (const std::optional<int> id = toId(toolTipNumber))
            control->setToolTip(translated(*id, toolTip));
}

void translateControl(QWidget *control, QSet<QAction *> &doneActions)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        translateLabel(label);
    else if (qobject_cast<QMenu *>(control) || qobject_cast<QMenuBar *>(control))
        translateMenuActions(control, doneActions);
    else if (auto *tabs = qobject_cast<QTabBar *>(control))
        translateTabs(tabs);
    else if (auto *toolBar = qobject_cast<QToolBar *>(control))
        translateToolBar(toolBar);
    else if (auto *header = qobject_cast<QHeaderView *>(control))
        translateColumnHeaders(header);
    else
        translateOtherControl(control);
}

} // namespace

void translateForm(QWidget *form)
{
    if (!form)
        return;
    strings(); // the first form opens the translation and fills the named texts
    translateFormCaption(form);
    translateFormFont(form);
    const QFont font = form->font();
    QSet<QAction *> doneActions;
    for (QWidget *control : form->findChildren<QWidget *>()) {
        control->setFont(Controls::styledFont(control, font));
        translateControl(control, doneActions);
    }
}

} // namespace vantorel
