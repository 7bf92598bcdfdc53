// What the azimuth and elevation dials share: a caption, a text readout and a
// scroll bar that always show the dial's value, a drawn dial that takes a
// click, the Change signal, and the stored settings.
#pragma once

#include "controls/DialGeometry.h"
#include "controls/PropertyBag.h"
#include "frame/ColorValue.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPainter;
class QPen;
class QScrollBar;

namespace vantorel {

class DialControl : public QWidget, public StoredSettings {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString FormatString READ FormatString WRITE setFormatString)
    Q_PROPERTY(double Value READ Value WRITE setValue NOTIFY Change)
    Q_PROPERTY(qint32 PointerColor READ PointerColor WRITE setPointerColor)
    Q_PROPERTY(qint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint32 PointerWidth READ PointerWidth WRITE setPointerWidth)

public:
    // The caption label's text.
    QString Caption() const;
    // Sets the caption, lays the children out again and repaints.
    void setCaption(const QString &caption);

    // Kept and stored only; the readout always shows two decimals.
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString &format);

    // The angle in degrees, of any size; only the scroll position is limited.
    double Value() const { return m_value; }
    // Shows the value in the readout, the scroll bar and the dial and raises
    // Change, also when the value is the same as before. Raises the overflow
    // error when the readout cannot show it (beyond 21474836.47); the value
    // is kept all the same.
    void setValue(double value);

    int32_t PointerColor() const { return m_pointerColor; }
    void setPointerColor(int32_t color);
    // Colors the dial's outline and reference lines, the caption and the
    // readout text.
    int32_t ForeColor() const { return m_foreColor; }
    void setForeColor(int32_t color);
    int32_t BackColor() const { return m_backColor; }
    void setBackColor(int32_t color);
    // Pen width of the pointer, in pixels.
    int32_t PointerWidth() const { return m_pointerWidth; }
    void setPointerWidth(int32_t width);

    // Settings in their stored order: Value, PointerColor, ForeColor,
    // BackColor, PointerWidth, Caption, the dial's own ones, FormatString.
    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

    // An angle as a screen reader says it: "8°".
    static QString degrees(double value);

    // Where everything stands for the control's current size, in twips.
    virtual dial::DialLayout dialLayout() const = 0;

    // What a layout gives a dial, and the least it may: room for the
    // caption, the readout, the scroll bar and a circle large enough to aim
    // at with the mouse.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Raised on every assignment of Value and after every edit of the
    // readout, move of the scroll bar and click on the dial.
    void Change(double value);

protected:
    struct Design {
        const char *captionName;
        const char *readoutName;
        double captionWidth;
        QString caption;
        QString formatString;
        Qt::Orientation orientation;
        int scrollMaximum;
        // The value of a readout text that is not a number.
        double readoutFallback;
    };
    DialControl(const Design &design, QWidget *parent);

    virtual int scrollPositionOf(double value) const = 0;
    virtual double valueOfScrollPosition(int position) const = 0;
    // The value a click at point (twips) picks.
    virtual double angleAt(const QPointF &point, const dial::DialLayout &layout) const = 0;
    // Draws the dial with the painter in twips; pens are in pixels.
    virtual void paintDial(QPainter &painter, const dial::DialLayout &layout) const = 0;
    // The dial's own settings, read and written after Caption.
    virtual void readOwnProperties(const PropertyBag &) {}
    virtual void writeOwnProperties(PropertyBag &) const {}

    QScrollBar *scrollBar() const { return m_scrollBar; }
    QSizeF sizeInTwips() const;
    // The caption's designed width, or what its text needs when that is more
    // (the designed width was made for a narrower font), in twips.
    double captionWidth() const;
    // The 1-pixel pen of the outline and reference lines (logical pixels,
    // so it widens with the rest at 200 %).
    QPen outlinePen() const;
    // The pointer's pen, PointerWidth logical pixels wide.
    QPen pointerPen() const;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor foreground() const;
    void layoutChildren();
    void applyForeColor();
    void applyBackColor();
    void readoutEdited(const QString &text);
    void scrollBarChanged(int position);

    QLabel *m_caption;
    QLineEdit *m_readout;
    QScrollBar *m_scrollBar;
    double m_readoutFallback;
    double m_designedCaptionWidth;
    QString m_defaultCaption;
    QString m_defaultFormatString;

    double m_value = 0;
    bool m_updating = false;
    int32_t m_pointerColor = ColorValue::rgb(0, 0, 255);
    int32_t m_pointerWidth = 4;
    int32_t m_foreColor = ColorValue::rgb(0, 0, 0);
    int32_t m_backColor = ColorValue::system(ColorValue::ButtonFace);
    QString m_formatString;
};

} // namespace vantorel
