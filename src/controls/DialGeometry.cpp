/*
 * Turns angles into scroll positions and pointer ends, and clicks back into angles, for two dials
 * with different zero points. Each layout places the caption and readout first, derives the scroll
 * bar from them and gives the dial what is left, so its steps depend on their order. The two
 * directions of a scroll mapping must stay inverse, or a value would jump once its bar is moved.
 */
#include "controls/DialGeometry.h"

#include "controls/Geometry.h"
#include "frame/Arithmetic.h"
#include "frame/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vantorel::dial {

QString readoutText(double value) { return formatRounded(value, 2); }

int scrollPosition(double mapped, int maximum)
{
    // Limited before the conversion, so a huge typed value cannot overflow.
    const double whole = roundHalfEven(mapped);
    // Negated so that a value that is not a number also ends at 0.
    if (!(whole >= 0))
        return 0;
    if (whole >= maximum)
        return maximum;
    return static_cast<int>(whole);
}

namespace azimuth {

int scrollPositionOf(double value) { return scrollPosition(value * 10, ScrollMaximum); }

double valueOf(int position) { return position / 10.0; }

DialLayout layout(const QSizeF &control, double captionWidth)
{
    DialLayout out;
    out.caption = QRectF(CaptionLeft, CaptionTop, captionWidth, CaptionHeight);
    const double readoutLeft = captionWidth + CaptionGap;
    out.readout = QRectF(readoutLeft, out.caption.top(), control.width() - readoutLeft, ReadoutHeight);
    const double scrollTop = std::max(out.caption.bottom(), out.readout.bottom()) + 60;
    out.scrollBar = QRectF(out.readout.left(), scrollTop, out.readout.width(), ScrollBarThickness);

    const double b = out.scrollBar.bottom();
    out.centre = QPointF(control.width() * 0.5, (b + control.height()) * 0.5);
    // Leaves 100 twips clear above and below the circle: at a height of 2700 the bar ends at 750
    // and the radius is 875.
    out.radius = (control.height() - b) * 0.5 - 100;
    return out;
}

double angleAt(const QPointF &point, const QPointF &centre)
{
    // The sideways distance goes first and the upward one second, so the angle starts at up and
    // grows clockwise. A point straight left gives -90, which becomes 270.
    const double angle = geometry::degrees(geometry::arcTan2(point.x() - centre.x(), centre.y() - point.y()));
    return angle < 0 ? angle + 360 : angle;
}

QPointF pointerEnd(const DialLayout &layout, double value)
{
    const double a = geometry::radians(value);
    return {layout.centre.x() + layout.radius * std::sin(a), layout.centre.y() - layout.radius * std::cos(a)};
}

} // namespace azimuth

namespace elevation {

int scrollPositionOf(double value, bool plusMinus)
{
    // Reversed because position 0 is the top of the bar: 45 gives 450, and -45 gives 1350, which
    // the quarter circle limits to 900.
    return scrollPosition(900 - value * 10, scrollMaximum(plusMinus));
}

double valueOf(int position) { return (900 - position) * 0.1; }

DialLayout layout(const QSizeF &control, bool plusMinus, double captionWidth)
{
    DialLayout out;
    out.caption = QRectF(CaptionLeft, CaptionTop, captionWidth, CaptionHeight);
    const double readoutLeft = captionWidth + CaptionGap;
    out.readout = QRectF(readoutLeft, ReadoutDesignTop, control.width() - readoutLeft, ReadoutHeight);
    const double scrollTop = out.readout.bottom() + 100;
    out.scrollBar = QRectF(control.width() - ScrollBarThickness - 1, scrollTop, ScrollBarThickness,
                           control.height() - scrollTop - 1);

    const double x0 = out.scrollBar.left() - 100;
    const double b = out.readout.bottom();
    double centreY;
    if (plusMinus) {
        centreY = (b + control.height()) * 0.5;
        out.radius = std::min(control.height() - centreY, x0) - 100;
    } else {
        centreY = control.height() - 100;
        out.radius = std::min(centreY - b, x0) - 100;
    }
    // Puts about two thirds of the spare width left of the arc: with the bar at 2744 and a radius
    // of 2125, 619 twips are spare and the centre lands near 2538. x0 keeps it 100 twips off the
    // bar.
    const double centreX = std::min((out.scrollBar.left() - out.radius) * 0.667 + out.radius, x0);
    out.centre = QPointF(centreX, centreY);
    return out;
}

double angleAt(const QPointF &point, const QPointF &centre, bool plusMinus)
{
    // Up and left count as positive. Points right of the centre come out beyond 90 or -90 and are
    // limited to an end of the range: 135 becomes 90.
    const double angle = geometry::degrees(geometry::arcTan2(centre.y() - point.y(), centre.x() - point.x()));
    const double lowest = plusMinus ? -90 : 0;
    return std::clamp(angle, lowest, 90.0);
}

QPointF pointerEnd(const DialLayout &layout, double value)
{
    const double a = geometry::radians(value);
    return {layout.centre.x() - layout.radius * std::cos(a), layout.centre.y() - layout.radius * std::sin(a)};
}

} // namespace elevation

} // namespace vantorel::dial
