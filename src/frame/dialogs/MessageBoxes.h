// The component's message boxes, written once. Each box carries a name as
// its objectName, so tests find the one they answer. Without an owner a box
// belongs to the window the user works in: the modal dialog in front, else
// the active window.
#pragma once

#include <QMessageBox>
#include <QString>

namespace vantorel {

struct Message {
    const char *name;
    QMessageBox::Icon icon;
    QString title;
    QString text;
    // A further line under the text (what a file operation will do, the
    // system's reason for a failure); none when empty.
    QString informative{};
};

// Asks with Yes and No; true when the user answers Yes. With noByDefault,
// Enter answers No (for questions whose Yes cannot be taken back easily).
bool askYesNo(const Message &message, QWidget *owner = nullptr, bool noByDefault = false);

// Tells the user something, with OK.
void tell(const Message &message, QWidget *owner = nullptr);

} // namespace vantorel
