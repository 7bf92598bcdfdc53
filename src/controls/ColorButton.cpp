#include "controls/ColorButton.h"

#include "frame/ColorValue.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace vantorel {

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
    , m_backColor(ColorValue::system(ColorValue::ButtonFace))
{
}

void ColorButton::setBackColor(int32_t color)
{
    m_backColor = color;
    update();
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // The whole face inside the bevel is the color, flat, so the user sees
    // exactly the color that is stored.
    const QRect face = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.fillRect(face, ColorValue::toColor(m_backColor, palette()));
    if (!text().isEmpty())
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face.adjusted(-1, -1, 1, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace vantorel
