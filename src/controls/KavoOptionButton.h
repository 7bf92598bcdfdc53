// A drawn option button with a caption. Choosing it clears the other option
// buttons that share its container, when that container is a form or a
// KavoFrame.
#pragma once

#include "controls/PropertyBag.h"

#include <QWidget>

class QLabel;

namespace vantorel {

class KavoOptionButton : public QWidget, public StoredSettings {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
public:
    // A new button is selected and enabled until its stored settings are
    // read; forms read them (an empty bag gives the defaults: not selected).
    explicit KavoOptionButton(QWidget *parent = nullptr);

    // Selected. Setting true acts as a click (nothing on a disabled or
    // already selected button); setting false clears.
    bool Value() const { return m_value; }
    void setValue(bool value);
    // The caption, 240 twips from the left edge, centred vertically.
    QString Caption() const;
    void setCaption(const QString &value);
    // Accepts clicks and is a tab stop; drawn dimmed when false.
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool value);
    // Deselects without raising Click and without selecting another button.
    void clear();
    // Whether the button has the keyboard focus (the focus mark is drawn).
    bool hasFocusMark() const { return m_hasFocus; }

    // Stored settings "Caption" (default empty), "Value" (default false) and
    // "Enabled" (default true), read in this order through the setters.
    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

    // The caption label ("Label1").
    QLabel *captionLabel() const { return m_label; }

Q_SIGNALS:
    // The button was chosen: by the mouse, the space bar or Value = true.
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void choose();
    void setTabStop(bool tabStop);
    void placeCaption();

    QLabel *m_label;
    bool m_value = true;
    bool m_hasFocus = false;
    bool m_pressed = false;
};

} // namespace vantorel
