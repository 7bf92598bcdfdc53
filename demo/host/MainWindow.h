// The demo host's window: a drawing, the render commands that hand it to the
// component, and the log of every call.
#pragma once

#include "CallLog.h"
#include "HostActions.h"
#include "HostSession.h"

#include "document/Drawing.h"

#include <QMainWindow>

class QLabel;
class QPlainTextEdit;

namespace demo {

class DrawingView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Room for the whole toolbar, the drawing's tables and a few log lines;
    // the first run takes this much of the screen when the screen has it.
    static constexpr QSize PreferredSize{1400, 760};

    explicit MainWindow(QWidget *parent = nullptr);

    const Drawing &drawing() const { return m_drawing; }
    CallLog &log() { return m_log; }
    // Opens the drawing at path; on failure tells the user and keeps the
    // drawing that is open. True when it was opened.
    bool openFile(const QString &path);
    // Runs one of hostActions() on the current entity. When a call into the
    // component fails, a message box says so (unless reportErrors is off).
    void run(const HostAction &action);
    // The tour turns the message off: it reports failures itself.
    void setReportErrors(bool on) { m_reportErrors = on; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void placeOnScreen();
    void open();
    bool save();
    bool saveAs();
    bool saveTo(const QString &path);
    // Asks whether to save unsaved changes; false when the user cancels.
    bool confirmDiscard();
    void setDrawing(Drawing drawing, const QString &path);
    void updateTitle();
    void appendLog(const QString &line);
    void showCurrentEntity();

    Drawing m_drawing;
    QString m_path; // empty for the built-in sample
    CallLog m_log;
    HostSession m_session{m_log};
    DrawingView *m_view;
    QPlainTextEdit *m_logPane;
    QLabel *m_entityLabel;
    bool m_followLog = true;
    bool m_reportErrors = true;
};

} // namespace demo
