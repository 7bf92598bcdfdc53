#include "controls/EtchedLines.h"

#include <QPainter>

#include <cstdlib>

namespace vantorel {

void EtchedLines::line(const QColor &color, int x1, int y1, int x2, int y2) const
{
    // Only axis-parallel lines are drawn; the end point is excluded by
    // stepping it one pixel back towards the start.
    if (x1 == x2 && y1 == y2)
        return;
    if (y1 == y2) {
        const int last = x2 > x1 ? x2 - 1 : x2 + 1;
        m_painter.fillRect(QRect(QPoint(std::min(x1, last), y1), QPoint(std::max(x1, last), y1)), color);
    } else if (x1 == x2) {
        const int last = y2 > y1 ? y2 - 1 : y2 + 1;
        m_painter.fillRect(QRect(QPoint(x1, std::min(y1, last)), QPoint(x1, std::max(y1, last))), color);
    } else {
        m_painter.setPen(color);
        m_painter.drawLine(x1, y1, x2, y2);
    }
}

} // namespace vantorel
