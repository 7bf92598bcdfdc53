// Answers the modal windows a tour opens, so that a tour never waits for a
// user: each window that appears is given time to lay itself out, saved as
// a PNG and closed the way a user would close it (its Done, Cancel or OK
// button, else Escape). A window that refuses to close is hidden, which ends
// its modal run.
#pragma once

#include "HostActions.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace demo {

class ModalScreenshots : public QObject {
    Q_OBJECT
public:
    explicit ModalScreenshots(QObject *parent = nullptr);

    // Saves the next modal window that appears into path; with everyPage,
    // each further page of its tab strip too, page n as path's name with
    // "-n" before the extension; then each of views, as path's name with
    // "-" and the view's name.
    void expect(const QString &path, bool everyPage = false, const std::vector<TourView> &views = {});
    // The paths saved since expect() (the window's, then its further pages),
    // empty when no window appeared.
    QStringList takeSaved();
    // While paused, windows are neither saved nor closed (another part of
    // the tour drives them).
    void setPaused(bool paused);
    // Problems met so far (windows nobody expected, failed saves, windows
    // that would not close), one sentence each.
    const QStringList &problems() const { return m_problems; }

private:
    void poll();
    void capture(QWidget *window);
    void close(QWidget *window);
    // Saves the further pages; false when one could not be written.
    bool savePages(QWidget *window);
    // Saves the window in each of the views; false when one could not be
    // written.
    bool saveViews(QWidget *window);
    // Saves the window in its present state as the expected path's name
    // with "-" and name before the extension; false when it could not be
    // written.
    bool saveAlso(QWidget *window, const QString &name);

    QTimer m_poll;
    QString m_expected;
    bool m_everyPage = false;
    std::vector<TourView> m_views;
    QStringList m_saved;
    QPointer<QWidget> m_handled; // the window being closed
    int m_closing = 0;           // counts close attempts, so a late check skips a reopened window
    QStringList m_problems;
};

} // namespace demo
