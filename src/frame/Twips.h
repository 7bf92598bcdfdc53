// Twips, the unit in which dialog positions and sizes are given: 1/1440 inch,
// 15 twips per pixel at 96 dots per inch. Every conversion between twips and
// pixels goes through here, with the primary screen's logical dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

class QWidget;

namespace vantorel::Twips {

// 1440 / logical dpi of the primary screen (15 when there is no screen).
double perPixelX();
double perPixelY();

// Twips to whole pixels, halves to the even neighbour.
int toPixelsX(double twips);
int toPixelsY(double twips);
QPoint toPixels(double left, double top);
QRect toPixels(double left, double top, double width, double height);
QSize sizeToPixels(double width, double height);

// Pixels to twips, not rounded.
double fromPixelsX(double pixels);
double fromPixelsY(double pixels);

} // namespace vantorel::Twips

namespace vantorel {

// A rectangle in twips, as forms give the places of their controls: left and
// top within the parent (a window's client area), then width and height.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    // The same rectangle in whole pixels of the primary screen.
    QRect toPixels() const { return Twips::toPixels(left, top, width, height); }
};

namespace Twips {

// Places widget at rect: the one way forms put a control where the twips
// say. (Forms whose places are left open use Qt layouts instead.)
void place(QWidget *widget, const TwipsRect &rect);

} // namespace Twips

} // namespace vantorel
