/*
 * Shows a color map as a blended strip with a movable bar for each entry, and under it a value
 * label and a color button per entry. The values live in m_values and the colors in the buttons
 * themselves, so painting reads both each time. m_strip turns values into columns and mouse
 * columns back into values, and has to be renewed whenever the width changes. Mouse drags and
 * arrow keys both move bars through colormap::dragBar, then refresh the labels, repaint and emit
 * editedByUser.
 */
#include "editor/ColorMapSlider.h"

#include "controls/ColorButton.h"
#include "frame/Arithmetic.h"
#include "frame/ColorDlg.h"
#include "frame/ColorValue.h"
#include "frame/NumberText.h"
#include "frame/Twips.h"
#include "frame/dialogs/Accessibility.h"
#include "frame/dialogs/Controls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace vantorel {

namespace {

// Designed sizes of the rows under the strip, in twips.
constexpr double LabelRowTop = 1800;
constexpr double LabelHeight = 255;
constexpr double ValueLabelWidth = 615;
constexpr double EndLabelWidth = 255;
constexpr double ButtonRowTop = 2160;
constexpr double ButtonWidth = 735;
constexpr double ButtonHeight = 615;

// A column the painter can take: far beyond the control is as good as the
// edge, and a value of any size must not overflow the conversion.
int drawableColumn(double x, int width) { return static_cast<int>(std::clamp(x, -2.0 * width - 10, 3.0 * width + 10)); }

QLabel *centredLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = Controls::named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// Centres widget on x, keeping its size and top.
void centreOn(QWidget *widget, double x)
{
    // Only the column is computed; a widget 41 pixels wide centred on 100 gets 79.5, which rounds
    // to the even 80.
    widget->move(static_cast<int>(roundHalfEven(x - widget->width() / 2.0)), widget->y());
}

} // namespace

ColorMapSlider::ColorMapSlider(QWidget *parent)
    : QWidget(parent)
    , m_labelZero(centredLabel(this, QStringLiteral("LabelZero"), QStringLiteral("0")))
    , m_labelOne(centredLabel(this, QStringLiteral("LabelOne"), QStringLiteral("1")))
    , m_outlineColor(ColorValue::rgb(255, 255, 255))
    , m_barColor(ColorValue::rgb(128, 128, 128))
    , m_lineColor(ColorValue::rgb(0, 0, 0))
{
    const QSize valueLabel = Twips::sizeToPixels(ValueLabelWidth, LabelHeight);
    const QSize endLabel = Twips::sizeToPixels(EndLabelWidth, LabelHeight);
    const int labelTop = Twips::toPixelsY(LabelRowTop);
    // Column 0 is only a start; resizeEvent moves the labels and buttons to their places once the
    // width is known.
    m_labelZero->setGeometry(QRect(QPoint(0, labelTop), endLabel));
    m_labelOne->setGeometry(QRect(QPoint(0, labelTop), endLabel));

    // A gray ramp until the owner writes its map.
    constexpr std::array<int, colormap::EntryCount> initialGray{0, 64, 128, 192, 255};
    for (int i = 0; i < colormap::EntryCount; ++i) {
        m_mapValue[i] = centredLabel(this, Controls::arrayName(QStringLiteral("MapValue"), i), QString());
        m_mapValue[i]->setGeometry(QRect(QPoint(0, labelTop), valueLabel));
        m_mapColor[i] = Controls::named(new ColorButton(this), Controls::arrayName(QStringLiteral("MapColor"), i));
        m_mapColor[i]->setGeometry(QRect(Twips::toPixels(0, ButtonRowTop), Twips::sizeToPixels(ButtonWidth, ButtonHeight)));
        m_mapColor[i]->setBackColor(ColorValue::rgb(initialGray[i], initialGray[i], initialGray[i]));
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        connect(m_mapColor[i], &ColorButton::clicked, this, [this, i] { chooseColor(i); });
        showValue(i);
    }
    m_strip = colormap::Strip::ofWidth(width());
    setFocusPolicy(Qt::StrongFocus);
}

int32_t ColorMapSlider::Color(int idx) const
{
    return idx >= 0 && idx < colormap::EntryCount ? m_mapColor[idx]->BackColor() : 0;
}

void ColorMapSlider::setColor(int idx, int32_t color)
{
    if (idx >= 0 && idx < colormap::EntryCount)
        m_mapColor[idx]->setBackColor(color);
}

double ColorMapSlider::Value(int idx) const { return idx >= 0 && idx < colormap::EntryCount ? m_values[idx] : 0; }

void ColorMapSlider::setValue(int idx, double value)
{
    // The setter reaches only the inner entries 1 to 3; a call for an end entry or an index out of
    // range is ignored.
    if (idx < 1 || idx > 3)
        return;
    m_values[idx] = value;
    showValue(idx);
}

QSize ColorMapSlider::sizeHint() const
{
    const int bottom = Twips::toPixelsY(ButtonRowTop + ButtonHeight);
    // Six column widths match the division into sixths in resizeEvent. At 15 twips to the pixel a
    // column is 855 twips or 57 pixels, which leaves 8 pixels between buttons 49 wide.
    return {6 * Twips::toPixelsX(ButtonWidth + 120), bottom + 4};
}

