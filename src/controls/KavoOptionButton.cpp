/*
 * Paints a round option button from arcs and discs, and leads a left click, the space bar and a
 * Value of true into the same method, choose(). That method clears the sibling buttons, moves the
 * tab stop to the chosen one and raises Click, while clear() only drops the selection. paintEvent
 * reads the value, the enabled state and the focus flag, so the methods that change these also
 * call update().
 */
#include "controls/KavoOptionButton.h"

#include "controls/KavoFrame.h"
#include "frame/Arithmetic.h"
#include "frame/ColorValue.h"
#include "frame/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace vantorel {

namespace {

// Drawing measures in twips, around the point (CentreX, half the height).
constexpr double CentreX = 100;
constexpr double OuterShadowRadius = 78;
constexpr double OuterHighlightRadius = 77;
constexpr double InnerRadius = 65;
constexpr double WellRadius = 54;
constexpr double DotRadius = 40;
constexpr double FocusMargin = 10;
constexpr double CaptionLeft = 240;

QRectF circle(double x, double y, double radius) { return {x - radius, y - radius, 2 * radius, 2 * radius}; }

// Qt's arcs are in sixteenths of a degree, counter-clockwise from 3 o'clock,
// like the classic ones.
void arc(QPainter &painter, const QColor &color, double x, double y, double radius, int fromDegrees)
{
    // A pen of width 0 is cosmetic: it stays one pixel wide although the painter is scaled to
    // twips.
    painter.setPen(QPen(color, 0));
    painter.setBrush(Qt::NoBrush);
    // Each arc is a half circle. From 45 degrees it covers the upper left side, from 225 degrees
    // the lower right, and the two together give the raised or sunken look.
    painter.drawArc(circle(x, y, radius), fromDegrees * 16, 180 * 16);
}

void disc(QPainter &painter, const QColor &fill, const QColor &outline, double x, double y, double radius)
{
    painter.setPen(QPen(outline, 0));
    painter.setBrush(fill);
    painter.drawEllipse(circle(x, y, radius));
}

} // namespace

KavoOptionButton::KavoOptionButton(QWidget *parent) : QWidget(parent), m_label(new QLabel(this))
{
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setTextFormat(Qt::PlainText);
    // Clicks on the caption are clicks on the button.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTabStop(true);
    placeCaption();
}

void KavoOptionButton::setValue(bool value)
{
    if (value)
        choose();
    else
        clear();
    markSettingChanged();
}

QString KavoOptionButton::Caption() const { return m_label->text(); }

void KavoOptionButton::setCaption(const QString &value)
{
    m_label->setText(value);
    m_label->adjustSize();
    // The label's height may have changed with the text, so it is centred again.
    placeCaption();
    update();
    markSettingChanged();
}

void KavoOptionButton::setEnabled(bool value)
{
    QWidget::setEnabled(value);
    setTabStop(value);
    m_label->setEnabled(value);
    update();
    markSettingChanged();
}

void KavoOptionButton::clear()
{
    m_value = false;
    update();
}

void KavoOptionButton::choose()
{
    // isEnabled() is also false while a parent is disabled. Choosing a selected button again
    // raises no second Click.
    if (!isEnabled() || m_value)
        return;
    QWidget *container = parentWidget();
    // In a container of another kind the buttons do not exclude one another, and their tab stops
    // stay as they are.
    if (container && (container->isWindow() || qobject_cast<KavoFrame *>(container))) {
        const auto siblings = container->findChildren<KavoOptionButton *>(QString(), Qt::FindDirectChildrenOnly);
        for (KavoOptionButton *sibling : siblings) {
            if (sibling == this)
                continue;
            sibling->clear();
            // Only the chosen button of a group stays in the tab order; the others can still take
            // the focus by a click.
            sibling->setTabStop(false);
        }
        setTabStop(true);
    }
    // The value is set, and the siblings are cleared, before Click is raised, so a handler sees
    // the group in its new state.
    m_value = true;
    update();
    Q_EMIT Click();
}

