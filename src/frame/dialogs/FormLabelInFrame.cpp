/*
 * Keeps a label that is a child of the form lying over a placeholder widget that stands inside a
 * frame. Both lift functions create the placeholder, move the label to the form and end in
 * followPlaceholder, which tells ReadingOrder about the pair and starts a Follower. From then on,
 * events of the placeholder and its ancestors drive the label's geometry and visibility.
 */
#include "frame/dialogs/FormLabelInFrame.h"

#include "frame/dialogs/DialogForm.h"
#include "frame/dialogs/ReadingOrder.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace vantorel {

namespace {

class Follower : public QObject {
public:
    Follower(QLabel *label, QWidget *placeholder) : QObject(label), m_label(label), m_placeholder(placeholder)
    {
        // Moving a frame sends no Move event to the widgets inside it, so every ancestor below the
        // form is watched too. The label must already be a child of the form, as its parent ends
        // the walk.
        for (QWidget *w = placeholder; w && w != label->parentWidget(); w = w->parentWidget())
            w->installEventFilter(this);
        follow();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            follow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void follow()
    {
        QWidget *form = m_label->parentWidget();
        m_label->setGeometry(QRect(m_placeholder->mapTo(form, QPoint(0, 0)), m_placeholder->size()));
        m_label->setVisible(m_placeholder->isVisibleTo(form));
        m_label->raise();
    }

    QLabel *m_label;
    QWidget *m_placeholder;
};

} // namespace

void followPlaceholder(QLabel *label, QWidget *placeholder)
{
    // For the keyboard and screen readers the label stands where it shows.
    ReadingOrder::setPlaceholder(label, placeholder);
    new Follower(label, placeholder);
}

void liftToForm(QLabel *label, QWidget *form)
{
    auto *placeholder = new QWidget(label->parentWidget());
    // The label's geometry is relative to its old parent, so it is copied before setParent changes
    // that parent.
    placeholder->setGeometry(label->geometry());
    label->setParent(form);
    followPlaceholder(label, placeholder);
}

QWidget *liftToFormInLayout(QLabel *label, DialogForm &form)
{
    auto *placeholder = new QWidget(label->parentWidget());
    label->setParent(&form);
    const auto takeLabelSize = [label, placeholder] { placeholder->setMinimumSize(label->sizeHint()); };
    takeLabelSize();
    QObject::connect(&form, &DialogForm::translated, placeholder, takeLabelSize);
    followPlaceholder(label, placeholder);
    return placeholder;
}

} // namespace vantorel
