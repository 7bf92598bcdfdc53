/*
 * Polls on a short timer for the active modal window and hands it to the front step of a queue;
 * the helpers further down are what steps use to send that window input. Control runs through a
 * chain of single-shot timers, so nothing happens until the code under test enters an event loop.
 * One clock serves two waits: for the front step's window while steps are queued, and for an
 * unanswered window once the queue is empty. A helper that misses its control records a non-fatal
 * failure and returns, so the step carries on.
 */
#include "testkit/ModalDriver.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testkit {

namespace {

constexpr int PollInterval = 10; // milliseconds

QString describe(const QWidget *window)
{
    if (!window)
        return QStringLiteral("no modal window");
    const QString name = window->objectName();
    return QString::fromLatin1(window->metaObject()->className()) +
           (name.isEmpty() ? QString() : QStringLiteral(" \"") + name + QLatin1Char('"'));
}

QWidget *modalWindow()
{
    QWidget *window = QApplication::activeModalWidget();
    return window && window->isVisible() ? window : nullptr;
}

// A user works in the window that is active; so do the steps, or focus and
// default buttons would not move as they do for a user.
void activate(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return;
    // activateWindow() only asks the platform, which may answer later or not at all, so Qt is told
    // directly as well.
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

} // namespace

ModalDriver::ModalDriver(std::chrono::milliseconds stepTimeout) : m_timeout(stepTimeout) { schedule(); }

ModalDriver::~ModalDriver()
{
    // Expires the weak pointer held by the pending timer, which may still fire after the driver is
    // gone.
    m_token.reset();
    for (const Step &step : m_steps)
        ADD_FAILURE() << "a step for " << (step.window.isEmpty() ? "any window" : step.window.toStdString())
                      << " never ran: its window did not appear";
}

ModalDriver &ModalDriver::on(const QString &window, Action action)
{
    // Only the first step of an empty queue resets the clock; one queued behind others must not
    // prolong the front step's wait. The next poll starts it, so time spent before the event loop
    // runs does not count.
    if (m_steps.empty())
        m_waiting.invalidate();
    m_steps.push_back({window, std::move(action)});
    return *this;
}

ModalDriver &ModalDriver::onAny(Action action) { return on(QString(), std::move(action)); }

void ModalDriver::schedule()
{
    // A new timer for every poll: a step may block in a nested modal run, and
    // the next poll must still fire inside it.
    std::weak_ptr<bool> alive = m_token;
    QTimer::singleShot(PollInterval, [this, alive] {
        if (alive.lock())
            poll();
    });
}

bool ModalDriver::matches(const QWidget &window, const QString &name) const
{
    // inherits() accepts base classes too: "QDialog" matches a QMessageBox as well as a form
    // derived from QDialog.
    return name.isEmpty() || window.objectName() == name || window.inherits(name.toLatin1().constData());
}

void ModalDriver::poll()
{
    schedule();
    QWidget *window = modalWindow();
    if (!m_waiting.isValid())
        m_waiting.start();

    if (!m_steps.empty()) {
        if (window && matches(*window, m_steps.front().window)) {
            // The step leaves the queue before its action runs, so a poll inside a nested modal
            // run finds the following step in front and not this one again. done() is therefore
            // already true while the last action runs.
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            m_visited << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                           : window->objectName());
            // Both waits start afresh, so the next step, or a window left up after the last one,
            // gets the full timeout.
            m_waiting.invalidate();
            m_unanswered = nullptr;
            activate(window);
            // The action may close or delete the window, so nothing after it touches the pointer.
            step.action(*window);
            return;
        }
        // Reached with no window up, and also with one that does not match the front step. With
        // the default of 5 s, 5000 ms still passes and the first poll that reads 5001 or more
        // fails.
        if (m_waiting.elapsed() > m_timeout.count()) {
            const QString expected = m_steps.front().window.isEmpty() ? QStringLiteral("any window")
                                                                      : m_steps.front().window;
            // Dropping the remaining steps keeps the destructor from reporting each of them again.
            // The expected name is copied first, as it goes with the front step.
            m_steps.clear();
            m_waiting.invalidate();
            failAndClose(window, QStringLiteral("the step for %1 waited in vain; the steps left are dropped")
                                     .arg(expected));
        }
        return;
    }

    if (!window) {
        m_unanswered = nullptr;
        return;
    }
    // A window seen for the first time starts its own wait. The QPointer turns null when the
    // window is deleted, so a later window at the same address still counts as new.
    if (window != m_unanswered) {
        m_unanswered = window;
        m_waiting.start();
        return;
    }
    if (m_waiting.elapsed() > m_timeout.count()) {
        m_unanswered = nullptr;
        failAndClose(window, QStringLiteral("no step was left to answer it"));
    }
}

void ModalDriver::failAndClose(QWidget *window, const QString &why)
{
    ADD_FAILURE() << "modal driver: " << describe(window).toStdString() << " is up and " << why.toStdString();
    if (!window)
        return;
    // Ending the dialog as rejected lets a blocked exec() return to the test. Windows that are no
    // QDialog, or stay visible after done(), are hidden instead.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->done(QDialog::Rejected);
    if (window->isVisible())
        window->hide();
}

