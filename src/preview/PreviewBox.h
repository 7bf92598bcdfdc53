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

    // Shows picture, drawn at the box's device pixel ratio (see
    // devicePixels), at its logical size. When the engine could not draw
    // the material's image, the tool tip says why.
    void showPicture(const QImage &picture);

    // A logical size in the box's device pixels: the size to ask the engine
    // for, so a preview at 200 % shows twice the detail, not the same
    // picture scaled up.
    QSize devicePixels(const QSize &logical) const;
};

} // namespace vantorel
