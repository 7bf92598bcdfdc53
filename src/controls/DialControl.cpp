/*
 * Keeps one angle in step across a readout, a scroll bar and a painted dial. Edits of the readout
 * and moves of the bar arrive in their own slots, while dial clicks, stored values and screen
 * readers go through setValue; each path stores m_value, refreshes the other views and emits
 * Change. While one of them runs, m_updating silences the two slots, so that the views do not
 * answer each other. Subclasses supply the scroll mapping, the layout and the drawing.
 */
#include "controls/DialControl.h"

#include "controls/SettingReaders.h"
#include "frame/NumberText.h"
#include "frame/Twips.h"
#include "frame/dialogs/Accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace vantorel {

namespace {

// A pen width pixels wide in logical pixels, for the painter's twips
// transform: on a screen at 200 % it is as wide as the rest of the drawing.
QPen pixelPen(const QColor &color, int width)
{
    // paintEvent scales by the inverse of perPixelX, so the factor cancels out: at 15 twips to a
    // pixel, width 4 gives 60 units here and 4 pixels on screen.
    return QPen(color, width * Twips::perPixelX());
}

// What a screen reader hears of a dial: its caption as name, its angle in
// degrees as value; the arrows of its scroll bar turn it.
class DialInterface : public Accessibility::ValueWidgetInterface {
public:
    explicit DialInterface(DialControl *dial) : ValueWidgetInterface(dial, QAccessible::Dial) {}
    static QAccessibleInterface *make(QObject *object)
    {
        return new DialInterface(static_cast<DialControl *>(object));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return dial()->Caption();
        if (t == QAccessible::Value)
            return DialControl::degrees(dial()->Value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return dial()->Value(); }
    void setCurrentValue(const QVariant &value) override { dial()->setValue(value.toDouble()); }
    QVariant maximumValue() const override { return 360; }
    QVariant minimumValue() const override { return -360; }
    QVariant minimumStepSize() const override { return 0; }

private:
    DialControl *dial() const { return static_cast<DialControl *>(widget()); }
};

// The lambda runs during static initialization, so no dial has to register itself. Since make
// casts without a check, only names of DialControl subclasses may be listed.
const bool dialInterfacesRegistered = [] {
    Accessibility::registerInterface("vantorel::AzimuthControl", &DialInterface::make);
    Accessibility::registerInterface("vantorel::ElevationControl", &DialInterface::make);
    return true;
}();

} // namespace

// The readout form keeps a leading space where a minus sign would stand, so " 8" is trimmed before
// the degree sign is added.
QString DialControl::degrees(double value)
{
    return dial::readoutText(value).trimmed() + QChar(0x00B0);
}

namespace {

} // namespace

// The mappings and the layout are still pure virtual while this runs, so nothing here may call
// them. The readout stays empty and the bar at 0 until the subclass constructor calls setValue.
DialControl::DialControl(const Design &design, QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(design.caption, this))
    , m_readout(new QLineEdit(this))
    , m_scrollBar(new QScrollBar(design.orientation, this))
    , m_readoutFallback(design.readoutFallback)
    , m_designedCaptionWidth(design.captionWidth)
    , m_defaultCaption(design.caption)
    , m_defaultFormatString(design.formatString)
    , m_formatString(design.formatString)
{
    m_caption->setObjectName(QString::fromLatin1(design.captionName));
    m_readout->setObjectName(QString::fromLatin1(design.readoutName));
    m_scrollBar->setObjectName(QStringLiteral("ScrollBar"));
    m_caption->setAutoFillBackground(true);

    m_scrollBar->setRange(0, design.scrollMaximum);
    m_scrollBar->setSingleStep(dial::ScrollSmallChange);
    m_scrollBar->setPageStep(dial::ScrollLargeChange);
    // Only where the thumb is let go counts, not the positions it passes.
    m_scrollBar->setTracking(false);
    // The bar takes the keyboard like the other inputs. Qt's scroll bars
    // invert their keys so that the vertical one runs the natural way; the
    // horizontal one must not, or the right arrow would turn the dial left.
    m_scrollBar->setFocusPolicy(Qt::StrongFocus);
    m_scrollBar->setInvertedControls(design.orientation == Qt::Vertical);

    // The bar tells a screen reader the angle, not its position.
    Accessibility::setValueText(m_scrollBar, [this](int position) { return degrees(valueOfScrollPosition(position)); });

    connect(m_readout, &QLineEdit::textChanged, this, &DialControl::readoutEdited);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &DialControl::scrollBarChanged);

