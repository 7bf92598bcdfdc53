#include "frame/Arithmetic.h"

#include <vantorel/Object.h>

#include <cmath>

namespace vantorel {

double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest
    // with ties to even unless someone changed it; that is what we want.
    return std::nearbyint(value);
}

int32_t roundToInt32(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw AutomationError::runtime(RuntimeError::Overflow);
    return static_cast<int32_t>(rounded);
}

int32_t clampLong(int32_t value, int32_t low, int32_t high)
{
    if (value < low)
        return low;
    if (value < high)
        return value;
    return high;
}

double maxDouble(double a, double b) { return a <= b ? b : a; }

} // namespace vantorel
