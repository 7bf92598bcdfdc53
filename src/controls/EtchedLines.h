// Straight lines the way the classic window system draws them: from the first
// point up to, but not including, the second, one pixel wide. The etched
// borders of the frame controls are made of them, in shadow and highlight.
#pragma once

#include <QColor>

class QPainter;

namespace vantorel {

class EtchedLines {
public:
    EtchedLines(QPainter &painter, QColor shadow, QColor highlight)
        : m_painter(painter), m_shadow(shadow), m_highlight(highlight)
    {
    }

    void shadow(int x1, int y1, int x2, int y2) const { line(m_shadow, x1, y1, x2, y2); }
    void highlight(int x1, int y1, int x2, int y2) const { line(m_highlight, x1, y1, x2, y2); }

    // A horizontal or vertical line in color, the end point left out.
    void line(const QColor &color, int x1, int y1, int x2, int y2) const;

private:
    QPainter &m_painter;
    QColor m_shadow;
    QColor m_highlight;
};

} // namespace vantorel
