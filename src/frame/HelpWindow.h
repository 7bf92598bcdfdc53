// The component's help window: the contents, the index and a full-text
// search of a QtHelp file beside the page pane, with Back and Forward. It
// opens beside the dialog that asked for help, so the dialog stays in view,
// and Escape or Ctrl+W closes it.
#pragma once

#include <QRect>
#include <QWidget>

class QAction;
class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QUrl;

namespace vantorel {

class HelpBrowser;

// Where a window of the wanted size goes beside asker within available: on
// the side with room for it (right first), narrowed to the room there but
// not below a readable width; where neither side has that room, on the
// roomier side covering as little of asker as it can. Top aligned with
// asker, kept on the screen.
QRect placeBeside(const QRect &available, const QRect &asker, const QSize &wanted);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Reads everything from engine, which outlives the window.
    explicit HelpWindow(QHelpEngine &engine);

    // Shows the page url (a qthelp:// address) and brings the window up.
    // A window that is not on screen yet opens beside asker (null: where
    // the window system puts it).
    void showPage(const QUrl &url, QWidget *asker);

    HelpBrowser &browser() const { return *m_browser; }

private:
    void open(const QUrl &url);
    void bringUp();
    QWidget *makeIndexPage();
    QWidget *makeSearchPage();
    void selectInContents(const QUrl &url);
    void setTexts();

    QHelpEngine &m_engine;
    HelpBrowser *m_browser;
    QTabWidget *m_tabs;
    QAction *m_back;
    QAction *m_forward;
    QLineEdit *m_indexFilter = nullptr;
};

} // namespace vantorel
