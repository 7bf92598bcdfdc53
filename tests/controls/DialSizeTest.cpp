#include "DialTestSupport.h"

#include "controls/AzimuthControl.h"
#include "controls/ElevationControl.h"

#include <QHBoxLayout>

using namespace dialtest;

namespace {

// A form laid out around the dials, then squeezed as small as it goes: each
// dial keeps room for its compass or quarter circle beside its caption,
// readout and scroll bar, with no size fixed by the form.
TEST(DialSize, ALayoutKeepsEachDialLargeEnoughToShowAndAimAt)
{
    QWidget form;
    auto *layout = new QHBoxLayout(&form);
    auto *azimuth = new vantorel::AzimuthControl;
    auto *elevation = new vantorel::ElevationControl;
    elevation->setPlusMinus(true);
    layout->addWidget(azimuth);
    layout->addWidget(elevation);
    form.resize(1, 1);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    for (vantorel::DialControl *dial : {static_cast<vantorel::DialControl *>(azimuth),
                                        static_cast<vantorel::DialControl *>(elevation)}) {
        const char *name = dial->metaObject()->className();
        EXPECT_GE(dial->width(), dial->minimumSizeHint().width()) << name;
        EXPECT_GE(dial->height(), dial->minimumSizeHint().height()) << name;
        const vantorel::dial::DialLayout at = dial->dialLayout();
        // The elevation dial draws the half of its circle left of the centre.
        const QRectF circle(at.centre - QPointF(at.radius, at.radius),
                            QSizeF(dial == elevation ? at.radius : 2 * at.radius, 2 * at.radius));
        EXPECT_GE(at.radius, 40 * TwipsPerPixel) << name;
        EXPECT_FALSE(circle.intersects(at.readout)) << name;
        EXPECT_FALSE(circle.intersects(at.scrollBar)) << name;
        EXPECT_FALSE(circle.intersects(at.caption)) << name;
    }
}

} // namespace
