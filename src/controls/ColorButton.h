// A push button whose face shows a color, the way the dialogs let the user
// pick a color: the face color is the button's BackColor, a color value
// (red + 256 * green + 65536 * blue, or a system color).
#pragma once

#include <QPushButton>

#include <cstdint>

namespace vantorel {

class ColorButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE setBackColor)

public:
    explicit ColorButton(QWidget *parent = nullptr);

    // The face color.
    int32_t BackColor() const { return m_backColor; }
    // Sets the face color and repaints the button.
    void setBackColor(int32_t color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int32_t m_backColor;
};

} // namespace vantorel
