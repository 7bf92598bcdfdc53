#include "lighting/LightSliderScale.h"

#include "frame/Arithmetic.h"
#include "frame/NumberText.h"

#include <QSlider>

#include <algorithm>
#include <cmath>

namespace vantorel {

namespace {

// x brought into [low, high] and to the nearest whole number, halves to the
// even neighbour. Clamping before rounding keeps huge values and infinities
// out of the integer conversion.
int clampedPosition(double x, int low, int high)
{
    if (std::isnan(x))
        return low;
    return static_cast<int>(roundHalfEven(std::clamp(x, double(low), double(high))));
}

// One decimal up to 100, none above: the precision a user can set there.
QString sizeReadout(double value) { return formatRounded(value, value <= 100 ? 1 : 0); }

int intensityPosition(double value) { return clampedPosition(value, 1, 200); }
double intensityValue(int position) { return position; }
QString intensityReadout(int position) { return QString::number(position); }

int distancePosition(double value)
{
    return clampedPosition((std::log10(maxDouble(value, 0.1)) + 1) / 0.007, 0, 1000);
}
double distanceValue(int position) { return std::pow(10.0, position * 0.007 - 1); }
QString distanceReadout(int position) { return sizeReadout(distanceValue(position)); }

// A negative diameter has no square root: it stands at the left end, as 0.
int diameterPosition(double value) { return clampedPosition(std::sqrt(value * 1000), 0, 1000); }
double diameterValue(int position) { return double(position) * position / 1000; }
QString diameterReadout(int position) { return sizeReadout(diameterValue(position)); }

} // namespace

void LightSliderScale::applyTo(QSlider &slider) const
{
    slider.setRange(minimum, maximum);
    slider.setSingleStep(singleStep);
    slider.setPageStep(pageStep);
    slider.setTickInterval(tickInterval);
    slider.setTickPosition(QSlider::TicksBelow);
}

namespace LightSliders {

const LightSliderScale intensity{1, 200, 1, 5, 10, intensityPosition, intensityValue, intensityReadout};
const LightSliderScale distance{0, 1000, 1, 100, 100, distancePosition, distanceValue, distanceReadout};
const LightSliderScale diameter{0, 1000, 1, 100, 100, diameterPosition, diameterValue, diameterReadout};

} // namespace LightSliders

} // namespace vantorel