void ColorMapSlider::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const double inner = width();
    for (int i = 0; i < colormap::EntryCount; ++i) {
        // The columns stand at one to five sixths of the width: in a control 600 wide, at 100,
        // 200, 300, 400 and 500.
        const double cx = (i + 1) / 6.0 * inner;
        centreOn(m_mapValue[i], cx);
        centreOn(m_mapColor[i], cx);
    }
    // The strip is renewed before the two end labels are placed, since they are centred on its
    // ends.
    m_strip = colormap::Strip::ofWidth(inner);
    centreOn(m_labelZero, m_strip.left);
    centreOn(m_labelOne, m_strip.left + m_strip.span);
    update();
}

void ColorMapSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The order matters: the outline goes over the colored columns, the bars over the outline, and
    // the tick marks last.
    paintStrip(painter);
    painter.setPen(QPen(ColorValue::toColor(m_outlineColor, palette()), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(m_strip.left, colormap::StripTop, m_strip.span, colormap::StripBottom - colormap::StripTop));
    for (int i = 0; i < colormap::EntryCount; ++i)
        paintBar(painter, i);
    painter.setPen(QPen(ColorValue::toColor(m_lineColor, palette()), 1));
    for (int k = 1; k <= colormap::TickCount; ++k) {
        const int x = drawableColumn(m_strip.tickX(k), width());
        painter.drawLine(x, colormap::TickTop, x, colormap::TickBottom);
    }
}

void ColorMapSlider::paintStrip(QPainter &painter) const
{
    for (int i = 0; i + 1 < colormap::EntryCount; ++i) {
        const double x0 = m_strip.x(m_values[i]);
        const double x1 = m_strip.x(m_values[i + 1]);
        // Entries at the same or reversed positions have no columns between them. The negated test
        // also skips a position that is not a number.
        if (!(x0 < x1))
            continue;
        const QColor first = ColorValue::toColor(Color(i), palette());
        const QColor second = ColorValue::toColor(Color(i + 1), palette());
        // Only the columns the control shows: a position far outside 0..1
        // would otherwise mean billions of lines nobody sees.
        const double from = std::max(x0, 0.0);
        const double to = std::min(x1, static_cast<double>(width() - 1));
        // Only the range of columns is clipped; the blend still gets the true ends. With ends at
        // -50 and 50 the first visible column is 0, half way between them, and not the first
        // color.
        for (double x = from; x <= to; ++x) {
            // A filled column is one logical pixel wide at any pixel ratio.
            painter.fillRect(QRectF(static_cast<int>(x), colormap::StripTop, 1,
                                    colormap::StripBottom - colormap::StripTop + 1),
                             colormap::blend(first, second, x0, x1, x));
        }
    }
}

