#include "frame/dialogs/DialogForm.h"

#include "frame/dialogs/AccessKeys.h"
#include "frame/dialogs/Accessibility.h"
#include "frame/dialogs/ReadingOrder.h"
#include "frame/strings/Strings.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>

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

    // Labels find their inputs by where they stand, which layouts settle
    // only once they have taken in the translated texts.
    ensurePolished();
    for (QWidget *w : findChildren<QWidget *>())
        if (w->layout())
            w->layout()->activate();
    if (layout())
        layout()->activate();
    Accessibility::install();
    ReadingOrder::inferBuddies(this);
    AccessKeys::assign(this);
    Accessibility::nameControls(this);
}

void DialogForm::setCancelButton(QAbstractButton *button) { m_cancelButton = button; }

void DialogForm::setDefaultButton(QPushButton *button)
{
    m_defaultButton = button;
    button->setDefault(true);
}

void DialogForm::setInitialFocus(QWidget *control) { m_initialFocus = control; }

void DialogForm::focusFirst()
{
    const auto canTake = [this](const QWidget *w) { return w && w->isVisibleTo(this) && w->isEnabled(); };
    if (canTake(m_initialFocus)) {
        m_initialFocus->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget *w : ReadingOrder::focusChain(this))
        if (ReadingOrder::isInput(w) && canTake(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    if (canTake(m_defaultButton))
        m_defaultButton->setFocus(Qt::OtherFocusReason);
}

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
    if (!event->spontaneous()) {
        ReadingOrder::applyTabOrder(this);
        ReadingOrder::enterGroupsAtCheckedOption(this);
        AccessKeys::assign(this);
        Accessibility::nameControls(this);
        focusFirst();
    }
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
