#include "frame/dialogs/ReadingOrder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMetaProperty>
#include <QRadioButton>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace vantorel::ReadingOrder {

namespace {

const char *const PlaceholderProperty = "readingPlaceholder";

bool isWindowChild(const QWidget *w) { return !w->isWindow(); }

// What stands in the focus chain: the focusable controls and every option of
// an option group, also the ones Tab passes over while another is checked.
bool chained(const QWidget *w)
{
    if (isFocusable(w))
        return true;
    const auto *option = qobject_cast<const QRadioButton *>(w);
    return option && option->autoExclusive() && option->focusPolicy() != Qt::NoFocus && !option->focusProxy();
}

// Whether anything inside widget takes the focus by Tab.
bool holdsFocusable(const QWidget *widget)
{
    const QList<QWidget *> inside = widget->findChildren<QWidget *>();
    return std::any_of(inside.begin(), inside.end(), [](const QWidget *w) { return chained(w); });
}

QWidget *placeholderOf(const QWidget *control)
{
    return qobject_cast<QWidget *>(control->property(PlaceholderProperty).value<QObject *>());
}

// The place of control in its container's coordinates. A lifted label
// stands where its placeholder is: the label follows it only once the form
// shows, and the labels find their inputs before.
QRect placeOf(const QWidget *control)
{
    const QWidget *placeholder = placeholderOf(control);
    return placeholder ? placeholder->geometry() : control->geometry();
}

// Sorts widgets into rows from top to bottom, each row left to right, by
// where they stand in root. A widget belongs to a row when it starts above
// the bottom of every widget in it (a tall list beside a column of rows
// shares only the first of them); ties keep the order the widgets were made
// in.
void sortByRows(QList<QWidget *> &widgets, const QWidget *root)
{
    const auto place = [root](const QWidget *w) { return QRect(w->mapTo(root, QPoint(0, 0)), w->size()); };
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget *a, const QWidget *b) { return place(a).top() < place(b).top(); });
    QList<QWidget *> sorted;
    for (qsizetype start = 0; start < widgets.size();) {
        int rowBottom = place(widgets[start]).bottom();
        qsizetype end = start + 1;
        while (end < widgets.size() && place(widgets[end]).top() < rowBottom) {
            rowBottom = std::min(rowBottom, place(widgets[end]).bottom());
            ++end;
        }
        QList<QWidget *> row = widgets.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(),
                         [&](const QWidget *a, const QWidget *b) { return place(a).left() < place(b).left(); });
        sorted += row;
        start = end;
    }
    widgets = sorted;
}

bool isGroup(const QWidget *w) { return w->metaObject()->indexOfProperty("Caption") >= 0; }

// The parts of parent that are read in its order: its controls and groups;
// a container without a caption only lays things out, so its parts are read
// among parent's own.
void partsOf(const QWidget *parent, QList<QWidget *> &parts)
{
    for (QObject *object : parent->children()) {
        auto *w = qobject_cast<QWidget *>(object);
        if (!w || !isWindowChild(w) || !(chained(w) || holdsFocusable(w)))
            continue;
        if (!chained(w) && !isGroup(w))
            partsOf(w, parts);
        else
            parts << w;
    }
}

void collect(QWidget *parent, QList<QWidget *> &chain)
{
    QList<QWidget *> children;
    partsOf(parent, children);
    sortByRows(children, parent);
    for (QWidget *child : children) {
        if (chained(child))
            chain << child;
        // A control may hold controls of its own (the color map's buttons);
        // parts that stand in for it (a spin box's text) pass the focus on.
        collect(child, chain);
    }
}

bool hasCaptionProperty(const QWidget *widget)
{
    return widget->metaObject()->indexOfProperty("Caption") >= 0;
}

