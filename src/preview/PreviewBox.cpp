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
    else
        setPixmap(QPixmap::fromImage(picture));
}

} // namespace vantorel
