// An angle above or below the horizon, typed into the readout, set with the
// vertical scroll bar (tenths of a degree, +90 at the top) or clicked on the
// dial: a half circle from -90 to 90 with PlusMinus, else a quarter circle
// from 0 to 90.
#pragma once

#include "controls/DialControl.h"

namespace vantorel {

class ElevationControl : public DialControl {
    Q_OBJECT
    Q_PROPERTY(bool PlusMinus READ PlusMinus WRITE setPlusMinus)

public:
    // Starts at 0 (raising Change(0)) on the quarter circle, caption
    // "Elevation".
    explicit ElevationControl(QWidget *parent = nullptr);

    bool PlusMinus() const { return m_plusMinus; }
    // Switches between the half and the quarter circle and the scroll range
    // that goes with it; the value is not shown anew.
    void setPlusMinus(bool plusMinus);

    dial::DialLayout dialLayout() const override;

protected:
    int scrollPositionOf(double value) const override;
    double valueOfScrollPosition(int position) const override;
    double angleAt(const QPointF &point, const dial::DialLayout &layout) const override;
    void paintDial(QPainter &painter, const dial::DialLayout &layout) const override;
    void readOwnProperties(const PropertyBag &bag) override;
    void writeOwnProperties(PropertyBag &bag) const override;

private:
    bool m_plusMinus = false;
};

} // namespace vantorel
