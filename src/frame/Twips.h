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

// Places a widget at a rectangle given in twips (left, top, width, height),
// relative to its parent or, for a window, its client area.
void setGeometry(QWidget *widget, double left, double top, double width, double height);

} // namespace vantorel::Twips
