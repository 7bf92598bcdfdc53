/*
 * Supplies Qt's accessibility layer with names for dialog controls and with interfaces for groups
 * and sliders. install() hooks makeInterface() into Qt, which then asks it for an object's
 * interface; it consults the table that registerInterface() fills, then the value text attached to
 * a slider, and last whether the widget stands in a component form. Slider interfaces take their
 * numbers from the same readout text that is announced, through textAt() and leadingValue(). Names
 * take a separate path: nameControls() stores what nameFor() finds in the widgets and can run
 * again whenever texts change.
 */
#include "frame/dialogs/Accessibility.h"

#include "frame/dialogs/ReadingOrder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QMetaProperty>
#include <QTabBar>

#include <cmath>

namespace vantorel::Accessibility {

namespace {

// Holds the name nameControls() last gave, so a later run can tell it from one the form set.
const char *const AutoNameProperty = "accessibleNameGiven";

QHash<QByteArray, InterfaceMaker> &makers()
{
    // Built on first use, so a registration made during static initialisation still finds a
    // constructed table.
    static QHash<QByteArray, InterfaceMaker> table;
    return table;
}

// The function that tells a slider's readout, kept as a child of the slider.
class ValueTextSource : public QObject {
public:
    ValueTextSource(QAbstractSlider *slider, std::function<QString(int)> text)
        : QObject(slider), m_text(std::move(text))
    {
    }
    QString operator()(int position) const { return m_text(position); }

private:
    std::function<QString(int)> m_text;
};

const ValueTextSource *sourceOf(const QAbstractSlider *slider)
{
    // ValueTextSource has no Q_OBJECT, so qobject_cast could not pick it out; dynamic_cast can.
    for (QObject *child : slider->children())
        if (auto *source = dynamic_cast<ValueTextSource *>(child))
            return source;
    return nullptr;
}

QString textAt(const QAbstractSlider *slider, int position)
{
    if (const ValueTextSource *source = sourceOf(slider))
        return (*source)(position).trimmed();
    const int span = slider->maximum() - slider->minimum();
    // Position 90 in a range of 0 to 200 gives 45. An empty range gives 0 instead of dividing by
    // zero.
    const long share = span > 0 ? std::lround(100.0 * (position - slider->minimum()) / span) : 0;
    return QStringLiteral("%1 %").arg(share);
}

// The number a value text starts with (" .7" is 0.7, "8°" is 8).
double leadingValue(const QString &text)
{
    QString number;
    for (QChar c : text.trimmed()) {
        // Stops at the first other character, so "45 %" yields "45". A text that starts with no
        // number ends as 0.
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')))
            break;
        number += c;
    }
    if (number.startsWith(QLatin1Char('.')) || number.startsWith(QStringLiteral("-.")))
        number.insert(number.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    return number.toDouble();
}

// Compares by class name, so the string must change along with DialogForm's name or namespace.
bool inComponentForm(const QWidget *widget) { return widget->window()->inherits("vantorel::DialogForm"); }

bool isGroup(const QObject *object)
{
    // Finds declared properties, inherited ones included, but not dynamic ones added with
    // setProperty().
    const QMetaObject *meta = object->metaObject();
    return meta->indexOfProperty("Caption") >= 0 && meta->indexOfProperty("BorderStyle") >= 0;
}

class GroupInterface : public QAccessibleWidget {
public:
    explicit GroupInterface(QWidget *group) : QAccessibleWidget(group, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->property("Caption").toString();
        return QAccessibleWidget::text(t);
    }
};

class SliderInterface : public ValueWidgetInterface {
public:
    SliderInterface(QAbstractSlider *slider, QAccessible::Role role) : ValueWidgetInterface(slider, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return valueText(slider());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return leadingValue(valueText(slider())); }
    void setCurrentValue(const QVariant &value) override
    {
        // The position whose readout comes nearest to the value asked for.
        const double wanted = value.toDouble();
        // Starting from the current position and replacing it only for a strictly nearer one
        // avoids needless moves. With percentages over 0 to 200, asking for 45 leaves position 90
        // alone, but from position 0 it picks 89, the first that rounds to 45. The readout
        // function runs for every position in the range.
        int best = slider()->value();
        double bestDistance = std::abs(leadingValue(textAt(slider(), best)) - wanted);
        for (int p = slider()->minimum(); p <= slider()->maximum(); ++p) {
            const double distance = std::abs(leadingValue(textAt(slider(), p)) - wanted);
            if (distance < bestDistance) {
                best = p;
                bestDistance = distance;
            }
        }
        slider()->setValue(best);
    }
    QVariant maximumValue() const override
    {
        // A readout may fall as the position rises: ends reading 10 and 0 still give a maximum of
        // 10. This relies on the extremes lying at the ends of the range.
        return std::max(leadingValue(textAt(slider(), slider()->minimum())),
                        leadingValue(textAt(slider(), slider()->maximum())));
    }
    QVariant minimumValue() const override
    {
        return std::min(leadingValue(textAt(slider(), slider()->minimum())),
                        leadingValue(textAt(slider(), slider()->maximum())));
    }
    QVariant minimumStepSize() const override { return 0; }

private:
    QAbstractSlider *slider() const { return static_cast<QAbstractSlider *>(widget()); }
};

QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // Matches the object's exact class, so a subclass of a registered class needs its own entry.
    // Returning null from here leaves the choice of interface to Qt.
    if (const InterfaceMaker maker = makers().value(object->metaObject()->className()))
        return maker(object);
    auto *slider = qobject_cast<QAbstractSlider *>(widget);
    const bool scrollBar = widget->inherits("QScrollBar");
    // Comes before the form check, so a slider or scroll bar with its own value text is served in
    // any window.
    if (slider && sourceOf(slider))
        return new SliderInterface(slider, scrollBar ? QAccessible::ScrollBar : QAccessible::Slider);
    if (!inComponentForm(widget))
        return nullptr;
    if (isGroup(object))
        return new GroupInterface(widget);
    // A list's own scroll bars keep Qt's interface.
    if (slider && !scrollBar)
        return new SliderInterface(slider, QAccessible::Slider);
    return nullptr;
}

QString withoutColon(QString text)
{
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    (void)installed;
}

QString nameFor(const QWidget *control)
{
    // The order of these checks is the order of preference; a tab bar takes the window title
    // before labels are considered.
    if (const auto *button = qobject_cast<const QAbstractButton *>(control); button && !button->text().isEmpty())
        return button->text();
    if (qobject_cast<const QTabBar *>(control))
        return control->window()->windowTitle();
    if (const QLabel *label = ReadingOrder::labelOf(control))
        if (const QString text = withoutColon(label->text()); !text.isEmpty())
            return text;
    if (const QString caption = ReadingOrder::groupCaption(control); !caption.isEmpty())
        return caption;
    if (!control->toolTip().isEmpty())
        return control->toolTip();
    // The one list of a dialog (the layer picker's) is what the dialog's
    // title asks for.
    if (qobject_cast<const QAbstractItemView *>(control))
        return control->window()->windowTitle();
    return QString();
}

void nameControls(QWidget *form)
{
    for (QWidget *control : form->findChildren<QWidget *>()) {
        if (!ReadingOrder::isFocusable(control))
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(control); button && !button->text().isEmpty())
            continue; // Qt announces a button by its caption
        // A name the form gave itself stays; one given here follows the texts.
        const QString given = control->property(AutoNameProperty).toString();
        // On the first run both names are empty and the control gets one. If that was "Width" and
        // the label now reads "Breite:", the stored name still matches and is replaced by
        // "Breite"; a differing name is left alone.
        if (!control->accessibleName().isEmpty() && control->accessibleName() != given)
            continue;
        const QString name = nameFor(control);
        control->setAccessibleName(name);
        control->setProperty(AutoNameProperty, name);
    }
}

void setValueText(QAbstractSlider *slider, std::function<QString(int)> text)
{
    // Removes the earlier source first, since sourceOf() returns the first it finds and would keep
    // using the old text. The slider owns the new one. The function must be callable, as textAt()
    // invokes it unchecked.
    delete const_cast<ValueTextSource *>(sourceOf(slider));
    new ValueTextSource(slider, std::move(text));
}

QString valueText(const QAbstractSlider *slider) { return textAt(slider, slider->value()); }

// A second registration for the same class name replaces the first.
void registerInterface(const char *className, InterfaceMaker maker) { makers().insert(className, maker); }

} // namespace vantorel::Accessibility
