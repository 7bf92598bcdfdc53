/*
 * Draws and drives a dial that opens to the left, as a quarter or a half circle. The flag
 * m_plusMinus feeds the layout, the scroll range, the click limit and the arc, which have to
 * agree, so it is changed through setPlusMinus. DialControl calls the overrides here when it
 * paints, lays out or takes input, and the formulas come from dial::elevation.
 */
#include "controls/ElevationControl.h"

#include "controls/SettingReaders.h"

#include <QPainter>
#include <QScrollBar>

namespace vantorel {

ElevationControl::ElevationControl(QWidget *parent)
    : DialControl(Design{"Label1", "ElevationReadout", dial::elevation::CaptionWidth, QStringLiteral("Elevation"), QStringLiteral("#0.00"),
                         Qt::Vertical, dial::elevation::scrollMaximum(false), 90.0},
                  parent)
{
    // Done here because it needs scrollPositionOf, which the base constructor cannot call. It
    // moves the bar from 0, which stands for 90 degrees, to 900.
    setValue(0);
}

void ElevationControl::setPlusMinus(bool plusMinus)
{
    m_plusMinus = plusMinus;
    // Narrowing the range can change the value: a bar at 1350 (-45 degrees) is pulled to 900, and
    // its signal sets the value to 0 through scrollBarChanged and raises Change.
    scrollBar()->setRange(0, dial::elevation::scrollMaximum(plusMinus));
    // The places of the children do not depend on the flag, so a repaint is enough.
    update();
    markSettingChanged();
}

dial::DialLayout ElevationControl::dialLayout() const { return dial::elevation::layout(sizeInTwips(), m_plusMinus, captionWidth()); }

int ElevationControl::scrollPositionOf(double value) const
{
    return dial::elevation::scrollPositionOf(value, m_plusMinus);
}

double ElevationControl::valueOfScrollPosition(int position) const { return dial::elevation::valueOf(position); }

double ElevationControl::angleAt(const QPointF &point, const dial::DialLayout &layout) const
{
    return dial::elevation::angleAt(point, layout.centre, m_plusMinus);
}

void ElevationControl::paintDial(QPainter &painter, const dial::DialLayout &layout) const
{
    const QPointF centre = layout.centre;
    const double r = layout.radius;
    const QRectF circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    painter.setPen(outlinePen());
    painter.setBrush(Qt::NoBrush);
    // Qt counts angles counter-clockwise from three o'clock in 1/16 degree.
    constexpr int Up = 90 * 16;
    // The arc smooth; the straight lines stay crisp on the pixels.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A positive span runs counter-clockwise, from twelve o'clock over the left to nine o'clock,
    // or on to six o'clock for the half circle.
    painter.drawArc(circle, Up, (m_plusMinus ? 180 : 90) * 16);
    painter.restore();
    if (m_plusMinus) {
        painter.drawLine(QPointF(centre.x(), centre.y() + r), QPointF(centre.x(), centre.y() - r));
    } else {
        painter.drawLine(centre, QPointF(centre.x(), centre.y() - r));
    }
    painter.drawLine(centre, QPointF(centre.x() - r, centre.y())); // horizon
    painter.setPen(pointerPen());
    painter.drawLine(centre, dial::elevation::pointerEnd(layout, Value()));
}

void ElevationControl::readOwnProperties(const PropertyBag &bag)
{
    settings::read(bag, QStringLiteral("PlusMinus"), false, settings::asBoolean, [this](bool b) { setPlusMinus(b); });
}

void ElevationControl::writeOwnProperties(PropertyBag &bag) const { bag.write(QStringLiteral("PlusMinus"), m_plusMinus); }

} // namespace vantorel
