/*
 * Supplies the azimuth-specific parts of a DialControl: its captions and number format, the
 * conversions between scroll position, mouse point and angle, and the dial's drawing. The geometry
 * and conversions are delegated to dial::azimuth, so painting and hit-testing work from the same
 * DialLayout.
 */
#include "controls/AzimuthControl.h"

#include <QPainter>

namespace vantorel {

AzimuthControl::AzimuthControl(QWidget *parent)
    : DialControl(Design{"AzimuthCaption", "AzimuthReadout", dial::azimuth::CaptionWidth, QStringLiteral("Azimuth"), QStringLiteral("##0.00"),
                         Qt::Horizontal, dial::azimuth::ScrollMaximum, 0.0},
                  parent)
{
    // Set in this body because virtual calls reach this class's overrides only after the base
    // constructor has finished.
    setValue(0);
}

dial::DialLayout AzimuthControl::dialLayout() const { return dial::azimuth::layout(sizeInTwips(), captionWidth()); }

int AzimuthControl::scrollPositionOf(double value) const { return dial::azimuth::scrollPositionOf(value); }

double AzimuthControl::valueOfScrollPosition(int position) const { return dial::azimuth::valueOf(position); }

double AzimuthControl::angleAt(const QPointF &point, const dial::DialLayout &layout) const
{
    return dial::azimuth::angleAt(point, layout.centre);
}

void AzimuthControl::paintDial(QPainter &painter, const dial::DialLayout &layout) const
{
    const QPointF centre = layout.centre;
    const double r = layout.radius;
    painter.setPen(outlinePen());
    painter.setBrush(Qt::NoBrush);
    // The circle smooth; the straight lines stay crisp on the pixels.
    painter.save();
    // The pen and brush are set before save(), so restore() drops only the antialiasing.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(centre, r, r);
    painter.restore();
    // Widget y grows downwards, so subtracting the radius points up.
    painter.drawLine(centre, QPointF(centre.x(), centre.y() - r)); // north
    painter.setPen(pointerPen());
    painter.drawLine(centre, dial::azimuth::pointerEnd(layout, Value()));
}

} // namespace vantorel
