/*
 * Takes pictures of the material editor by driving modal windows from a timer. run() queues steps,
 * each tied to the object name of a window, starts the timer and calls openMaterialDialog, which
 * blocks until the dialog closes. Meanwhile poll() waits for the window of the front step to
 * become the active modal one and then runs that step. A step that cannot go on calls giveUp,
 * which drops the rest and closes the windows, so that run() returns.
 */
#include "EditorTour.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

namespace demo {

namespace {

constexpr int PollMs = 50;
constexpr int GiveUpAfterPolls = 100; // five seconds

struct Shot {
    const char *material; // as the library tree labels it
    const char *file;
    // Also saves the tab with index 2, under one fixed file name, so a second shot with this set
    // would overwrite the first.
    bool finishPage;
};

const Shot shots[] = {
    {"Green Marble.tex", "MaterialEditor-Marble", true},
    {"Cloudy Sky Photo.tex", "MaterialEditor-Image", false},
    {"Checker Tiles.tex", "MaterialEditor-Checker", false},
    {"Red Plastic.tex", "MaterialEditor-SolidColor", false},
};

bool clickButton(QWidget &window, const char *name)
{
    auto *button = window.findChild<QAbstractButton *>(QLatin1String(name));
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace

bool clickTreeEntry(QWidget &window, const QString &text)
{
    // The dialog may have been left showing its grid.
    if (auto *list = window.findChild<QAbstractButton *>(QStringLiteral("ListViewButton")); list && !list->isChecked())
        list->click();
    auto *tree = window.findChild<QAbstractItemView *>(QStringLiteral("PresetTree"));
    if (!tree || !tree->model())
        return false;
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                       Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchWrap);
    if (found.isEmpty())
        return false;
    // Opens the folders above the entry and brings it into view; without this visualRect would be
    // empty and the click would miss.
    tree->scrollTo(found.first());
    const QPoint centre = tree->visualRect(found.first()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, tree->viewport()->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &event);
    }
    return tree->currentIndex() == found.first();
}


EditorTour::EditorTour(const QDir &folder) : m_folder(folder)
{
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, &EditorTour::poll);
}

QStringList EditorTour::run(const std::function<void()> &openMaterialDialog)
{
    m_saved.clear();
    for (const Shot &shot : shots) {
        const QString material = QString::fromLatin1(shot.material);
        // The captures are copies, since the step runs long after this pass of the loop.
        m_steps.push_back({QStringLiteral("MaterialsPropertiesDialog"), [this, material](QWidget &w) { editMaterial(w, material); }});
        m_steps.push_back({QStringLiteral("MaterialEditorDialog"), [this, shot](QWidget &w) {
                               shootEditor(w, QString::fromLatin1(shot.file), shot.finishPage);
                           }});
    }
    m_steps.push_back({QStringLiteral("MaterialsPropertiesDialog"), [](QWidget &w) { clickButton(w, "CancelButton"); }});
    m_waited = 0;
    // Started first, because openMaterialDialog returns only when the dialog has closed. With four
    // shots there are 2 * 4 + 1 = 9 steps, the last of which cancels that dialog.
    m_poll.start();
    openMaterialDialog();
    m_poll.stop();
    // giveUp empties the queue, so steps left here mean that the dialog closed early without a
    // reported cause.
    if (!m_steps.empty())
        m_problems << tr("The material editor tour stopped before its end.");
    m_steps.clear();
    return m_saved;
}

void EditorTour::poll()
{
    QWidget *window = QApplication::activeModalWidget();
    if (m_steps.empty() || !window || !window->isVisible() || window->objectName() != m_steps.front().window) {
        // The count starts again for each step, so the tour gives up at the 101st miss in a row.
        if (++m_waited > GiveUpAfterPolls)
            giveUp(tr("The window %1 did not come.").arg(m_steps.empty() ? QString() : m_steps.front().window));
        return;
    }
    m_waited = 0;
    // Taken off the queue before it runs: a step may open a window with its own event loop, in
    // which poll() must already see the next step.
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    // Each step runs from its own turn of the event loop: a step that opens
    // a modal window (Edit) returns only when that window closes.
    QTimer::singleShot(0, window, [window, act = std::move(step.act)] { act(*window); });
}

void EditorTour::editMaterial(QWidget &materialDialog, const QString &name)
{
    if (!clickTreeEntry(materialDialog, name))
        return giveUp(tr("The material dialog has no entry %1 to edit.").arg(name));
    if (!clickButton(materialDialog, "EditButton"))
        giveUp(tr("The material dialog has no Edit button."));
}

void EditorTour::shootEditor(QWidget &editor, const QString &shot, bool finishPage)
{
    // The editor stays on the page it was left on; each shot starts on the
    // surface pattern.
    auto *tabs = editor.findChild<QTabBar *>(QStringLiteral("TextureTabs"));
    if (tabs)
        tabs->setCurrentIndex(0);
    clickButton(editor, "PreviewButton");
    QApplication::processEvents();
    const auto save = [this, &editor](const QString &name) {
        const QString path = m_folder.filePath(name + QStringLiteral(".png"));
        if (editor.grab().save(path))
            m_saved << path;
        else
            m_problems << tr("Cannot write %1.").arg(QDir::toNativeSeparators(path));
    };
    save(shot);
    if (finishPage && tabs) {
        tabs->setCurrentIndex(2);
        QApplication::processEvents();
        save(QStringLiteral("MaterialEditor-SurfaceFinish"));
    }
    // Closing the editor lets the Edit click of the step before return.
    clickButton(editor, "CancelButton");
}

void EditorTour::giveUp(const QString &why)
{
    m_problems << why;
    // Emptied first, so that poll() starts nothing more while the events below are handled.
    m_steps.clear();
    m_poll.stop();
    // Leave every window the tour opened, innermost first.
    while (QWidget *window = QApplication::activeModalWidget()) {
        // A window without a usable Cancel button is hidden, which also ends the exec() of a
        // QDialog.
        if (!clickButton(*window, "CancelButton"))
            window->hide();
        QApplication::processEvents();
    }
}

} // namespace demo