void KavoOptionButton::setTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }

void KavoOptionButton::placeCaption()
{
    m_label->move(Twips::toPixelsX(CaptionLeft), (height() - m_label->height()) / 2);
}

void KavoOptionButton::readProperties(const PropertyBag &bag)
{
    // One unreadable setting does not keep the others from being read.
    const QVariant caption = bag.read(QStringLiteral("Caption"), QString());
    if (caption.canConvert<QString>())
        setCaption(caption.toString());
    // Value comes before Enabled because choose() does nothing on a disabled button: a setting of
    // true read after disabling would be lost.
    const QVariant value = bag.read(QStringLiteral("Value"), false);
    if (value.canConvert<bool>())
        setValue(value.toBool());
    const QVariant enabled = bag.read(QStringLiteral("Enabled"), true);
    if (enabled.canConvert<bool>())
        setEnabled(enabled.toBool());
}

void KavoOptionButton::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("Caption"), Caption());
    bag.write(QStringLiteral("Value"), m_value);
    bag.write(QStringLiteral("Enabled"), isEnabled());
}

void KavoOptionButton::paintEvent(QPaintEvent *)
{
    const QPalette &colors = palette();
    const QColor face = ColorValue::toColor(ColorValue::system(ColorValue::ButtonFace), colors);
    const QColor shadow = ColorValue::toColor(ColorValue::system(ColorValue::ButtonShadow), colors);
    const QColor text = ColorValue::toColor(ColorValue::system(ColorValue::ButtonText), colors);
    const QColor highlight = ColorValue::toColor(ColorValue::system(ColorValue::ButtonHighlight), colors);

    QPainter painter(this);
    // From here on the drawing units are twips, so the radii above apply at any screen resolution.
    painter.scale(1 / Twips::perPixelX(), 1 / Twips::perPixelY());
    const double c = roundHalfEven(Twips::fromPixelsY(height()) / 2);

    arc(painter, shadow, CentreX, c, OuterShadowRadius, 45);
    arc(painter, highlight, CentreX, c, OuterHighlightRadius, 225);
    arc(painter, text, CentreX, c, InnerRadius, 45);
    arc(painter, face, CentreX, c, InnerRadius, 225);
    // A disabled button has its well filled with the face color, so it looks flat instead of
    // bright.
    const QColor well = isEnabled() ? highlight : face;
    disc(painter, well, well, CentreX, c, WellRadius);
    if (m_value) {
        if (isEnabled())
            disc(painter, text, highlight, CentreX, c, DotRadius);
        else
            disc(painter, shadow, face, CentreX, c, DotRadius);
    }
    if (m_hasFocus) {
        // The label's geometry is in pixels and has to be converted to the painter's twips before
        // the focus rectangle is drawn around it.
        const QRectF label(Twips::fromPixelsX(m_label->x()), Twips::fromPixelsY(m_label->y()),
                           Twips::fromPixelsX(m_label->width()), Twips::fromPixelsY(m_label->height()));
        painter.setPen(QPen(shadow, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(label.adjusted(-FocusMargin, -FocusMargin, FocusMargin, FocusMargin));
    }
}

void KavoOptionButton::resizeEvent(QResizeEvent *event)
{
    placeCaption();
    QWidget::resizeEvent(event);
}

void KavoOptionButton::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void KavoOptionButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The press must have begun on this button and the release must lie inside it, so dragging off
    // before letting go cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        choose();
}

void KavoOptionButton::keyPressEvent(QKeyEvent *event)
{
    // A held space bar sends repeated presses; only the first one counts. Other keys go on to the
    // base class.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        choose();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KavoOptionButton::focusInEvent(QFocusEvent *event)
{
    m_hasFocus = true;
    update();
    QWidget::focusInEvent(event);
}

void KavoOptionButton::focusOutEvent(QFocusEvent *event)
{
    m_hasFocus = false;
    update();
    QWidget::focusOutEvent(event);
}

} // namespace vantorel
