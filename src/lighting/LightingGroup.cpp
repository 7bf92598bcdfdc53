/*
 * Builds the captioned groups and, in a separate step, widens them to their captions, whose width
 * is known only after translation.
 */
#include "lighting/LightingGroup.h"

#include "controls/KavoFrame.h"
#include "frame/dialogs/Controls.h"

#include <QGridLayout>
#include <QLabel>

namespace vantorel {

namespace {

// Room above a frame's controls for its caption, and around them (pixels).
constexpr int FrameMargin = 8;
constexpr int CaptionRoom = 20;

} // namespace

KavoFrame *makeLightingGroup(QWidget *parent, const QString &name, Sid caption, QGridLayout *&grid)
{
    auto *frame = Controls::make<KavoFrame>(parent, name, caption);
    grid = new QGridLayout(frame);
    grid->setContentsMargins(FrameMargin, CaptionRoom, FrameMargin, FrameMargin);
    return frame;
}

// Finds every KavoFrame below form, however deep. A caption 100 pixels wide gives a minimum of
// 140, with CaptionRoom on either side.
void fitLightingGroupsToCaptions(QWidget &form)
{
    for (KavoFrame *frame : form.findChildren<KavoFrame *>())
        frame->setMinimumWidth(frame->captionLabel()->sizeHint().width() + 2 * CaptionRoom);
}

} // namespace vantorel
