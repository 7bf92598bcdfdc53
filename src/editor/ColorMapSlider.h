// The color map of a material: five entries, each a position between 0 and
// 1 and a color, edited on a horizontal strip whose color runs through the
// entries. The three inner bars are dragged with the mouse; each entry's
// color button opens the color chooser. The control raises no events of its
// interface: its owner reads Color and Value when it needs them. Qt code may
// listen to editedByUser to follow the user's changes as they happen.
#pragma once

#include "editor/ColorMapStrip.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;

namespace vantorel {

class ColorButton;

class ColorMapSlider : public QWidget {
    Q_OBJECT

public:
    explicit ColorMapSlider(QWidget *parent = nullptr);

    // The face color of MapColor(idx); 0 (black) for an index outside 0..4.
    int32_t Color(int idx) const;
    // Sets the face color of MapColor(idx); ignored outside 0..4. The strip
    // shows it at the next repaint.
    void setColor(int idx, int32_t color);

    // The position of entry idx; 0 for an index outside 0..4.
    double Value(int idx) const;
    // Sets an inner entry (1..3) as given, neither limited nor reordered, and
    // shows it in its label; other indices are ignored, so the ends stay at 0
    // and 1. The strip shows it at the next repaint. Raises the overflow
    // error when the label cannot show it; the value is kept all the same.
    void setValue(int idx, double value);

    // The button of entry idx's color (0..4).
    ColorButton *colorButton(int idx) const { return m_mapColor.at(static_cast<std::size_t>(idx)); }

    // The strip's geometry for the current width, in pixels.
    colormap::Strip strip() const { return m_strip; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user moved a bar or chose a color; never sent for changes by code.
    void editedByUser();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The keyboard: the arrows move the marker that has the focus (Page Up
    // and Down by a tenth), Tab and Shift+Tab go from marker to marker
    // before they leave the strip.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

public:
    // The inner entry (1 to 3) the keyboard moves.
    int focusedMarker() const { return m_keyBar; }

private:
    void showValue(int idx);
    void chooseColor(int idx);
    void paintStrip(QPainter &painter) const;
    void paintBar(QPainter &painter, int idx) const;

    std::array<ColorButton *, colormap::EntryCount> m_mapColor{};
    std::array<QLabel *, colormap::EntryCount> m_mapValue{};
    QLabel *m_labelZero;
    QLabel *m_labelOne;

    colormap::Values m_values = colormap::InitialValues;
    int m_draggedBar = 0; // none yet
    int m_keyBar = 1;
    colormap::Strip m_strip;
    int32_t m_outlineColor;
    int32_t m_barColor;
    int32_t m_lineColor;
};

} // namespace vantorel
