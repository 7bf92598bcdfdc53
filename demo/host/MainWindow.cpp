/*
 * Owns the open drawing and leads every command on it through one window. Menu, toolbar and tab
 * requests end in run, which lets a HostAction change the drawing in place and then refreshes the
 * view and the modified flag. New and Open replace the drawing through setDrawing, and saving goes
 * through saveTo. The modified flag ties these together: run sets it, setDrawing and saveTo clear
 * it, and confirmDiscard reads it before a drawing is given up. Log lines arrive by signal and go
 * to the pane and the status bar.
 */
#include "MainWindow.h"

#include "DrawingView.h"

#include "document/DrawingFile.h"
#include "document/SampleDrawing.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace demo {

namespace {

QString fileFilter() { return QObject::tr("Vantorel demo drawings (*.json);;All files (*)"); }

// Where the window's size and place are kept between runs.
QSettings windowSettings() { return QSettings(QStringLiteral("Vantorel"), QStringLiteral("vantorel-demo")); }
const QString GeometryKey = QStringLiteral("MainWindow/geometry");

// A command's name as a title: without its access key and dots.
QString plainText(const QString &text)
{
    QString plain = text;
    // "&Open..." becomes "Open": the ampersand goes first, then the three dots if the text ends in
    // them.
    plain.remove(QLatin1Char('&'));
    if (plain.endsWith(QLatin1String("...")))
        plain.chop(3);
    return plain;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    m_view = new DrawingView;
    m_logPane = new QPlainTextEdit;
    m_logPane->setObjectName(QStringLiteral("CallLog"));
    m_logPane->setReadOnly(true);
    m_logPane->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_logPane->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_logPane->setPlaceholderText(tr("Each call into the component, its result code and the values read back."));
    connect(&m_log, &CallLog::lineAdded, this, &MainWindow::appendLog);
    // The log keeps its newest line in view until the user scrolls up to
    // read older ones, and follows again once scrolled back to the end.
    QScrollBar *logBar = m_logPane->verticalScrollBar();
    // The flag changes only when the bar moves, so it still tells where the user was before a new
    // line arrived. At 40 of 40 it is true; a line that raises the maximum to 41 leaves it true,
    // and the handler below moves the bar to 41. At 25 of 40 it is false and the bar stays put.
    connect(logBar, &QScrollBar::valueChanged, this, [this, logBar](int value) { m_followLog = value >= logBar->maximum(); });
    connect(logBar, &QScrollBar::rangeChanged, this, [this, logBar](int, int maximum) {
        if (m_followLog)
            logBar->setValue(maximum);
    });
    m_entityLabel = new QLabel;
    m_entityLabel->setObjectName(QStringLiteral("CurrentEntity"));
    m_entityLabel->setContentsMargins(12, 0, 6, 0);
    connect(m_view, &DrawingView::currentEntityChanged, this, &MainWindow::showCurrentEntity);
    // The render settings and site tabs open the dialog that edits them.
    const auto runAction = [this](const QString &screenshot) {
        // An unknown name gives a null pointer, and the request then does nothing.
        if (const HostAction *action = hostAction(screenshot))
            run(*action);
    };
    // Both connections copy runAction, since the local one is gone when the constructor returns.
    connect(m_view, &DrawingView::renderSettingsRequested, this,
            [runAction] { runAction(QStringLiteral("RenderOptionsDialog")); });
    connect(m_view, &DrawingView::siteRequested, this, [runAction] { runAction(QStringLiteral("RenderOptionsDialog-Site")); });

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_view);
    splitter->addWidget(m_logPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);
    // The label must exist by now: buildMenus puts it on the toolbar, and setDrawing writes the
    // current entity into it.
    buildMenus();
    setDrawing(sampleDrawing(), QString());
    placeOnScreen();
}

void MainWindow::placeOnScreen()
{
    // With nothing stored the byte array is empty and restoreGeometry returns false, which leads
    // to the first-run placement.
    if (restoreGeometry(windowSettings().value(GeometryKey).toByteArray()))
        return;
    // First run: as large as the drawing and the log want, but never larger
    // than the screen leaves room for.
    const QScreen *screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), PreferredSize);
    // Each side is limited on its own: 1920 x 1040 available allows 1728 x 936, so the preferred
    // 1400 x 760 stands; 1366 x 728 cuts it to 1229 x 655.
    const QSize size = PreferredSize.boundedTo(available.size() * 0.9);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available));
}

void MainWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New from Sample"), QKeySequence::New, this, [this] {
        if (confirmDiscard())
            setDrawing(sampleDrawing(), QString());
    });
    file->addAction(tr("&Open..."), QKeySequence::Open, this, &MainWindow::open);
    file->addAction(tr("&Save"), QKeySequence::Save, this, &MainWindow::save);
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, &MainWindow::saveAs);
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu *component = menuBar()->addMenu(tr("&Component"));
    QToolBar *toolbar = addToolBar(tr("Component"));
    toolbar->setObjectName(QStringLiteral("ComponentToolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const HostAction &action : hostActions()) {
        // The lambda refers to the list's element instead of copying it, so the elements of
        // hostActions() must stay in place as long as the menu lives. The same QAction also goes
        // on the toolbar, which gives both the same shortcut, tips and handler.
        QAction *item = component->addAction(action.text, this, [this, &action] { run(action); });
        item->setShortcut(action.shortcut);
        item->setToolTip(action.shortcut.isEmpty()
                             ? action.toolTip
                             : tr("%1 (%2)").arg(action.toolTip, action.shortcut.toString(QKeySequence::NativeText)));
        item->setStatusTip(action.hostCalls);
        toolbar->addAction(item);
    }
    toolbar->addSeparator();
    toolbar->addWidget(m_entityLabel);
}

