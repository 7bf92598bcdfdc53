// A compass direction from 0 to 360 degrees, typed into the readout, set with
// the horizontal scroll bar (tenths of a degree) or clicked on the compass.
#pragma once

#include "controls/DialControl.h"

namespace vantorel {

class AzimuthControl : public DialControl {
    Q_OBJECT

public:
    // Starts at 0 (raising Change(0)), caption "Azimuth".
    explicit AzimuthControl(QWidget *parent = nullptr);

    dial::DialLayout dialLayout() const override;

protected:
    int scrollPositionOf(double value) const override;
    double valueOfScrollPosition(int position) const override;
    double angleAt(const QPointF &point, const dial::DialLayout &layout) const override;
    void paintDial(QPainter &painter, const dial::DialLayout &layout) const override;
};

} // namespace vantorel
