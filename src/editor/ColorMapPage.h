// The "Color Map" page of the material editor: the color map strip of the
// procedural types, or a note that the type shown needs none.
#pragma once

#include "controls/KavoFrame.h"

class QLabel;

namespace vantorel {

class ColorMapSlider;

class ColorMapPage : public KavoFrame {
    Q_OBJECT
public:
    explicit ColorMapPage(QWidget *parent = nullptr);

    ColorMapSlider &slider() const { return *m_slider; }
    // On: the strip with its labels; off: the note instead.
    void setColorMapOn(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ColorMapSlider *m_slider;
    QLabel *m_valueRange;
    QLabel *m_colors;
    QLabel *m_help;
    QLabel *m_disabled;
};

} // namespace vantorel
