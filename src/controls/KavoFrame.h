// A captioned group box drawn as an etched rectangle in the system's
// three-dimensional colors. The controls placed in it are its children, so
// they move, hide and show with it.
#pragma once

#include "controls/PropertyBag.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLayout;

namespace vantorel {

class KavoFrame : public QWidget, public StoredSettings {
    Q_OBJECT
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    // A new frame: border style 1, no caption.
    explicit KavoFrame(QWidget *parent = nullptr);

    // 1 or more: the frame and its caption are drawn; 0 or less: nothing is.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int value);
    // The caption, shown in a gap of the top edge when not empty.
    QString Caption() const;
    void setCaption(const QString &value);
    // The controls placed in the frame, in the order they were added.
    QList<QWidget *> Controls() const;

    // Stored settings "Caption" (default empty) and "BorderStyle" (default 1).
    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

    // Lays the frame's controls out with layout, leaving room for the
    // caption in the top edge.
    void setInnerLayout(QLayout *layout);

    // The caption label ("Label1").
    QLabel *captionLabel() const { return m_label; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showCaptionWhenDrawn();

    QLabel *m_label;
    int m_borderStyle = 1;
};

} // namespace vantorel