void ColorMapSlider::paintBar(QPainter &painter, int idx) const
{
    const int x = drawableColumn(m_strip.x(m_values[idx]), width());
    painter.fillRect(QRect(QPoint(x - colormap::BarHalfWidth, colormap::BarTop),
                           QPoint(x + colormap::BarHalfWidth, colormap::BarBottom)),
                     ColorValue::toColor(m_barColor, palette()));

    // The leader line runs down from the bar and slants over to its label.
    const QLabel *label = m_mapValue[idx];
    const int lx = static_cast<int>(roundHalfEven(label->x() + label->width() / 2.0));
    const int ly = label->y();
    // The leader line turns half way between the bar's lower end and the top of the label:
    // straight down to 5 rows above that, slanting until 5 rows below it, then straight down
    // again.
    const int ym = static_cast<int>(roundHalfEven((ly + colormap::BarBottom) / 2.0));
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(x, colormap::BarBottom, x, ym - 5);
    painter.save();
    // Smoothing is for the slanted part only, since it would blur the upright lines. The added 0.5
    // puts its ends on pixel centres, so they meet those lines.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLine(QPointF(x + 0.5, ym - 5 + 0.5), QPointF(lx + 0.5, ym + 5 + 0.5));
    painter.restore();
    painter.drawLine(lx, ym + 5, lx, ly);
    // The marker the keyboard moves, while the strip has the focus.
    if (hasFocus() && idx == m_keyBar) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(QPoint(x - colormap::BarHalfWidth - 2, colormap::BarTop - 2),
                           QPoint(x + colormap::BarHalfWidth + 2, colormap::BarBottom + 2));
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ColorMapSlider::mousePressEvent(QMouseEvent *event)
{
    // The bar found here stays the dragged one until the button is released, wherever the mouse
    // goes in between.
    m_draggedBar = colormap::barAt(m_values, m_strip, event->position(), m_draggedBar);
}

void ColorMapSlider::mouseMoveEvent(QMouseEvent *event)
{
    // A drag moves only the inner bars, as setValue does.
    if (m_draggedBar < 1 || m_draggedBar > 3)
        return;
    // dragBar gets the whole array and not just one value, so the labels of all three inner bars
    // are written again below.
    colormap::dragBar(m_values, m_draggedBar, m_strip.valueAt(event->position().x()));
    for (int i = 1; i <= 3; ++i) {
        // A bar the drag left far beyond the strip (a value from a file)
        // keeps its label; the error must not leave the event handler.
        try {
            showValue(i);
        } catch (const AutomationError &) {
        }
    }
    update();
    Q_EMIT editedByUser();
}

void ColorMapSlider::mouseReleaseEvent(QMouseEvent *) { m_draggedBar = colormap::NoBar; }

void ColorMapSlider::keyPressEvent(QKeyEvent *event)
{
    double step = 0;
    switch (event->key()) {
    case Qt::Key_Left: case Qt::Key_Down: step = -0.01; break;
    case Qt::Key_Right: case Qt::Key_Up: step = 0.01; break;
    case Qt::Key_PageDown: step = -0.1; break;
    case Qt::Key_PageUp: step = 0.1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // The result is rounded to hundredths, so repeated steps gather no error and an odd value
    // falls into line: 0.333 plus 0.01 becomes 0.34.
    colormap::dragBar(m_values, m_keyBar, roundHalfEven((m_values[m_keyBar] + step) * 100) / 100);
    for (int i = 1; i <= 3; ++i) {
        // As in a mouse drag, a value that cannot be shown must not let an error out of the event
        // handler.
        try {
            showValue(i);
        } catch (const AutomationError &) {
        }
    }
    update();
    // Sent after the move, so that assistive tools are given the new value.
    QAccessibleValueChangeEvent changed(this, m_values[m_keyBar]);
    QAccessible::updateAccessibility(&changed);
    Q_EMIT editedByUser();
}

void ColorMapSlider::focusInEvent(QFocusEvent *event)
{
    // Tab enters at the first inner bar and Shift+Tab at the last. Focus gained in another way,
    // such as by a click, keeps the bar that was current before.
    if (event->reason() == Qt::TabFocusReason)
        m_keyBar = 1;
    else if (event->reason() == Qt::BacktabFocusReason)
        m_keyBar = 3;
    update();
    QWidget::focusInEvent(event);
}

bool ColorMapSlider::focusNextPrevChild(bool next)
{
    // The three inner bars act as tab stops within one widget: Tab goes from 1 to 2 to 3, and only
    // the next one leaves the control. Returning true tells Qt that the focus has been dealt with.
    if (hasFocus() && (next ? m_keyBar < 3 : m_keyBar > 1)) {
        m_keyBar += next ? 1 : -1;
        update();
        // The widget keeps the focus during this step, so no focus event announces the new bar;
        // the name change does.
        QAccessibleEvent moved(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&moved);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

namespace {

// What a screen reader hears of the strip: the marker that has the focus
// and where it stands.
class StripInterface : public Accessibility::ValueWidgetInterface {
public:
    explicit StripInterface(ColorMapSlider *strip) : ValueWidgetInterface(strip, QAccessible::Slider) {}
    // The cast relies on this factory being registered under the class name of ColorMapSlider
    // alone.
    static QAccessibleInterface *make(QObject *object) { return new StripInterface(static_cast<ColorMapSlider *>(object)); }

    QString text(QAccessible::Text t) const override
    {
        // One interface stands for all the bars, so the spoken value names the bar as well as its
        // position.
        if (t == QAccessible::Value)
            return QStringLiteral("%1: %2").arg(strip()->focusedMarker()).arg(formatRounded(value(), 2).trimmed());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return value(); }
    // Goes through the slider's own setter, so the limit to the inner entries holds here too.
    void setCurrentValue(const QVariant &v) override { strip()->setValue(strip()->focusedMarker(), v.toDouble()); }
    QVariant maximumValue() const override { return 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0.01; }

private:
    ColorMapSlider *strip() const { return static_cast<ColorMapSlider *>(widget()); }
    double value() const { return strip()->Value(strip()->focusedMarker()); }
};

// The constant exists for its initializer, which registers the interface at program start without
// a call from elsewhere.
const bool stripInterfaceRegistered = [] {
    Accessibility::registerInterface("vantorel::ColorMapSlider", &StripInterface::make);
    return true;
}();

} // namespace

void ColorMapSlider::showValue(int idx) { m_mapValue[idx]->setText(formatRounded(m_values[idx], 2)); }

void ColorMapSlider::chooseColor(int idx)
{
    int32_t color = m_mapColor[idx]->BackColor();
    // The dialog starts from the button's present color, and the button changes only when Show
    // returns true.
    const bool chosen = ColorDlg().Show(color);
    if (chosen)
        m_mapColor[idx]->setBackColor(color);
    // The strip blends the buttons' colors, so it has to be repainted along with the button.
    update();
    // The signal reports the user's own edits; setColor and setValue do not emit it, so an owner
    // can write its map without hearing an echo.
    if (chosen)
        Q_EMIT editedByUser();
}

} // namespace vantorel
