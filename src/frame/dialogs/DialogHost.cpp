#include "frame/dialogs/DialogHost.h"

#include "frame/Application.h"
#include "frame/dialogs/OwnerWindow.h"

#include <QTimer>
#include <QWindow>

namespace vantorel {

DialogHost::DialogHost(const QString &formName, Position position)
    : m_formName(formName), m_positioning(position)
{
}

// The dialog objects live until the thread ends, for the main thread until
// the process exits, when the application that owns the widgets may already
// be gone. The form is left to the process's end then.
DialogHost::~DialogHost() = default;

void DialogHost::load()
{
    if (m_form)
        return;
    Application::ensure(m_formName);
    std::unique_ptr<DialogForm> form = createForm();
    form->translate();
    form->onLoad();
    m_form = form.release();
    QObject::connect(m_form, &DialogForm::deactivated, m_form, [this] { rememberPosition(); });
    QObject::connect(m_form, &DialogForm::titleBarClosed, m_form, [this] {
        if (m_running)
            m_unloadAfterRun = true;
        else
            QTimer::singleShot(0, m_form, [this] { unload(); });
    });
}

void DialogHost::unload()
{
    Application::checkThread(m_formName);
    if (!m_form)
        return;
    if (m_running) {
        m_unloadAfterRun = true;
        m_form->hide();
        return;
    }
    rememberPosition();
    delete m_form.data();
}

DialogForm &DialogHost::loadedForm()
{
    load();
    return *m_form;
}

void DialogHost::runModal(const QString &helpFile, QWidget *owner)
{
    Application::ensureCanShow(m_formName);
    DialogForm &form = loadedForm();
    placeDialog(&form, owner,
                m_positioning == Position::Remembered ? m_position : DialogPosition{});
    m_helpFile = helpFile;
    // The owner as transient parent keeps the dialog above it without making
    // it a child that the owner's unloading would destroy. A dialog the host
    // runs (no owner of its own) belongs to the host's owner window, if any.
    form.winId();
    if (QWindow *window = form.windowHandle())
        window->setTransientParent(owner ? owner->window()->windowHandle() : ownerWindow());

    m_running = true;
    m_unloadAfterRun = false;
    form.exec();
    m_running = false;

    rememberPosition();
    if (m_unloadAfterRun) {
        m_unloadAfterRun = false;
        unload();
    }
}

void DialogHost::rememberPosition()
{
    if (m_positioning == Position::Remembered && m_form && m_form->hasBeenShown())
        m_position = currentPosition(m_form);
}

} // namespace vantorel
