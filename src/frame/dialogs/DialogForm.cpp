#include "frame/dialogs/DialogForm.h"

#include "frame/strings/Strings.h"

#include <QAbstractButton>
#include <QCloseEvent>

namespace vantorel {

DialogForm::DialogForm(const QString &formName)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(formName);
}

DialogForm::~DialogForm() = default;

void DialogForm::translate()
{
    translateForm(this);
    Q_EMIT translated();
}

void DialogForm::setCancelButton(QAbstractButton *button) { m_cancelButton = button; }

void DialogForm::reject()
{
    // QDialog rejects on Escape; here Escape is a press of the cancel button,
    // whose handler decides what ending the run means.
    if (m_cancelButton && m_cancelButton->isEnabled() && m_cancelButton->isVisible())
        m_cancelButton->click();
}

void DialogForm::closeEvent(QCloseEvent *event)
{
    // QDialog would turn the close into a reject(); the title-bar close has
    // its own meaning in every dialog.
    onTitleBarClose();
    event->accept();
    Q_EMIT titleBarClosed();
}

void DialogForm::showEvent(QShowEvent *event)
{
    m_shown = true;
    QDialog::showEvent(event);
}

bool DialogForm::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowDeactivate)
        Q_EMIT deactivated();
    return handled;
}

} // namespace vantorel