void click(QWidget &window, const QString &name)
{
    if (QWidget *control = find<QWidget>(window, name))
        QTest::mouseClick(control, Qt::LeftButton);
}

namespace {

// Gives the line edit that really receives the keys: the widget itself, or the one inside an
// editable combo box or a spin box. A combo box that is not editable yields null, which type()
// reports as a failure and pressKey() answers by sending the key to the control itself.
QLineEdit *editorOf(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    if (qobject_cast<QAbstractSpinBox *>(control))
        return control->findChild<QLineEdit *>();
    return nullptr;
}

} // namespace

void type(QWidget &window, const QString &name, const QString &text)
{
    QWidget *control = find<QWidget>(window, name);
    if (!control)
        return;
    QLineEdit *edit = editorOf(control);
    if (!edit) {
        ADD_FAILURE() << name.toStdString() << " takes no typed text";
        return;
    }
    edit->setFocus();
    // Typing over the selection replaces the old text: "7" typed into "12" gives "7". An empty
    // text sends no keys at all, hence the Backspace that deletes the selection.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

void pressKey(QWidget &window, const QString &name, Qt::Key key)
{
    QWidget *target = name.isEmpty() ? &window : find<QWidget>(window, name);
    if (!target)
        return;
    if (QLineEdit *edit = editorOf(target))
        target = edit;
    QTest::keyClick(target, key);
}

void choose(QWidget &window, const QString &name, const QString &text)
{
    QWidget *control = find<QWidget>(window, name);
    if (!control)
        return;
    // The index is set by program, so currentIndexChanged is emitted but activated is not. Of
    // several equal entries the first is taken.
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        const int index = combo->findText(text);
        if (index < 0)
            ADD_FAILURE() << name.toStdString() << " has no entry " << text.toStdString();
        else
            combo->setCurrentIndex(index);
        return;
    }
    auto *view = qobject_cast<QAbstractItemView *>(control);
    if (!view || !view->model()) {
        ADD_FAILURE() << name.toStdString() << " is not a list";
        return;
    }
    // Searches the first column only, going down into child rows, and stops at one hit.
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1,
                             Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchWrap);
    if (found.isEmpty()) {
        ADD_FAILURE() << name.toStdString() << " has no entry " << text.toStdString();
        return;
    }
    // Scrolling comes first because visualRect() is relative to the viewport and an item out of
    // view has no point to click; in a tree it also expands collapsed parents. The click goes to
    // the viewport, where item views receive their mouse events.
    view->scrollTo(found.first());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.first()).center());
}

void hover(QWidget &window, const QString &name)
{
    if (QWidget *control = find<QWidget>(window, name))
        QTest::mouseMove(control);
}

// close() delivers a close event, so the window's own handler runs and may refuse.
void closeByTitleBar(QWidget &window) { window.close(); }

QString answer(QWidget &messageBox, QMessageBox::StandardButton button)
{
    auto *box = qobject_cast<QMessageBox *>(&messageBox);
    if (!box) {
        ADD_FAILURE() << describe(&messageBox).toStdString() << " is not a message box";
        return {};
    }
    // Read before the click, which ends the box and may lead to its destruction.
    const QString text = box->text();
    if (QAbstractButton *target = box->button(button))
        target->click();
    else
        ADD_FAILURE() << "the message box \"" << text.toStdString() << "\" has no such button";
    return text;
}

namespace {

QFileDialog *fileDialogOf(QWidget &window)
{
    auto *dialog = qobject_cast<QFileDialog *>(&window);
    if (!dialog)
        ADD_FAILURE() << describe(&window).toStdString() << " is not a file dialog";
    return dialog;
}

void acceptWithName(QFileDialog *dialog, const QString &typed)
{
    // This is the object name inside Qt's own file dialog; a native platform dialog has no such
    // child.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit) {
        ADD_FAILURE() << "the file dialog has no file name box";
        return;
    }
    edit->setText(typed);
    // QFileDialog hides accept() but does its checks there, as the Open or
    // Save button does.
    static_cast<QDialog *>(dialog)->accept();
}

} // namespace

void chooseFile(QWidget &fileDialog, const QString &path)
{
    if (QFileDialog *dialog = fileDialogOf(fileDialog))
        acceptWithName(dialog, path);
}

void chooseFiles(QWidget &fileDialog, const QString &folder, const QStringList &names)
{
    QFileDialog *dialog = fileDialogOf(fileDialog);
    if (!dialog)
        return;
    // The folder is set first because the names are relative to it. Names a.png and b.png are
    // typed as "a.png" "b.png", the form the dialog splits into several files.
    dialog->setDirectory(folder);
    QStringList quoted;
    for (const QString &name : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    acceptWithName(dialog, quoted.join(QLatin1Char(' ')));
}

void chooseColor(QWidget &colorDialog, const QColor &color)
{
    auto *dialog = qobject_cast<QColorDialog *>(&colorDialog);
    if (!dialog) {
        ADD_FAILURE() << describe(&colorDialog).toStdString() << " is not a color dialog";
        return;
    }
    dialog->setCurrentColor(color);
    dialog->accept();
}

void cancel(QWidget &dialog)
{
    if (auto *d = qobject_cast<QDialog *>(&dialog))
        d->reject();
    else
        ADD_FAILURE() << describe(&dialog).toStdString() << " is not a dialog";
}

} // namespace testkit