    applyForeColor();
    applyBackColor();
}

QString DialControl::Caption() const { return m_caption->text(); }

void DialControl::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    // captionWidth() grows with the text and the readout starts to the right of it, so a new
    // caption can move its neighbors.
    layoutChildren();
    update();
    markSettingChanged();
}

void DialControl::setFormatString(const QString &format)
{
    m_formatString = format;
    markSettingChanged();
}

// The value is stored before readoutText can raise the overflow error. m_updating is not tested
// here, so a slot of Change may call setValue, but that raises Change again and the slot must know
// when to stop.
void DialControl::setValue(double value)
{
    m_value = value;
    {
        // Makes readoutEdited and scrollBarChanged return at once when the calls below trigger
        // them. The rollback restores the previous flag rather than false, so a nested call leaves
        // the outer guard on.
        const QScopedValueRollback updating(m_updating, true);
        m_readout->setText(dial::readoutText(value));
        m_scrollBar->setValue(scrollPositionOf(value));
        update();
        Q_EMIT Change(value);
    }
    markSettingChanged();
}

void DialControl::setPointerColor(int32_t color)
{
    m_pointerColor = color;
    update();
    markSettingChanged();
}

void DialControl::setForeColor(int32_t color)
{
    m_foreColor = color;
    applyForeColor();
    update();
    markSettingChanged();
}

void DialControl::setBackColor(int32_t color)
{
    m_backColor = color;
    applyBackColor();
    update();
    markSettingChanged();
}

void DialControl::setPointerWidth(int32_t width)
{
    m_pointerWidth = width;
    update();
    markSettingChanged();
}

// The setters do the work, so reading a value also raises Change. The defaults repeat the initial
// values of the members in the class, such as pointer width 4; change both together.
void DialControl::readProperties(const PropertyBag &bag)
{
    using namespace settings;
    read(bag, QStringLiteral("Value"), 0.0, asDouble, [this](double v) { setValue(v); });
    read(bag, QStringLiteral("PointerColor"), ColorValue::rgb(0, 0, 255), asColor,
         [this](int32_t c) { setPointerColor(c); });
    read(bag, QStringLiteral("ForeColor"), ColorValue::rgb(0, 0, 0), asColor, [this](int32_t c) { setForeColor(c); });
    read(bag, QStringLiteral("BackColor"), ColorValue::system(ColorValue::ButtonFace), asColor,
         [this](int32_t c) { setBackColor(c); });
    read(bag, QStringLiteral("PointerWidth"), 4, asLong, [this](int32_t w) { setPointerWidth(w); });
    read(bag, QStringLiteral("Caption"), m_defaultCaption, asText, [this](const QString &c) { setCaption(c); });
    readOwnProperties(bag);
    read(bag, QStringLiteral("FormatString"), m_defaultFormatString, asText,
         [this](const QString &f) { setFormatString(f); });
}

// Names and order mirror readProperties. The angle is handed over as m_value, not as the rounded
// readout text.
void DialControl::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("Value"), m_value);
    bag.write(QStringLiteral("PointerColor"), m_pointerColor);
    bag.write(QStringLiteral("ForeColor"), m_foreColor);
    bag.write(QStringLiteral("BackColor"), m_backColor);
    bag.write(QStringLiteral("PointerWidth"), m_pointerWidth);
    bag.write(QStringLiteral("Caption"), Caption());
    writeOwnProperties(bag);
    bag.write(QStringLiteral("FormatString"), m_formatString);
}

QColor DialControl::foreground() const { return ColorValue::toColor(m_foreColor, palette()); }

QPen DialControl::outlinePen() const { return pixelPen(foreground(), 1); }

