/*
 * Builds the inverse sine and the quadrant-aware angles on std::atan, answering first the inputs
 * that would make its quotient divide by zero.
 */
#include "controls/Geometry.h"

#include <cmath>

namespace vantorel::geometry {

double arcSin(double x)
{
    if (x == 1.0)
        return Pi / 2;
    if (x == -1.0)
        return -Pi / 2;
    if (std::fabs(x) >= 1.0)
        return 0.0;
    return std::atan(x / std::sqrt(1.0 - x * x));
}

double arcTan2(double y, double x)
{
    if (std::fabs(x) < 1e-8) {
        if (y > 0)
            return Pi / 2;
        if (y < 0)
            return -Pi / 2;
        return 0.0;
    }
    const double t = std::atan(y / x);
    if (x < 0)
        return y >= 0 ? t + Pi : t - Pi;
    return t;
}

double arcTan2Positive(double y, double x)
{
    const double r = arcTan2(y, x);
    // The angle -pi/2, from y = -1 and x = 0, comes out as about 3 pi/2.
    return r < 0 ? r + TwoPi : r;
}

} // namespace vantorel::geometry
