// How the lighting dialog's three sliders stand for a light's values: the
// slider's range, steps and ticks, where a value puts the thumb, what value a
// position stands for, and the readout shown beside it. The distance slider
// is logarithmic (0.1 at the left end, 10,000 near position 714, 1,000,000 at
// the right end) so that both a lamp on the desk and one across the site can
// be set; the diameter slider is quadratic, fine for small lights.
#pragma once

#include <QString>

class QSlider;

namespace vantorel {

struct LightSliderScale {
    int minimum;
    int maximum;
    int singleStep;
    int pageStep;
    int tickInterval;
    // The thumb position for a light's value, kept in the range; a value that
    // is not a number puts it at the left end.
    int (*positionOf)(double value);
    // The light's value that a position stands for.
    double (*valueOf)(int position);
    // The text of the readout beside the slider.
    QString (*readout)(int position);

    // Gives slider this scale's range, steps and ticks.
    void applyTo(QSlider &slider) const;
};

namespace LightSliders {

// intensity: 1 to 200, the position is the value.
extern const LightSliderScale intensity;
// distance: 10^(position * 0.007 - 1).
extern const LightSliderScale distance;
// diameter: position^2 / 1000.
extern const LightSliderScale diameter;

} // namespace LightSliders

} // namespace vantorel