QPen DialControl::pointerPen() const
{
    // The width is kept as given; a pen cannot be thinner than one pixel.
    return pixelPen(ColorValue::toColor(m_pointerColor, palette()), std::max(m_pointerWidth, 1));
}

void DialControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The fill is in pixels, so it has to come before the painter is scaled.
    painter.fillRect(rect(), ColorValue::toColor(m_backColor, palette()));
    const dial::DialLayout layout = dialLayout();
    // Negated so that a radius that is not a number stops here too. On the azimuth dial the radius
    // is (height - 750) / 2 - 100, so at 950 twips or less only the background is painted.
    if (!(layout.radius > 0))
        return; // too small a control has no room for a dial
    painter.scale(1 / Twips::perPixelX(), 1 / Twips::perPixelY());
    paintDial(painter, layout);
}

void DialControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void DialControl::mouseReleaseEvent(QMouseEvent *event)
{
    // Releases over the caption reach us too; only the dial's own surface counts.
    const QPointF pixels = event->position();
    if (childAt(pixels.toPoint()))
        return;
    const dial::DialLayout layout = dialLayout();
    // The layout is in twips, so the point is converted first. Only its direction from the centre
    // matters, so a click outside the circle counts too.
    setValue(angleAt(QPointF(Twips::fromPixelsX(pixels.x()), Twips::fromPixelsY(pixels.y())), layout));
}

QSize DialControl::sizeHint() const { return minimumSizeHint(); }

QSize DialControl::minimumSizeHint() const { return {200, 180}; }

QSizeF DialControl::sizeInTwips() const
{
    return QSizeF(Twips::fromPixelsX(width()), Twips::fromPixelsY(height()));
}

double DialControl::captionWidth() const
{
    return std::max(m_designedCaptionWidth, Twips::fromPixelsX(m_caption->sizeHint().width()));
}

// Runs on a resize and on a new caption, but not from the constructor, where dialLayout is still
// pure virtual.
void DialControl::layoutChildren()
{
    const dial::DialLayout layout = dialLayout();
    const auto place = [](QWidget *child, const QRectF &r) {
        Twips::place(child, {r.left(), r.top(), r.width(), r.height()});
    };
    place(m_caption, layout.caption);
    place(m_readout, layout.readout);
    place(m_scrollBar, layout.scrollBar);
}

// A line edit draws its text in the Text role, a label in WindowText, hence two roles for one
// color.
void DialControl::applyForeColor()
{
    const QColor color = foreground();
    QPalette readoutPalette = m_readout->palette();
    readoutPalette.setColor(QPalette::Text, color);
    m_readout->setPalette(readoutPalette);
    QPalette captionPalette = m_caption->palette();
    captionPalette.setColor(QPalette::WindowText, color);
    m_caption->setPalette(captionPalette);
}

void DialControl::applyBackColor()
{
    QPalette captionPalette = m_caption->palette();
    captionPalette.setColor(QPalette::Window, ColorValue::toColor(m_backColor, palette()));
    m_caption->setPalette(captionPalette);
}

// The text is not written back, so the cursor and half-typed numbers stay as they are. Without the
// guard, typing 12.34 on the azimuth dial would move the bar to 123, and scrollBarChanged would
// cut the value to 12.3 and overwrite the text.
void DialControl::readoutEdited(const QString &text)
{
    if (m_updating)
        return;
    const QScopedValueRollback updating(m_updating, true);
    m_value = parseNumber(text, m_readoutFallback);
    m_scrollBar->setValue(scrollPositionOf(m_value));
    update();
    Q_EMIT Change(m_value);
}

// Position 125 is 12.5 degrees on the azimuth dial and 77.5 on the elevation dial. Without the
// guard the new text would come back through readoutEdited and raise Change a second time.
void DialControl::scrollBarChanged(int position)
{
    if (m_updating)
        return;
    const QScopedValueRollback updating(m_updating, true);
    m_value = valueOfScrollPosition(position);
    m_readout->setText(dial::readoutText(m_value));
    update();
    Q_EMIT Change(m_value);
}

} // namespace vantorel
