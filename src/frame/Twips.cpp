/*
 * Converts between twips and pixels, each axis by its own dpi. The dpi is read from the primary
 * screen at every call, so nothing is cached and a changed value counts from the next conversion.
 * Only the way to pixels rounds.
 */
#include "frame/Twips.h"

#include "frame/Arithmetic.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vantorel::Twips {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double FallbackDpi = 96.0;

double perPixel(double (QScreen::*dpi)() const)
{
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    const double value = screen ? (screen->*dpi)() : FallbackDpi;
    // A dpi of 0 or less would make the factor infinite or negative, so 96 stands in: 1440 / 96 =
    // 15.
    return TwipsPerInch / (value > 0 ? value : FallbackDpi);
}

int pixelsOf(double twips, double perPixel) { return static_cast<int>(roundHalfEven(twips / perPixel)); }

} // namespace

double perPixelX() { return perPixel(&QScreen::logicalDotsPerInchX); }
double perPixelY() { return perPixel(&QScreen::logicalDotsPerInchY); }

int toPixelsX(double twips) { return pixelsOf(twips, perPixelX()); }
int toPixelsY(double twips) { return pixelsOf(twips, perPixelY()); }

QPoint toPixels(double left, double top) { return {toPixelsX(left), toPixelsY(top)}; }

QRect toPixels(double left, double top, double width, double height)
{
    // Position and size are rounded separately. At 15 twips per pixel, left 22 and width 22 give 1
    // + 1 = 2, while an edge at 44 alone would round to 3.
    return {toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height)};
}

QSize sizeToPixels(double width, double height) { return {toPixelsX(width), toPixelsY(height)}; }

double fromPixelsX(double pixels) { return pixels * perPixelX(); }
double fromPixelsY(double pixels) { return pixels * perPixelY(); }

void place(QWidget *widget, const TwipsRect &rect) { widget->setGeometry(rect.toPixels()); }

} // namespace vantorel::Twips
