// Angle functions of the sun calculation and the dials. They keep the
// behaviour (and the 15-digit value of pi) that existing results were made
// with, so computed directions match to the last digit.
#pragma once

namespace vantorel::geometry {

constexpr double Pi = 3.14159265358979;
constexpr double TwoPi = 6.28318530717958;

// Radians; exactly 1 and -1 give +-pi/2, anything beyond gives 0.
double arcSin(double x);
// Radians in (-pi, pi]; |x| below 1e-8 counts as zero.
double arcTan2(double y, double x);
// Radians in [0, 2 pi).
double arcTan2Positive(double y, double x);

constexpr double radians(double degrees) { return degrees * Pi / 180.0; }
constexpr double degrees(double radians) { return radians * 180.0 / Pi; }

} // namespace vantorel::geometry