void MainWindow::showCurrentEntity()
{
    const std::size_t entity = m_view->currentEntity();
    // The index comes from the view, so the view must be given m_drawing before this runs. The
    // bounds check covers a drawing without entities.
    m_entityLabel->setText(entity < m_drawing.entities.size()
                               ? tr("Selected entity: %1").arg(m_drawing.entities[entity].name)
                               : tr("No entities"));
}

void MainWindow::run(const HostAction &action)
{
    const std::size_t entity = m_view->currentEntity();
    // Drops an error left by earlier calls, so that the message below can only concern this
    // command.
    m_log.takeFirstError();
    if (action.run(m_session, m_drawing, entity, this)) {
        setWindowModified(true);
        m_view->setDrawing(m_drawing);
        showCurrentEntity();
    }
    // Leaves before the error is taken, so it stays in the log object for the caller to fetch.
    if (!m_reportErrors)
        return;
    // A dialog that did not open (or a call that failed) must not pass
    // unnoticed in a log the user may not be reading.
    if (const QString error = m_log.takeFirstError(); !error.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, plainText(action.text),
                        tr("%1 did not work: the component reported an error.").arg(plainText(action.text)),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("CommandFailed"));
        box.setInformativeText(error + QLatin1Char('\n') + tr("The log below shows every call and its result."));
        box.exec();
    }
}

void MainWindow::appendLog(const QString &line)
{
    m_logPane->appendPlainText(line);
    statusBar()->showMessage(line, 8000);
}

void MainWindow::setDrawing(Drawing drawing, const QString &path)
{
    // The order matters: the view gets the new drawing before the label asks it for the current
    // entity, and the title is built from the new m_path. Nothing here asks about unsaved changes;
    // New and Open call confirmDiscard first.
    m_drawing = std::move(drawing);
    m_path = path;
    m_view->setDrawing(m_drawing);
    showCurrentEntity();
    setWindowModified(false);
    updateTitle();
}

void MainWindow::updateTitle()
{
    const QString file = m_path.isEmpty() ? tr("sample drawing") : QFileInfo(m_path).fileName();
    // Qt shows [*] as an asterisk while the window is modified and hides it otherwise, so
    // setWindowModified alone updates the mark.
    setWindowTitle(tr("%1 (%2)[*] - Vantorel demo host").arg(m_drawing.title, file));
}

bool MainWindow::confirmDiscard()
{
    // True means the caller may go on and drop the drawing: nothing was changed, the user
    // discarded the changes, or they were saved.
    if (!isWindowModified())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Unsaved changes"),
                    tr("The drawing has changes that are not saved. Save them?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("UnsavedChanges"));
    // Access keys that work: Alt+S saves, Alt+D discards, Esc cancels.
    box.button(QMessageBox::Save)->setText(tr("&Save"));
    box.button(QMessageBox::Discard)->setText(tr("&Discard"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    // A save that fails, or a file dialog that is cancelled, also returns false, so the unsaved
    // drawing stays open.
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

void MainWindow::open()
{
    if (!confirmDiscard())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Drawing"), QFileInfo(m_path).path(), fileFilter());
    if (!path.isEmpty())
        openFile(path);
}

bool MainWindow::openFile(const QString &path)
{
    QString error;
    // Loaded into a separate value, so a file that can't be read leaves the open drawing, its path
    // and its modified flag as they were.
    std::optional<Drawing> drawing = DrawingFile::load(path, &error);
    if (!drawing) {
        QMessageBox::warning(this, tr("Open Drawing"), error);
        return false;
    }
    setDrawing(std::move(*drawing), path);
    m_log.note(tr("Opened %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool MainWindow::save() { return m_path.isEmpty() ? saveAs() : saveTo(m_path); }

bool MainWindow::saveAs()
{
    // A drawing never saved goes to the user's documents by default (the
    // folder is made when the system has none yet).
    QString proposed = m_path;
    if (proposed.isEmpty()) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(documents);
        // A drawing titled House is proposed as House.json in the documents folder, an untitled
        // one as drawing.json.
        proposed = QDir(documents).filePath((m_drawing.title.isEmpty() ? tr("drawing") : m_drawing.title) +
                                            QStringLiteral(".json"));
    }
    QFileDialog dialog(this, tr("Save Drawing As"), proposed, fileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return saveTo(dialog.selectedFiles().constFirst());
}

bool MainWindow::saveTo(const QString &path)
{
    QString error;
    if (!DrawingFile::save(m_drawing, path, &error)) {
        QMessageBox::warning(this, tr("Save Drawing"), error);
        return false;
    }
    // The path and the modified flag change only after the file is written; after a failure the
    // drawing still counts as unsaved under its former name.
    m_path = path;
    setWindowModified(false);
    updateTitle();
    m_log.note(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Quit reaches this too, through close. Ignoring the event keeps the window open, and the
    // geometry is stored only when the window really closes.
    if (!confirmDiscard()) {
        event->ignore();
        return;
    }
    windowSettings().setValue(GeometryKey, saveGeometry());
    event->accept();
}

} // namespace demo
