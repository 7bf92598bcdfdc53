// The sunken box in which the material dialogs show a drawn preview. An
// empty picture (nothing chosen, or the engine drew nothing) empties it.
#pragma once

#include "frame/Twips.h"

#include <QLabel>

class QImage;

namespace vantorel {

class PreviewBox : public QLabel {
public:
    // The box called "PreviewImage" on parent, placed at place.
    PreviewBox(QWidget *parent, const TwipsRect &place);

    void showPicture(const QImage &picture);
};

} // namespace vantorel
