#include "frame/dialogs/MessageBoxes.h"

#include <QApplication>

namespace vantorel {

namespace {

int run(const Message &message, QMessageBox::StandardButtons buttons, QWidget *owner,
        QMessageBox::StandardButton defaultButton)
{
    if (!owner)
        owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QMessageBox box(message.icon, message.title, message.text, buttons, owner);
    box.setObjectName(QString::fromLatin1(message.name));
    if (!message.informative.isEmpty())
        box.setInformativeText(message.informative);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

bool askYesNo(const Message &message, QWidget *owner, bool noByDefault)
{
    return run(message, QMessageBox::Yes | QMessageBox::No, owner,
               noByDefault ? QMessageBox::No : QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void tell(const Message &message, QWidget *owner) { run(message, QMessageBox::Ok, owner, QMessageBox::NoButton); }

} // namespace vantorel
