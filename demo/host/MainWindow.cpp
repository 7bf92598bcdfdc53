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
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

namespace demo {

namespace {

QString fileFilter() { return QObject::tr("Vantorel demo drawings (*.json);;All files (*)"); }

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
    m_entityLabel = new QLabel;
    m_entityLabel->setObjectName(QStringLiteral("CurrentEntity"));
    m_entityLabel->setContentsMargins(12, 0, 6, 0);
    connect(m_view, &DrawingView::currentEntityChanged, this, &MainWindow::showCurrentEntity);
    // The render settings and site tabs open the dialog that edits them.
    const auto runAction = [this](const QString &screenshot) {
        for (const HostAction &action : hostActions())
            if (action.screenshot == screenshot)
                run(action);
    };
    connect(m_view, &DrawingView::renderSettingsRequested, this,
            [runAction] { runAction(QStringLiteral("RenderOptionsDialog")); });
    connect(m_view, &DrawingView::siteRequested, this, [runAction] { runAction(QStringLiteral("RenderOptionsDialog-Site")); });

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_view);
    splitter->addWidget(m_logPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);
    buildMenus();
    setDrawing(sampleDrawing(), QString());
    resize(1100, 720);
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
        QAction *item = component->addAction(action.text, this, [this, &action] { run(action); });
        item->setToolTip(action.toolTip);
        item->setStatusTip(action.toolTip);
        toolbar->addAction(item);
    }
    toolbar->addSeparator();
    toolbar->addWidget(m_entityLabel);
}

void MainWindow::showCurrentEntity()
{
    const std::size_t entity = m_view->currentEntity();
    m_entityLabel->setText(entity < m_drawing.entities.size()
                               ? tr("Selected entity: %1").arg(m_drawing.entities[entity].name)
                               : tr("No entities"));
}

void MainWindow::run(const HostAction &action)
{
    const std::size_t entity = m_view->currentEntity();
    if (action.run(m_session, m_drawing, entity, this)) {
        setWindowModified(true);
        m_view->setDrawing(m_drawing);
        showCurrentEntity();
    }
}

void MainWindow::appendLog(const QString &line)
{
    m_logPane->appendPlainText(line);
    statusBar()->showMessage(line, 8000);
}

void MainWindow::setDrawing(Drawing drawing, const QString &path)
{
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
    setWindowTitle(tr("%1 (%2)[*] - Vantorel demo host").arg(m_drawing.title, file));
}

bool MainWindow::confirmDiscard()
{
    if (!isWindowModified())
        return true;
    const auto answer = QMessageBox::question(this, tr("Unsaved changes"),
                                              tr("The drawing has changes that are not saved. Save them?"),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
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
    QFileDialog dialog(this, tr("Save Drawing As"), m_path.isEmpty() ? QStringLiteral("drawing.json") : m_path,
                       fileFilter());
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
    m_path = path;
    setWindowModified(false);
    updateTitle();
    m_log.note(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (confirmDiscard())
        event->accept();
    else
        event->ignore();
}

} // namespace demo
