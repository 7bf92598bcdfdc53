// What the dial tests share: a shown control of a chosen size, and the
// picture and click points of a dial in pixels.
#pragma once

#include "controls/DialControl.h"

#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace dialtest {

constexpr double TwipsPerPixel = 15; // the tests run at 96 dpi

inline QPoint pixelOf(const QPointF &twips)
{
    return {static_cast<int>(std::floor(twips.x() / TwipsPerPixel)),
            static_cast<int>(std::floor(twips.y() / TwipsPerPixel))};
}

// A point r * fraction from the centre in the direction of end.
inline QPointF towards(const QPointF &centre, const QPointF &end, double fraction)
{
    return centre + (end - centre) * fraction;
}

// Whether color is painted at pixel p or right beside it (lines drawn
// aliased may fall on either neighbour of a point between two pixels).
inline bool paintedNear(const QImage &image, const QPoint &p, const QColor &color)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(p + QPoint(dx, dy)) == color)
                return true;
    return false;
}

inline void show(QWidget &control, int width, int height)
{
    control.resize(width, height);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
}

inline QImage picture(QWidget &control) { return control.grab().toImage(); }

inline QLineEdit *readout(const QWidget &control, const char *name)
{
    return control.findChild<QLineEdit *>(QString::fromLatin1(name));
}

inline QScrollBar *scrollBar(const QWidget &control)
{
    return control.findChild<QScrollBar *>(QStringLiteral("ScrollBar"));
}

const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

} // namespace dialtest
