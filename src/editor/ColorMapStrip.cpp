/*
 * Converts between entry positions and pixel columns, and applies the rules for picking, dragging
 * and blending; no state is kept here, so the caller carries barAt's answer over to dragBar.
 */
#include "editor/ColorMapStrip.h"

#include "frame/Arithmetic.h"

#include <algorithm>

namespace vantorel::colormap {

double Strip::x(double value) const { return roundHalfEven(exactX(value)); }

double Strip::valueAt(double x) const { return std::clamp((x - left) / span, 0.0, 1.0); }

double Strip::tickX(int k) const { return roundHalfEven(k / 8.0 * span + left); }

int barAt(const Values &values, const Strip &strip, const QPointF &point, int current)
{
    if (point.y() < BarTop || point.y() > BarBottom)
        return current;
    for (int i = 1; i <= 3; ++i) {
        const double p = strip.exactX(values[i]);
        if (p - BarHalfWidth <= point.x() && point.x() <= p + BarHalfWidth)
            return i;
    }
    return NoBar;
}

void dragBar(Values &values, int bar, double value)
{
    // Limited first, so pushed neighbours take the limited value: dragging bar 1 of 0.3, 0.6, 0.8
    // to 0.7 gives 0.7, 0.7, 0.8.
    values[bar] = std::clamp(value, 0.0, 1.0);
    for (int i = 1; i <= 3; ++i) {
        if (i < bar && values[i] > values[bar])
            values[i] = values[bar];
        else if (i > bar && values[i] < values[bar])
            values[i] = values[bar];
    }
}

QColor blend(const QColor &first, const QColor &second, double x0, double x1, double x)
{
    // The weights add up to 1; x0 and x1 must differ. Halfway between 0 and 255, 127.5 becomes
    // 128.
    const double w0 = (x1 - x) / (x1 - x0);
    const double w1 = (x - x0) / (x1 - x0);
    const auto part = [&](int a, int b) { return static_cast<int>(roundHalfEven(a * w0 + b * w1)); };
    return QColor(part(first.red(), second.red()), part(first.green(), second.green()),
                  part(first.blue(), second.blue()));
}

} // namespace vantorel::colormap
