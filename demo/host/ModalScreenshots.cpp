/*
 * Watches for modal windows with a repeating timer and, after a settling delay, saves and closes
 * the one it finds. The caller sets a path with expect(), opens a window whose modal loop keeps
 * the timers running, then collects the file names with takeSaved(). poll() hands a new window to
 * capture(), which saves it, its pages and its views before close() ends it. m_expected drives
 * this: an empty path marks the window as unexpected, so it is reported and closed without a
 * picture.
 */
#include "ModalScreenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTabBar>
#include <QWidget>

namespace demo {

namespace {

// Long enough for a dialog's first layout and paint, short enough that a
// tour of a dozen windows stays quick.
constexpr int SettleMs = 250;
// How long a window may stay visible after a close attempt before it is hidden.
constexpr int CloseTimeoutMs = 3000;

// The buttons that end the component's dialogs without a choice.
const char *const CloseButtons[] = {"CancelButton", "cmdOK", "CloseButton"};

} // namespace

ModalScreenshots::ModalScreenshots(QObject *parent) : QObject(parent)
{
    m_poll.setInterval(50);
    connect(&m_poll, &QTimer::timeout, this, &ModalScreenshots::poll);
    m_poll.start();
}

void ModalScreenshots::expect(const QString &path, bool everyPage, const std::vector<TourView> &views)
{
    m_expected = path;
    m_everyPage = everyPage;
    m_views = views;
    m_saved.clear();
}

// Stops only the polling: a capture or close check already scheduled still runs.
void ModalScreenshots::setPaused(bool paused)
{
    if (paused)
        m_poll.stop();
    else
        m_poll.start();
}

QStringList ModalScreenshots::takeSaved() { return std::exchange(m_saved, QStringList()); }

void ModalScreenshots::poll()
{
    if (m_handled && !m_handled->isVisible())
        m_handled = nullptr; // closed; a dialog that stays loaded may come back
    QWidget *window = QApplication::activeModalWidget();
    if (!window || !window->isVisible() || window == m_handled)
        return;
    // Set before the delay, because several 50 ms ticks pass within SettleMs and each would
    // otherwise schedule another capture. The QPointer covers a window deleted meanwhile.
    m_handled = window;
    QTimer::singleShot(SettleMs, this, [this, target = QPointer<QWidget>(window)] {
        if (target)
            capture(target);
    });
}

void ModalScreenshots::capture(QWidget *window)
{
    if (m_expected.isEmpty()) {
        m_problems << tr("An unexpected window \"%1\" (%2) opened; it was closed.")
                          .arg(window->windowTitle(), window->objectName());
    } else if (!window->grab().save(m_expected)) {
        m_problems << tr("Cannot write %1.").arg(QDir::toNativeSeparators(m_expected));
    } else {
        m_saved = QStringList{m_expected};
        if (m_everyPage && !savePages(window))
            m_problems << tr("Cannot write every page of %1.").arg(QDir::toNativeSeparators(m_expected));
        if (!saveViews(window))
            m_problems << tr("Cannot write every view of %1.").arg(QDir::toNativeSeparators(m_expected));
        // Cleared only after the pages and views, since saveAlso() builds their names from it.
        m_expected.clear();
    }
    close(window);
}

bool ModalScreenshots::savePages(QWidget *window)
{
    QTabBar *tabs = nullptr;
    // With several visible tab bars, the last one found is used.
    for (QTabBar *candidate : window->findChildren<QTabBar *>())
        if (candidate->isVisible())
            tabs = candidate;
    if (!tabs)
        return true;
    const int shown = tabs->currentIndex();
    bool saved = true;
    for (int i = 0; i < tabs->count(); ++i) {
        // The page shown at first is already in the main picture. With three tabs and the second
        // shown, this writes "-1" and "-3".
        if (i == shown)
            continue;
        tabs->setCurrentIndex(i);
        if (!saveAlso(window, QString::number(i + 1)))
            saved = false;
    }
    tabs->setCurrentIndex(shown);
    return saved;
}

bool ModalScreenshots::saveViews(QWidget *window)
{
    bool saved = true;
    for (const TourView &view : m_views) {
        view.show(*window);
        // Let the window lay out what the view showed or hid.
        QCoreApplication::sendPostedEvents();
        if (!saveAlso(window, view.name))
            saved = false;
    }
    return saved;
}

bool ModalScreenshots::saveAlso(QWidget *window, const QString &name)
{
    // For "out/Layers.png" and the name "2" the path is "out/Layers-2.png".
    const QFileInfo first(m_expected);
    const QString path =
        first.dir().filePath(QStringLiteral("%1-%2.%3").arg(first.completeBaseName(), name, first.suffix()));
    if (!window->grab().save(path))
        return false;
    m_saved << path;
    return true;
}

void ModalScreenshots::close(QWidget *window)
{
    QAbstractButton *button = nullptr;
    for (const char *name : CloseButtons)
        if ((button = window->findChild<QAbstractButton *>(QLatin1String(name))) && button->isVisible())
            break;
    // The loop can end on a hidden button or on none, so visibility is tested again here.
    if (button && button->isVisible() && button->isEnabled()) {
        button->click();
    } else {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window, &escape);
    }
    // A newer close attempt raises m_closing, which turns this check into a no-op.
    QTimer::singleShot(CloseTimeoutMs, this, [this, target = QPointer<QWidget>(window), closing = ++m_closing] {
        if (closing == m_closing && target && target->isVisible()) {
            m_problems << tr("The window \"%1\" did not close; it was hidden.").arg(target->windowTitle());
            target->hide();
        }
    });
}

} // namespace demo
