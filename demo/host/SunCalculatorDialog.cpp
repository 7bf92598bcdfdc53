/*
 * Shows a dialog that computes the sun's azimuth and elevation for a place and a local time. The
 * constructor fills the inputs from the drawing, connects their change signals to calculate() and
 * calls it once for the first result. calculate() passes the current inputs to the HostSession and
 * puts the answer, or a failure text, into two labels.
 */
#include "SunCalculatorDialog.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace demo {

namespace {

QDoubleSpinBox *angleBox(double limit, double value, const QString &name)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setRange(-limit, limit);
    box->setDecimals(4);
    box->setSuffix(QStringLiteral("°"));
    box->setValue(value);
    return box;
}

// The date a drawing's sun is drawn for: that of its first distant light.
QDateTime sunTime(const Drawing &drawing)
{
    // Lights of another type or without a valid date are passed over; if none is left, noon today
    // is used.
    for (const LightRecord &l : drawing.lights)
        if (l.light_type == 2 && l.sun_time_date.isValid())
            return l.sun_time_date;
    return QDateTime(QDate::currentDate(), QTime(12, 0));
}

} // namespace

// The session is kept by reference and must outlive the dialog. The drawing is read only here, so
// later changes to it do not reach an open dialog.
SunCalculatorDialog::SunCalculatorDialog(HostSession &session, const Drawing &drawing, QWidget *parent)
    : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("SunCalculatorDialog"));
    setWindowTitle(tr("Sun Calculator"));

    m_latitude = angleBox(90, drawing.site.latitude, QStringLiteral("Latitude"));
    m_longitude = angleBox(180, drawing.site.longitude, QStringLiteral("Longitude"));
    m_timeZone = new QDoubleSpinBox;
    m_timeZone->setObjectName(QStringLiteral("TimeZone"));
    m_timeZone->setRange(-12, 14);
    // The arrows move by half an hour, while two decimals still let a zone such as 5.75 be typed.
    m_timeZone->setSingleStep(0.5);
    m_timeZone->setDecimals(2);
    m_timeZone->setPrefix(QStringLiteral("UTC "));
    m_timeZone->setSuffix(tr(" h"));
    m_timeZone->setValue(drawing.site.TimeZone);
    m_when = new QDateTimeEdit(sunTime(drawing));
    m_when->setObjectName(QStringLiteral("LocalTime"));
    m_when->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_when->setCalendarPopup(true);
    m_azimuth = new QLabel;
    m_azimuth->setObjectName(QStringLiteral("AzimuthResult"));
    m_elevation = new QLabel;
    m_elevation->setObjectName(QStringLiteral("ElevationResult"));

    auto *form = new QFormLayout;
    form->addRow(tr("Latitude (north +)"), m_latitude);
    form->addRow(tr("Longitude (east +)"), m_longitude);
    form->addRow(tr("Time zone"), m_timeZone);
    form->addRow(tr("Local standard time"), m_when);
    form->addRow(tr("Azimuth (from north, clockwise)"), m_azimuth);
    form->addRow(tr("Elevation (above the horizon)"), m_elevation);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton *calculateButton = buttons->addButton(tr("&Calculate"), QDialogButtonBox::ActionRole);
    calculateButton->setObjectName(QStringLiteral("CalculateButton"));
    // Enter calculates: Close only on a click or Esc, so typed values are
    // never thrown away by Enter.
    QPushButton *closeButton = buttons->button(QDialogButtonBox::Close);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setAutoDefault(false);
    calculateButton->setDefault(true);
    connect(calculateButton, &QPushButton::clicked, this, &SunCalculatorDialog::calculate);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The results follow the inputs as they change.
    for (QDoubleSpinBox *box : {m_latitude, m_longitude, m_timeZone})
        connect(box, &QDoubleSpinBox::valueChanged, this, &SunCalculatorDialog::calculate);
    // The signals are connected after the initial values are set, so filling the inputs triggers
    // no calculation; the call at the end supplies the first one.
    connect(m_when, &QDateTimeEdit::dateTimeChanged, this, &SunCalculatorDialog::calculate);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The site comes from the drawing; the component computes the sun.")));
    layout->addLayout(form);
    layout->addWidget(buttons);
    calculate();
}

void SunCalculatorDialog::calculate()
{
    // The sun depends on the three inputs here and the time, so the city is left empty.
    const Site site{m_latitude->value(), m_longitude->value(), m_timeZone->value(), QString(), 0};
    const auto sun = m_session.calculateSun(site, m_when->dateTime());
    m_azimuth->setText(sun ? QStringLiteral("%1°").arg(sun->azimuth, 0, 'f', 2) : tr("failed, see the log"));
    // Blanked on failure so that an earlier elevation does not stay beside the failure text.
    m_elevation->setText(sun ? QStringLiteral("%1°").arg(sun->elevation, 0, 'f', 2) : QString());
}

} // namespace demo