// Where label's input may stand: on its row just right of it, or just below
// it overlapping it; the distance in pixels, none when it stands elsewhere.
std::optional<int> distanceToInput(const QRect &label, const QRect &input)
{
    const int rowTolerance = label.height() / 2 + 2;
    const bool sameRow = std::abs(input.center().y() - label.center().y()) <= std::max(rowTolerance, input.height() / 2);
    const int gapRight = input.left() - label.right();
    if (sameRow && gapRight >= -2 && gapRight <= std::max(60, 2 * label.height()))
        return gapRight;
    const int gapBelow = input.top() - label.bottom();
    const bool overlaps = input.left() < label.right() && input.right() > label.left();
    if (overlaps && gapBelow >= -2 && gapBelow <= std::max(12, label.height()))
        return gapBelow + std::abs(input.left() - label.left()) / 4;
    return std::nullopt;
}

} // namespace

bool isFocusable(const QWidget *control)
{
    return (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy() && isWindowChild(control);
}

bool isInput(const QWidget *control)
{
    if (!isFocusable(control) || qobject_cast<const QTabBar *>(control))
        return false;
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    return !button || button->text().isEmpty();
}

QList<QWidget *> focusChain(QWidget *form)
{
    QList<QWidget *> chain;
    collect(form, chain);
    return chain;
}

void applyTabOrder(QWidget *form)
{
    const QList<QWidget *> chain = focusChain(form);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

namespace {

const char *const WatchedProperty = "optionGroupWatched";

// The options that exclude each other with option: its auto-exclusive
// siblings.
QList<QRadioButton *> optionGroup(const QRadioButton *option)
{
    QList<QRadioButton *> group;
    if (!option->parentWidget())
        return group;
    for (QRadioButton *sibling : option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (sibling->autoExclusive())
            group << sibling;
    return group;
}

void fixGroup(const QList<QRadioButton *> &group)
{
    QRadioButton *entry = nullptr;
    for (QRadioButton *option : group)
        if (option->isChecked())
            entry = option;
    if (!entry && !group.isEmpty())
        entry = group.first();
    for (QRadioButton *option : group) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option == entry ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                               : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

void enterGroupsAtCheckedOption(QWidget *form)
{
    for (QRadioButton *option : form->findChildren<QRadioButton *>()) {
        if (!option->autoExclusive())
            continue;
        fixGroup(optionGroup(option));
        if (!option->property(WatchedProperty).toBool()) {
            option->setProperty(WatchedProperty, true);
            QObject::connect(option, &QRadioButton::toggled, option, [option] { fixGroup(optionGroup(option)); });
        }
    }
}

QWidget *container(const QWidget *control)
{
    if (const QWidget *placeholder = placeholderOf(control))
        return placeholder->parentWidget();
    return control->parentWidget();
}

void setPlaceholder(QLabel *label, QWidget *placeholder)
{
    label->setProperty(PlaceholderProperty, QVariant::fromValue<QObject *>(placeholder));
}

void inferBuddies(QWidget *form)
{
    QList<QWidget *> inputs;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (isInput(w) && !labelOf(w))
            inputs << w;
    for (QLabel *label : form->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (label->buddy() || !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
            continue;
        QWidget *in = container(label);
        // A control's own caption (a frame's, a dial's) labels the control, not one input in it.
        if (!in || (hasCaptionProperty(in) && label->parentWidget() == in
                    && in->property("Caption").toString() == label->text()))
            continue;
        const QRect labelPlace = placeOf(label);
        QWidget *best = nullptr;
        int bestDistance = std::numeric_limits<int>::max();
        for (QWidget *input : inputs) {
            if (input->parentWidget() != in)
                continue;
            if (const std::optional<int> distance = distanceToInput(labelPlace, input->geometry());
                distance && *distance < bestDistance) {
                best = input;
                bestDistance = *distance;
            }
        }
        if (best) {
            label->setBuddy(best);
            inputs.removeOne(best);
        }
    }
}

QLabel *labelOf(const QWidget *control)
{
    for (QLabel *label : control->window()->findChildren<QLabel *>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

QString groupCaption(const QWidget *control)
{
    for (const QWidget *w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        const int index = w->metaObject()->indexOfProperty("Caption");
        if (index < 0)
            continue;
        const QString caption = w->metaObject()->property(index).read(w).toString();
        if (!caption.isEmpty())
            return caption;
    }
    return QString();
}

} // namespace vantorel::ReadingOrder
