// Drives modal windows from a test. A test queues steps, then calls the code
// that runs a modal dialog; each step runs when a modal window
// (QApplication::activeModalWidget()) is up that matches it, in turn. Steps
// that open a further modal window (a button that shows a message box) may do
// so synchronously: the driver keeps polling inside the nested run.
//
// A step whose window does not appear within the timeout, and a modal window
// still up with no step left for it, fail the test and close the window, so
// no test can hang on a dialog nobody answers. When the driver goes out of
// scope, steps that never ran fail the test.
//
//     testkit::ModalDriver driver;
//     driver.on("LayerDialog", [](QWidget &w) { testkit::click(w, "CancelButton"); });
//     EXPECT_FALSE(selection->Show(QString()));
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

namespace testkit {

class ModalDriver {
public:
    using Action = std::function<void(QWidget &window)>;

    explicit ModalDriver(std::chrono::milliseconds stepTimeout = std::chrono::seconds(5));
    ~ModalDriver();
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    // Queues action for the next modal window whose objectName or class
    // (QMessageBox, QFileDialog, QColorDialog, a form's class) is window.
    ModalDriver &on(const QString &window, Action action);
    // Queues action for whatever modal window comes next.
    ModalDriver &onAny(Action action);

    // Whether every queued step has run.
    bool done() const { return m_steps.empty(); }
    // The objectNames (or class names) of the windows the steps ran on.
    const QStringList &visited() const { return m_visited; }

private:
    struct Step {
        QString window;
        Action action;
    };

    void poll();
    void schedule();
    bool matches(const QWidget &window, const QString &name) const;
    void failAndClose(QWidget *window, const QString &why);

    std::chrono::milliseconds m_timeout;
    std::deque<Step> m_steps;
    QStringList m_visited;
    QElapsedTimer m_waiting; // since the current step became due, or the unanswered window appeared
    QPointer<QWidget> m_unanswered;
    bool m_alive = true;
    std::shared_ptr<bool> m_token = std::make_shared<bool>(true);
};

// What steps do with a window. Controls are found by objectName; a missing
// control fails the test.

// The control called name in window (a GoogleTest failure when missing).
template <class T>
T *find(QWidget &window, const QString &name)
{
    T *control = window.findChild<T *>(name);
    if (!control)
        ADD_FAILURE() << "no control " << name.toStdString() << " of the requested kind in "
                      << window.objectName().toStdString();
    return control;
}

// Clicks the button (or any widget) called name.
void click(QWidget &window, const QString &name);
// Replaces the text of the line edit, spin box or combo box called name, as
// the user would by selecting all and typing.
void type(QWidget &window, const QString &name, const QString &text);
// Presses a key on the control called name, or on the window when name is
// empty.
void pressKey(QWidget &window, const QString &name, Qt::Key key);
// Chooses the entry with text in the list, tree or combo box called name (for
// a tree or table: a click on its first column).
void choose(QWidget &window, const QString &name, const QString &text);
// Moves the pointer onto the widget called name.
void hover(QWidget &window, const QString &name);
// Closes the window by its title bar.
void closeByTitleBar(QWidget &window);

// Answers a QMessageBox with one of its buttons; returns its text.
QString answer(QWidget &messageBox, QMessageBox::StandardButton button);
// Chooses a file in a QFileDialog: the full path, or several names inside
// one folder, then accepts.
void chooseFile(QWidget &fileDialog, const QString &path);
void chooseFiles(QWidget &fileDialog, const QString &folder, const QStringList &names);
// Chooses a color in a QColorDialog and accepts.
void chooseColor(QWidget &colorDialog, const QColor &color);
// Cancels a QDialog (file, color, message box).
void cancel(QWidget &dialog);

} // namespace testkit
