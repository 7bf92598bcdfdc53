/*
 * Builds and runs one modal QMessageBox per call: askYesNo and tell differ only in the buttons
 * they pass to run, which finds the owner, sets the texts and returns the button pressed.
 */
#include "frame/dialogs/MessageBoxes.h"

#include "frame/dialogs/AccessKeys.h"
#include "frame/strings/Strings.h"

#include <QAbstractButton>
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
    // The answers in the language of the dialogs, with keys of their own.
    const std::pair<QMessageBox::StandardButton, Sid> answers[] = {
        {QMessageBox::Yes, Sid::Yes}, {QMessageBox::No, Sid::No}, {QMessageBox::Ok, Sid::OK}};
    // box.button gives null for a button the box was not built with, so one table serves both the
    // Yes/No and the OK boxes.
    for (const auto &[standard, id] : answers)
        if (QAbstractButton *button = box.button(standard))
            button->setText(uiString(id));
    // Comes after the captions, since setText replaces a button's text together with any access
    // key marked in it.
    AccessKeys::assign(&box);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

bool askYesNo(const Message &message, QWidget *owner, bool noByDefault)
{
    // Any result other than Yes counts as a no.
    return run(message, QMessageBox::Yes | QMessageBox::No, owner,
               noByDefault ? QMessageBox::No : QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void tell(const Message &message, QWidget *owner) { run(message, QMessageBox::Ok, owner, QMessageBox::NoButton); }

} // namespace vantorel
