#include "preview/PreviewBox.h"

#include <QImage>
#include <QPixmap>

namespace vantorel {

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
    if (picture.isNull())
        clear();
    else {
        QPixmap pixmap = QPixmap::fromImage(picture);
        pixmap.setDevicePixelRatio(devicePixelRatioF());
        setPixmap(pixmap);
    }
}

QSize PreviewBox::devicePixels(const QSize &logical) const
{
    const double ratio = devicePixelRatioF();
    return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

} // namespace vantorel
