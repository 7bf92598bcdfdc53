// The geometry of the azimuth and elevation dials, as small pure functions
// shared by layout, painting, mouse handling and the tests, so a dial is the
// same picture and answers the same angle for the same state.
//
// Lengths are twips (1/1440 inch) with the y axis pointing down; angles are
// degrees; one scroll bar unit is a tenth of a degree.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace vantorel::dial {

// Where the children stand and where the dial is drawn, in twips.
struct DialLayout {
    QRectF caption;
    QRectF readout;
    QRectF scrollBar;
    QPointF centre;
    double radius = 0;
};

// Design sizes that the layout keeps.
constexpr double CaptionLeft = 0;
constexpr double CaptionTop = 60;
constexpr double CaptionHeight = 195;
constexpr double ReadoutDesignTop = 0;
constexpr double ReadoutHeight = 375;
constexpr double ScrollBarThickness = 255;
constexpr double CaptionGap = 150;

constexpr int ScrollSmallChange = 10;
constexpr int ScrollLargeChange = 50;

// The readout text of a value: rounded to two decimals in the classic form
// (" 45", " .5", "-26.56"). Raises the overflow error beyond 21474836.47.
QString readoutText(double value);

// A mapped value brought to a whole scroll position: halves to the even
// neighbour, then limited to 0..maximum (values of any size are safe).
int scrollPosition(double mapped, int maximum);

namespace azimuth {

constexpr double CaptionWidth = 555;
constexpr int ScrollMaximum = 3600;

int scrollPositionOf(double value);
double valueOf(int position);
// captionWidth: the designed width, or more when the caption's text needs it.
DialLayout layout(const QSizeF &control, double captionWidth = CaptionWidth);
// The compass direction of point: up 0, right 90, down 180, left 270.
double angleAt(const QPointF &point, const QPointF &centre);
// The outer end of the pointer for a value.
QPointF pointerEnd(const DialLayout &layout, double value);

} // namespace azimuth

namespace elevation {

constexpr double CaptionWidth = 660;
// Scroll ranges of the half circle (plus-minus) and the quarter circle.
constexpr int HalfCircleMaximum = 1800;
constexpr int QuarterCircleMaximum = 900;

inline int scrollMaximum(bool plusMinus) { return plusMinus ? HalfCircleMaximum : QuarterCircleMaximum; }
// Position 0 is +90 degrees, 900 the horizon, 1800 is -90 degrees.
int scrollPositionOf(double value, bool plusMinus);
double valueOf(int position);
DialLayout layout(const QSizeF &control, bool plusMinus, double captionWidth = CaptionWidth);
// Level to the left of the centre is 0, up 90, down -90; limited to the
// dial's range (-90..90 with plus-minus, 0..90 without).
double angleAt(const QPointF &point, const QPointF &centre, bool plusMinus);
QPointF pointerEnd(const DialLayout &layout, double value);

} // namespace elevation

} // namespace vantorel::dial
