// The base of every form of the component: the QDialog that holds a dialog's
// controls while it is loaded. See DialogHost.h for the lifecycle around it.
#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QPushButton;

namespace vantorel {

class DialogForm : public QDialog {
    Q_OBJECT
public:
    // formName becomes the objectName (the dialog's class name), by which
    // tests and tools find the form.
    explicit DialogForm(const QString &formName);
    ~DialogForm() override;

    // Translates the form (translateForm), tells its parts (translated()),
    // then readies it for the keyboard and screen readers: labels find their
    // inputs, controls get their access keys and names (ReadingOrder.h,
    // AccessKeys.h, Accessibility.h). The dialog host runs it once per load,
    // just before onLoad(). Each show then chains Tab in reading order, lets
    // Tab enter option groups at their checked option, renames what changed
    // and puts the focus where the user starts.
    void translate();
    // Runs once per load, after the form has been translated: the place for
    // texts built from strings, list filling and defaults.
    virtual void onLoad() {}
    // Runs when the user closes the window by its title bar (or anything
    // calls close()), before the window hides; the dialog unloads after the
    // modal run returns.
    virtual void onTitleBarClose() {}

    // The button that Escape presses; without one Escape does nothing, so a
    // dialog never ends in a way its own buttons do not offer.
    void setCancelButton(QAbstractButton *button);

    // The button Enter presses wherever the focus is, unless a push button
    // has it (then Enter and Space press that one): the button that ends the
    // dialog the usual way (OK, Save, Done).
    void setDefaultButton(QPushButton *button);
    // Where the focus starts each time the form shows; without one, the
    // first input in reading order on what is shown (where a user types
    // first), else the default button.
    void setInitialFocus(QWidget *control);

    // Whether the form has been on screen since it was loaded.
    bool hasBeenShown() const { return m_shown; }

Q_SIGNALS:
    // The form has just been translated; parts that copy texts between
    // controls (the tabs of PagedFrames) take them now.
    void translated();
    // The window lost activation; the remembered position is taken then.
    void deactivated();
    // The title-bar close was accepted.
    void titleBarClosed();

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void focusFirst();

    QPointer<QAbstractButton> m_cancelButton;
    QPointer<QPushButton> m_defaultButton;
    QPointer<QWidget> m_initialFocus;
    bool m_shown = false;
};

} // namespace vantorel
