// The geometry of the color map strip, in pixels of the control's client
// area: where an entry's bar stands, which bar a press picks, how a dragged
// bar moves the others, and the color between two entries. Shared by the
// painting, the mouse handling and the tests.
#pragma once

#include <QColor>
#include <QPointF>

#include <array>

namespace vantorel::colormap {

constexpr int EntryCount = 5;
using Values = std::array<double, EntryCount>;

// The entry positions of a new control.
constexpr Values InitialValues{0, 0.3, 0.6, 0.8, 1};

// Vertical extents, fixed in pixels whatever the control's height.
constexpr int TickTop = 10;
constexpr int TickBottom = 20;
constexpr int StripTop = 24;
constexpr int StripBottom = 49;
constexpr int BarTop = 19;
constexpr int BarBottom = 54;
constexpr int BarHalfWidth = 5;
constexpr int TickCount = 7; // at eighths of the strip

// No bar is being dragged.
constexpr int NoBar = -1;

// Where position 0 and position 1 of the strip lie.
struct Strip {
    double left = 0;
    double span = 0;

    // 5 % margins on a control inner width pixels wide.
    static Strip ofWidth(double width) { return {0.05 * width, 0.9 * width}; }

    // The exact x of a position, as the mouse compares it.
    double exactX(double value) const { return value * span + left; }
    // The pixel column of a position, halves to the even neighbour.
    double x(double value) const;
    // The position under x, limited to 0..1.
    double valueAt(double x) const;
    // The pixel column of tick mark k (1 to 7).
    double tickX(int k) const;
};

// The inner bar (1 to 3) a press at point picks, the lower index first when
// bars coincide; NoBar when none lies within 5 pixels; current when the press
// is above or below the bars.
int barAt(const Values &values, const Strip &strip, const QPointF &point, int current);

// Moves bar (1 to 3) to value, limited to 0..1, pushing the inner bars it
// passes along so the positions stay in order.
void dragBar(Values &values, int bar, double value);

// The color at pixel x between the entries at columns x0 < x1, each part
// weighted by nearness and rounded half to even.
QColor blend(const QColor &first, const QColor &second, double x0, double x1, double x);

} // namespace vantorel::colormap
