#include "frame/dialogs/PlaceDialog.h"

#include "frame/Arithmetic.h"
#include "frame/Twips.h"
#include "frame/dialogs/OwnerWindow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPoint>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace vantorel {

namespace {

// The rectangle of the reference window in screen pixels, right and bottom
// exclusive as window systems report them.
std::optional<QRect> referenceRectangle(QWidget *owner)
{
    if (owner) {
        QWidget *window = owner->window();
        return window->frameGeometry();
    }
    if (const QWindow *hosts = ownerWindow())
        return hosts->frameGeometry();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->geometry();
}

// Where the client area of the dialogs stood in their frames when one was
// last seen on screen.
QPoint &lastFrameOffset()
{
    static thread_local QPoint offset;
    return offset;
}

QSize outerSize(QWidget *dialog)
{
    // A form built with layouts has its size only once the layout has taken
    // in the latest texts.
    dialog->ensurePolished();
    if (QLayout *layout = dialog->layout())
        layout->activate();
    if (!dialog->testAttribute(Qt::WA_Resized) && !dialog->isVisible())
        dialog->adjustSize();
    return dialog->frameGeometry().size();
}

} // namespace

void placeDialog(QWidget *dialog, QWidget *owner, DialogPosition remembered)
{
    if (remembered.isSet()) {
        const QPoint frame = Twips::toPixels(remembered.left, remembered.top);
        if (dialog->isVisible() || dialog->frameGeometry() != dialog->geometry()) {
            dialog->move(frame);
            return;
        }
        // A new window's frame is unknown until the window manager has
        // framed it, and a move then places the client area where the frame
        // was meant to go: the dialog would open lower by its title bar each
        // time. Its client area goes where the frame seen last puts it.
        outerSize(dialog);
        dialog->setGeometry(QRect(frame + lastFrameOffset(), dialog->size()));
        return;
    }
    const std::optional<QRect> reference = referenceRectangle(owner);
    if (!reference || reference->left() < 0 || reference->top() < 0)
        return;

    const double left = reference->left();
    const double right = reference->left() + reference->width();
    const double top = reference->top();
    const double bottom = reference->top() + reference->height();
    const int32_t cx = roundToInt32(Twips::perPixelX() * (left + right) / 2);
    const int32_t cy = roundToInt32(Twips::perPixelY() * (top + bottom) / 2);

    const QSize size = outerSize(dialog);
    dialog->move(Twips::toPixels(cx - Twips::fromPixelsX(size.width()) / 2,
                                 cy - Twips::fromPixelsY(size.height()) / 2));
}

DialogPosition currentPosition(const QWidget *dialog)
{
    const QPoint at = dialog->pos();
    if (dialog->isVisible())
        lastFrameOffset() = dialog->geometry().topLeft() - at;
    return {roundToInt32(Twips::fromPixelsX(at.x())), roundToInt32(Twips::fromPixelsY(at.y()))};
}

} // namespace vantorel
