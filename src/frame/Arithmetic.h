// Rounding and the two small comparisons the component's number rules fix:
// whole numbers round halves to even, and a value past 32 bits is the
// overflow run-time error, not a wrapped number.
#pragma once

#include <cstdint>

namespace vantorel {

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);
// roundHalfEven into 32 bits; the overflow run-time error when out of range.
int32_t roundToInt32(double value);

int32_t clampLong(int32_t value, int32_t low, int32_t high);
double maxDouble(double a, double b);

} // namespace vantorel
