// Where is the sun? The drawing's site and a local date and time go into
// Lighting.calculateSunPosition; its azimuth and elevation come back.
#pragma once

#include "HostSession.h"

#include <QDialog>

class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;

namespace demo {

class SunCalculatorDialog : public QDialog {
    Q_OBJECT
public:
    SunCalculatorDialog(HostSession &session, const Drawing &drawing, QWidget *parent = nullptr);

private:
    void calculate();

    HostSession &m_session;
    QDoubleSpinBox *m_latitude;
    QDoubleSpinBox *m_longitude;
    QDoubleSpinBox *m_timeZone;
    QDateTimeEdit *m_when;
    QLabel *m_azimuth;
    QLabel *m_elevation;
};

} // namespace demo
