/*
 * Shows engine pictures in a sunken label and translates the problem code a picture carries into a
 * tool tip. Callers size the request with devicePixels, and showPicture then undoes that scaling
 * for display.
 */
#include "preview/PreviewBox.h"

#include "frame/strings/Strings.h"
#include "preview/PreviewEngine.h"

#include <QImage>
#include <QPixmap>

namespace vantorel {

namespace {

// What the box's tool tip says when the engine drew the missing-image
// squares instead of the material's image; empty when nothing went wrong.
QString imageProblemText(int problem)
{
    switch (problem) {
    case VTL_IMAGE_MISSING:
        return uiString(Sid::ImageFileMissing);
    case VTL_IMAGE_UNREADABLE:
        return uiString(Sid::ImageFileUnreadable);
    case VTL_IMAGE_TOO_LARGE:
        return uiString(Sid::ImageTooLarge);
    default:
        return QString();
    }
}

} // namespace

PreviewBox::PreviewBox(QWidget *parent, const TwipsRect &place) : QLabel(parent)
{
    setObjectName(QStringLiteral("PreviewImage"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    Twips::place(this, place);
}

void PreviewBox::showPicture(const QImage &picture)
{
    // Set for an empty picture too, so the warning of an earlier one does not linger.
    setToolTip(imageProblemText(imageProblemOf(picture)));
    if (picture.isNull())
        clear();
    else {
        QPixmap pixmap = QPixmap::fromImage(picture);
        // Without the ratio, a 400-pixel picture drawn for 200 logical pixels at 200 % would
        // appear twice too large.
        pixmap.setDevicePixelRatio(devicePixelRatioF());
        setPixmap(pixmap);
    }
}

QSize PreviewBox::devicePixels(const QSize &logical) const
{
    const double ratio = devicePixelRatioF();
    // Each side is rounded to whole pixels: 101 at 150 % gives 152.
    return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

} // namespace vantorel
