/*
 * Builds the controls for one light, fills them from it and writes the user's edits back. Signals
 * from the controls run the handlers, and most of these reach the light through editable(), which
 * gives null while a Showing object lives, so one set of handlers serves both showing and editing.
 * The name and the sun calculation go straight to the current light instead. show() empties the
 * controls, sets the simple values, makes the light current and then selects its type option,
 * whose handler goes on to the coordinate system, dials and sliders. A run begins with startRun(),
 * before the first show().
 */
#include "lighting/LightPage.h"

#include "controls/AzimuthControl.h"
#include "controls/ColorButton.h"
#include "controls/ElevationControl.h"
#include "controls/KavoFrame.h"
#include "frame/ColorDlg.h"
#include "frame/DateTime.h"
#include "frame/NumberText.h"
#include "frame/dialogs/Accessibility.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/DialogForm.h"
#include "frame/dialogs/FormLabelInFrame.h"
#include "frame/dialogs/NumberBoxes.h"
#include "frame/dialogs/Visibility.h"
#include "frame/strings/Strings.h"
#include "lighting/LightSliderScale.h"
#include "lighting/LightingDialog.h"
#include "lighting/LightingGroup.h"
#include "lighting/SunPosition.h"
#include "render/RenderOptionsDialog.h"

#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimeEdit>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace vantorel {

namespace {

// An option of a group, in row row of its grid at the left.
QRadioButton *option(KavoFrame *frame, QGridLayout *grid, int row, const char *name, Sid id)
{
    auto *button = Controls::make<QRadioButton>(frame, name, id);
    grid->addWidget(button, row, 0, Qt::AlignLeft);
    return button;
}

void enable(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

// value in [low, high]; a value that is not a number counts as low.
double clampAngle(double value, double low, double high)
{
    // Comparisons with NaN are false, so std::clamp would pass it on to the dial; hence the test
    // first. Angles out of range are cut off, not wrapped: 400 in [0, 360] gives 360, not 40.
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

} // namespace

// While one exists, the current light is being shown, not edited.
class LightPage::Showing {
public:
    // A count rather than a flag, because these objects nest: show() holds one while pointChosen()
    // or distantChosen() makes its own, and showSunTime() makes a third. The end of an inner one
    // must not open the light for writing while an outer one still lives. The destructor also
    // covers the early return in show().
    explicit Showing(LightPage &page) : m_page(page) { ++m_page.m_showing; }
    ~Showing() { --m_page.m_showing; }
    Showing(const Showing &) = delete;
    Showing &operator=(const Showing &) = delete;

private:
    LightPage &m_page;
};

// The form is the QObject parent and deletes the page with itself. The dialog is held by reference
// and must outlive the page's use of it.
LightPage::LightPage(LightingDialog &dialog, DialogForm &form) : QObject(&form), m_dialog(dialog), m_form(form)
{
    // The control pointers have no value until build() sets them, and connectHandlers() uses them.
    // Connecting last also keeps set-up steps, such as giving the sliders their ranges, from
    // running handlers.
    build();
    connectHandlers();
}

// The order in which the controls are made here is their Tab order. Moving a block changes the way
// through the dialog by keyboard even though placeIn() still puts the controls in the same cells.
void LightPage::build()
{
    QWidget *form = &m_form;
    // makeLightingGroup() points this at the layout of the group it has just made. The lambdas
    // below capture it by reference, so they add to the group made last and must be called before
    // the next group is made.
    QGridLayout *grid = nullptr;

    m_nameLabel = Controls::make<QLabel>(form, "Label2", Sid::Name);
    m_name = Controls::make<QLineEdit>(form, "LightName");

    m_typeFrame = makeLightingGroup(form, "LightTypeFrame", Sid::LightType, grid);
    m_ambient = option(m_typeFrame, grid, 0, "optAmbient", Sid::Ambient);
    m_point = option(m_typeFrame, grid, 1, "optPoint", Sid::Point);
    m_distant = option(m_typeFrame, grid, 2, "optDistant", Sid::Distant);

    m_coordFrame = makeLightingGroup(form, "CoordSystemFrame", Sid::CoordinateSystem, grid);
    m_viewCoords = option(m_coordFrame, grid, 0, "ViewCoords", Sid::View);
    m_worldCoords = option(m_coordFrame, grid, 1, "WorldCoords", Sid::World);
    m_xyzCoords = option(m_coordFrame, grid, 2, "XYZCoords", Sid::XYZ);

    m_colorFrame = makeLightingGroup(form, "ColorFrame", Sid::Color, grid);
    m_color = Controls::make<ColorButton>(m_colorFrame, "LightColor");
    m_color->setMinimumSize(48, 28);
    grid->addWidget(m_color, 0, 0, Qt::AlignCenter);

    // Makes a captioned group with a slider and its readout, sets both pointers and returns the
    // frame. The scale must outlive the slider, as the accessibility callback keeps a reference to
    // it; the LightSliders objects do. They are also passed on by reference because sliderMoving()
    // tells the intensity scale by its address.
    const auto sliderGroup = [form, &grid](const char *frameName, Sid id, const char *sliderName,
                                           const char *readoutName, const LightSliderScale &scale, QSlider *&slider,
                                           QLabel *&readout) {
        KavoFrame *frame = makeLightingGroup(form, frameName, id, grid);
        slider = Controls::make<QSlider>(frame, sliderName);
        slider->setOrientation(Qt::Horizontal);
        scale.applyTo(*slider);
        // Dragging shows the value as it goes; the light takes it on release.
        slider->setTracking(false);
        readout = Controls::make<QLabel>(frame, readoutName);
        readout->setText(QStringLiteral("0"));
        readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A screen reader says what the readout says.
        Accessibility::setValueText(slider, [&scale](int position) { return scale.readout(position); });
        grid->addWidget(slider, 0, 0);
        grid->addWidget(readout, 0, 1);
        grid->setColumnStretch(0, 1);
        return frame;
    };
    m_intensityFrame = sliderGroup("IntensityFrame", Sid::Intensity, "LightIntensity", "IntensityReadout",
                                   LightSliders::intensity, m_intensity, m_intensityReadout);
    m_distanceFrame = sliderGroup("DistanceFrame", Sid::Distance, "LightDistance", "DistanceReadout",
                                  LightSliders::distance, m_distance, m_distanceReadout);
    m_diameterFrame = sliderGroup("DiameterFrame", Sid::Diameter, "LightDiameter", "DiameterReadout",
                                  LightSliders::diameter, m_diameter, m_diameterReadout);

    m_azimuth = Controls::make<AzimuthControl>(form, "LightAzimuth", Sid::Azimuth);
    m_elevation = Controls::make<ElevationControl>(form, "LightElevation", Sid::Elevation);

    m_xyzFrame = makeLightingGroup(form, "XYZFrame", Sid::LightCoordinates, grid);
    const auto coordinateRow = [this, &grid](int row, const char *labelName, Sid id, const char *boxName) {
        grid->addWidget(Controls::make<QLabel>(m_xyzFrame, labelName, id), row, 0);
        QLineEdit *box = Controls::make<QLineEdit>(m_xyzFrame, boxName);
        watchNumberBox(*box, 0);
        grid->addWidget(box, row, 1);
        return box;
    };
    m_x = coordinateRow(0, "Label5", Sid::X, "XCoord");
    m_y = coordinateRow(1, "Label6", Sid::Y, "YCoord");
    m_z = coordinateRow(2, "Label7", Sid::Z, "ZCoord");
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    m_sunFrame = makeLightingGroup(form, "SunPositionFrame", Sid::SunPositionCalculator, grid);
    // The form's own Label1 (every frame has a caption label of that name).
    m_dateLabel = Controls::make<QLabel>(form, "Label1", Sid::MonthDay);
    // The label is a child of the form but belongs, on screen, in the first cell of the sun group.
    // This empty widget holds the cell, and the label follows it. It has no text to take a size
    // from, so onLoad() gives it the size of the label.
    m_dateLabelPlace = new QWidget(m_sunFrame);
    followPlaceholder(m_dateLabel, m_dateLabelPlace);
    m_date = Controls::make<QDateEdit>(m_sunFrame, "DateEntry");
    m_date->setCalendarPopup(true);
    // Qt's own lower limit for a date edit lies in September 1752. Without this line an earlier
    // sun date would be moved up to that limit on screen.
    m_date->setMinimumDate(QDate(100, 1, 1));
    m_time = Controls::make<QTimeEdit>(m_sunFrame, "TimeEntry");
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_editSite = Controls::make<QPushButton>(m_sunFrame, "EditSite", Sid::EditSitePosition);
    m_calculate = Controls::make<QPushButton>(m_sunFrame, "CalcPosition", Sid::CalculateAzimuthAndElevation);
    grid->addWidget(m_dateLabelPlace, 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(Controls::make<QLabel>(m_sunFrame, "Label3", Sid::Time), 1, 0);
    grid->addWidget(m_time, 1, 1);
    grid->addWidget(m_editSite, 0, 2);
    grid->addWidget(m_calculate, 1, 2);

    // The dialog keeps its shape from one light to the next.
    keepPlaceWhenHidden({m_distanceFrame, m_azimuth, m_elevation, m_xyzFrame, m_diameterFrame, m_sunFrame,
                         m_coordFrame});
}

void LightPage::placeIn(QGridLayout &grid, int column)
{
    // The coordinates share their place with the dials and the sun
    // calculator with the distance and diameter, as only one of each pair is
    // ever shown.
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_name, 1);
    auto *optionsRow = new QHBoxLayout;
    optionsRow->addWidget(m_typeFrame, 1);
    optionsRow->addWidget(m_coordFrame, 1);
    optionsRow->addWidget(m_colorFrame);

    // The two row layouts have no parent until addLayout() hands them to the grid, which then owns
    // them. A width of two columns lets the name, options and intensity run above both dials: with
    // column 2, the azimuth stands in column 2 and the elevation in column 3.
    grid.addLayout(nameRow, 0, column, 1, 2);
    grid.addLayout(optionsRow, 1, column, 1, 2);
    grid.addWidget(m_intensityFrame, 2, column, 1, 2);
    grid.addWidget(m_azimuth, 3, column);
    grid.addWidget(m_elevation, 3, column + 1);
    grid.addWidget(m_xyzFrame, 3, column, 1, 2);
    grid.addWidget(m_distanceFrame, 4, column);
    grid.addWidget(m_diameterFrame, 4, column + 1);
    grid.addWidget(m_sunFrame, 4, column, 1, 2);
}

void LightPage::connectHandlers()
{
    // editingFinished comes on Enter or when the box loses the focus, not from setText(), so
    // show() can fill in a name without storing it again.
    connect(m_name, &QLineEdit::editingFinished, this, [this] { nameValidated(); });

    // toggled also comes from the option that goes off, so the handlers act on the one that comes
    // on. Selecting an option that is already on gives no signal; pointChosen() and show() have to
    // allow for that.
    connect(m_ambient, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ambientChosen();
    });
    connect(m_point, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            pointChosen();
    });
    connect(m_distant, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            distantChosen();
    });
    const auto coordinateOption = [this](QRadioButton *option, LightCoordinateSystem system) {
        connect(option, &QRadioButton::toggled, this, [this, system](bool on) {
            if (on)
                coordinateSystemChosen(system);
        });
    };
    coordinateOption(m_viewCoords, ViewCoord);
    coordinateOption(m_worldCoords, WorldCoord);
    coordinateOption(m_xyzCoords, XYZCoord);

    connect(m_color, &QPushButton::clicked, this, [this] { chooseColor(); });
    // sliderMoved comes during a drag and updates just the text. valueChanged comes on release,
    // from the keyboard and from setValue(), and is the signal that leads to the light.
    connect(m_intensity, &QSlider::sliderMoved, this,
            [this] { sliderMoving(m_intensity, m_intensityReadout, LightSliders::intensity); });
    connect(m_intensity, &QSlider::valueChanged, this, [this](int position) { intensityChanged(position); });
    connect(m_distance, &QSlider::sliderMoved, this,
            [this] { sliderMoving(m_distance, m_distanceReadout, LightSliders::distance); });
    connect(m_distance, &QSlider::valueChanged, this, [this](int position) { distanceChanged(position); });
    connect(m_diameter, &QSlider::sliderMoved, this,
            [this] { sliderMoving(m_diameter, m_diameterReadout, LightSliders::diameter); });
    connect(m_diameter, &QSlider::valueChanged, this, [this](int position) { diameterChanged(position); });

    // In XYZCoord the light keeps its Y in the azimuth field and its Z in the elevation field. A
    // dial that changes then must not overwrite a coordinate with an angle.
    connect(m_azimuth, &AzimuthControl::Change, this, [this](double value) {
        if (Light *light = editable(); light && light->coord_sys() != XYZCoord)
            light->setAzimuth(value);
    });
    connect(m_elevation, &ElevationControl::Change, this, [this](double value) {
        if (Light *light = editable(); light && light->coord_sys() != XYZCoord)
            light->setElevation(value);
    });
    // The boxes write X, Y and Z into the distance, azimuth and elevation of the light, in this
    // order. showCoordinate() is called with the same pairs in pointChosen(), and the two places
    // must agree.
    connect(m_x, &QLineEdit::textChanged, this,
            [this](const QString &text) { coordinateTyped(&Light::setdistance, text); });
    connect(m_y, &QLineEdit::textChanged, this,
            [this](const QString &text) { coordinateTyped(&Light::setAzimuth, text); });
    connect(m_z, &QLineEdit::textChanged, this,
            [this](const QString &text) { coordinateTyped(&Light::setElevation, text); });
    connect(m_date, &QDateEdit::dateChanged, this, [this] { sunTimeChanged(); });
    connect(m_time, &QTimeEdit::timeChanged, this, [this] { sunTimeChanged(); });

    connect(m_editSite, &QPushButton::clicked, this, [this] { editSite(); });
    connect(m_calculate, &QPushButton::clicked, this, [this] { calculatePosition(); });
}

void LightPage::onLoad()
{
    // Readouts as wide as their longest text.
    const int readoutWidth = m_form.fontMetrics().horizontalAdvance(QStringLiteral(" 1000000")) + 4;
    for (QLabel *readout : {m_intensityReadout, m_distanceReadout, m_diameterReadout})
        readout->setMinimumWidth(readoutWidth);
    m_dateLabelPlace->setMinimumSize(m_dateLabel->sizeHint());

    // The date names its month in the language of the dialog's texts, not in
    // the host's regional one, and in that language's order.
    const bool german = stringLanguage() == QLatin1String("de");
    // Any language other than German gets the English form, so the month name and the order of day
    // and month change together.
    m_date->setLocale(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates));
    m_date->setDisplayFormat(german ? QStringLiteral("d. MMM yyyy") : QStringLiteral("MMM d, yyyy"));
}

// The dialog's showLightMode must be set before this call, as it is read here and again whenever a
// light is shown. With no current light, handlers that run before the first show() have nothing to
// write to.
void LightPage::startRun()
{
    m_current.reset();
    if (m_dialog.showLightMode)
        m_distant->setEnabled(false);
}

// Null stands for both no light and a light being shown, so a handler needs just one test. The
// pointer does not own the light: use it within the handler and do not keep it.
Light *LightPage::editable() const { return m_showing ? nullptr : m_current.get(); }

// Needed where the dialog goes on without the box losing the focus, since editingFinished has not
// come by then. Comparing the names avoids a needless renamed() signal, and a disabled box holds
// no name for a light.
void LightPage::storeTypedName()
{
    if (m_current && m_name->isEnabled() && m_name->text() != m_current->name())
        nameValidated();
}

// Sets the controls with their handlers connected, so it takes its own guard and does not rely on
// the caller's. The steps are in order: values first, then readouts, then what is disabled and
// hidden.
void LightPage::emptyState()
{
    const Showing showing(*this);
    m_name->clear();
    m_ambient->setChecked(true);
    m_viewCoords->setChecked(true);
    m_color->setBackColor(White);
    m_intensity->setValue(1);
    m_azimuth->setValue(0);
    m_distance->setValue(0);
    m_elevation->setValue(0);
    m_diameter->setValue(0);
    // A slider already at its new position runs no handler: its readout
    // would still say what it said before (at first "0", even for the
    // intensity, whose slider cannot go below 1).
    m_intensityReadout->setText(LightSliders::intensity.readout(m_intensity->value()));
    m_distanceReadout->setText(LightSliders::distance.readout(m_distance->value()));
    m_diameterReadout->setText(LightSliders::diameter.readout(m_diameter->value()));
    for (QLineEdit *box : {m_x, m_y, m_z})
        box->clear();
    enable({m_name, m_viewCoords, m_worldCoords, m_xyzCoords, m_color, m_intensity, m_distance, m_x, m_y, m_z,
            m_diameter, m_ambient, m_point, m_distant},
           false);
    // Has to come last. If View was not selected before, selecting it above ran
    // coordinateSystemChosen(), which shows the distance group and the dials again.
    setShown({m_distanceFrame, m_azimuth, m_elevation, m_xyzFrame, m_diameterFrame, m_sunFrame, m_coordFrame}, false);
}

void LightPage::show(std::shared_ptr<Light> light)
{
    const Showing showing(*this);
    // Must come before emptyState(). Disabling a name box that has the focus can end its editing,
    // and nameValidated() writes to m_current without asking editable(): the light shown before
    // would then take the name just cleared.
    m_current.reset();
    emptyState();
    if (!light)
        return;
    enable({m_name, m_color, m_intensity, m_ambient, m_point}, true);
    m_distant->setEnabled(!m_dialog.showLightMode);
    m_name->setText(light->name());
    m_color->setBackColor(light->light_color());
    // The slider may be unable to show the true value. An intensity of 350 puts it at 200, but the
    // guard stops intensityChanged() from storing that, so the light keeps 350 until the user
    // moves the slider.
    m_intensity->setValue(LightSliders::intensity.positionOf(light->intensity()));
    // Set before the type option is selected, because pointChosen() and distantChosen() return at
    // once without a current light.
    m_current = light;

    // emptyState() has already selected Ambient and hidden the groups, so an ambient light needs
    // nothing more. Selecting Point or Distant runs the handler that fills in the rest. The limit
    // itself still counts as Point: 10,000,000 selects Point, 100,000,000 selects Distant.
    if (light->light_type() == Ambient)
        m_ambient->setChecked(true);
    else if (light->light_type() == PointLight)
        (light->distance() <= FarthestPointLight ? m_point : m_distant)->setChecked(true);
}

// Changes the screen alone. The light keeps its distance, direction and diameter, so pointChosen()
// can show them again if the user goes back.
void LightPage::ambientChosen()
{
    enable({m_viewCoords, m_worldCoords, m_xyzCoords, m_distance, m_diameter, m_x, m_y, m_z, m_date, m_time}, false);
    setShown({m_distanceFrame, m_azimuth, m_elevation, m_xyzFrame, m_diameterFrame, m_sunFrame, m_coordFrame}, false);
}

void LightPage::pointChosen()
{
    // A copy of the pointer, so the light lasts through the handlers that run below whatever
    // becomes of m_current.
    const std::shared_ptr<Light> light = m_current;
    if (!light)
        return;
    // Choosing Point changes a light only when it was distant: it comes back
    // to where the far end of the distance slider puts it. Otherwise the
    // controls only show the light, so clicking Ambient and then Point again
    // does not round its values to what the dials and sliders can show.
    Light *target = editable();
    // Both this and target must be worked out before the guard below, under which editable() gives
    // null. For a light at 100,000,000 the position comes to about 1286, is cut to 1000, and
    // stands for 10^6, so the light comes back at 1,000,000. In XYZCoord the distance field is an
    // X, so a large one does not mean distant.
    const bool comesBack = target && light->coord_sys() != XYZCoord && light->distance() > FarthestPointLight;
    const Showing showing(*this);
    enable({m_viewCoords, m_worldCoords, m_xyzCoords, m_distance, m_diameter, m_x, m_y, m_z}, true);
    enable({m_date, m_time}, false);
    m_diameterFrame->setVisible(!m_dialog.showLightMode);
    m_sunFrame->hide();
    m_coordFrame->show();

    // A coordinate system of no known kind is shown as World.
    const LightCoordinateSystem system =
        light->coord_sys() == ViewCoord || light->coord_sys() == XYZCoord ? light->coord_sys() : WorldCoord;
    QRadioButton *option = system == ViewCoord ? m_viewCoords : system == XYZCoord ? m_xyzCoords : m_worldCoords;
    // Selecting an option runs its handler; one already selected runs it here.
    if (option->isChecked())
        coordinateSystemChosen(system);
    else
        option->setChecked(true);

    m_azimuth->setValue(clampAngle(light->Azimuth(), 0, 360));
    m_distance->setValue(LightSliders::distance.positionOf(light->distance()));
    // The half circle first, so that the scroll bar can show a negative
    // elevation.
    m_elevation->setPlusMinus(true);
    m_elevation->setValue(clampAngle(light->Elevation(), -90, 90));
    m_diameter->setValue(LightSliders::diameter.positionOf(light->diameter()));
    if (comesBack)
        target->setdistance(LightSliders::distance.valueOf(m_distance->value()));

    // Must follow the slider, because distanceChanged() puts its coarser readout into the X box. A
    // distance of 250 lands on position 485, which stands for about 248; this line puts 250 back
    // into the box.
    showCoordinate(m_x, light->distance());
    showCoordinate(m_y, light->Azimuth());
    showCoordinate(m_z, light->Elevation());
}

void LightPage::distantChosen()
{
    const std::shared_ptr<Light> light = m_current;
    if (!light)
        return;
    // What makes a light distant; its direction stays as it is, whatever
    // part of it the dials can show.
    if (Light *target = editable()) {
        // Written before the guard below is made. World also makes the way back work: a light that
        // was in XYZCoord would otherwise be left where it is by pointChosen(). One made distant
        // and then Point again is thus a World light with diameter 0.
        target->setcoord_sys(WorldCoord);
        target->setdiameter(0);
        target->setdistance(DistantDistance);
    }
    const Showing showing(*this);
    enable({m_viewCoords, m_worldCoords, m_xyzCoords, m_distance, m_diameter, m_x, m_y, m_z}, false);
    enable({m_date, m_time}, true);
    // The coordinates too: a distant light is placed by its direction alone.
    setShown({m_diameterFrame, m_distanceFrame, m_coordFrame, m_xyzFrame}, false);
    m_sunFrame->setVisible(!m_dialog.showLightMode);
    setShown({m_azimuth, m_elevation}, true);

    m_azimuth->setValue(clampAngle(light->Azimuth(), 0, 360));
    m_elevation->setPlusMinus(false);
    m_elevation->setValue(clampAngle(light->Elevation(), -90, 90));
    showSunTime(light->sun_time_date());
}

// Runs both for the user's choice, which is stored, and from pointChosen(), where the guard leaves
// just the change of groups. No numbers are converted here: distance 250, azimuth 45 and elevation
// 30 are read as X 250, Y 45 and Z 30 once XYZ is chosen.
void LightPage::coordinateSystemChosen(LightCoordinateSystem system)
{
    if (Light *light = editable())
        light->setcoord_sys(system);
    const bool polar = system != XYZCoord;
    setShown({m_distanceFrame, m_azimuth, m_elevation}, polar);
    m_xyzFrame->setVisible(!polar);
}

void LightPage::sliderMoving(QSlider *slider, QLabel *readout, const LightSliderScale &scale)
{
    // With tracking off, value() stays at the old position until release; sliderPosition() follows
    // the thumb. The text also goes into a tooltip at the pointer, except for the intensity.
    const QString text = scale.readout(slider->sliderPosition());
    readout->setText(text);
    if (&scale != &LightSliders::intensity) {
        slider->setToolTip(text);
        QToolTip::showText(QCursor::pos(), text, slider);
    }
}

void LightPage::intensityChanged(int position)
{
    m_intensityReadout->setText(LightSliders::intensity.readout(position));
    if (Light *light = editable())
        light->setintensity(LightSliders::intensity.valueOf(position));
}

void LightPage::distanceChanged(int position)
{
    const QString text = LightSliders::distance.readout(position);
    m_distanceReadout->setText(text);
    // In XYZCoord the X box holds a coordinate, and the slider must not write over it. While
    // emptyState() runs there is no current light, and the box is left alone as well.
    if (!m_current || m_current->coord_sys() == XYZCoord)
        return;
    m_x->setText(text);
    // The light takes the unrounded value: position 500 stores about 316.23, while the readout and
    // the X box say 316.
    if (Light *light = editable())
        light->setdistance(LightSliders::distance.valueOf(position));
}

// The readout is rounded but the stored value is not: position 55 stores 3.025 and shows one
// decimal of it.
void LightPage::diameterChanged(int position)
{
    m_diameterReadout->setText(LightSliders::diameter.readout(position));
    if (Light *light = editable())
        light->setdiameter(LightSliders::diameter.valueOf(position));
}

// The test for XYZCoord matters because distanceChanged() also sets the X box, which lands here.
// Without it the rounded readout would be written as the distance.
void LightPage::coordinateTyped(void (Light::*set)(double), const QString &text)
{
    if (Light *light = editable(); light && light->coord_sys() == XYZCoord)
        (light->*set)(parseNumber(text, 0));
}

void LightPage::sunTimeChanged()
{
    Light *light = editable();
    if (!light)
        return;
    // Takes both pickers together, so a change of either stores the whole date and time. The
    // direction of the light stays as it is until calculatePosition() runs.
    light->setsun_time_date(dateOf(m_date->date(), m_time->time()));
}

void LightPage::showSunTime(Date time)
{
    // setDate() and setTime() signal one after the other, and sunTimeChanged() reads both pickers.
    // Without the guard the new day would be stored with the old time still in the other picker.
    const Showing showing(*this);
    try {
        const CalendarTime at = calendarFromDate(time);
        m_date->setDate(QDate(at.year, at.month, at.day));
        m_time->setTime(QTime(at.hour, at.minute, at.second));
    } catch (const AutomationError &) {
        // No calendar day answers to the date: the pickers keep what they show.
    }
}

void LightPage::showCoordinate(QLineEdit *box, double value)
{
    try {
        box->setText(formatRounded(value, 2));
    } catch (const AutomationError &) {
        // Beyond what two decimals can show: the step is skipped.
    }
}

void LightPage::focusName()
{
    // The whole name is selected so that typing replaces it.
    m_name->setFocus(Qt::OtherFocusReason);
    m_name->selectAll();
}

void LightPage::nameValidated()
{
    if (!m_current)
        return;
    // Stored before the signal, so that whoever handles renamed() reads the new name from the
    // light.
    m_current->setname(m_name->text());
    Q_EMIT renamed();
}

void LightPage::chooseColor()
{
    // The color goes in as the chooser's starting value and comes back as the choice. When Show()
    // returns false, neither the button nor the light is touched. Setting the button does not
    // write to the light, so that is a step of its own.
    int32_t color = m_color->BackColor();
    ColorDlg chooser;
    if (!chooser.Show(color))
        return;
    m_color->setBackColor(color);
    if (Light *light = editable())
        light->setlight_color(color);
}

void LightPage::editSite()
{
    // The site stays in the render settings, where RenderOptions reads it.
    RenderOptionsDialog::instance().ShowSite(m_dialog.helpFile(), &m_form);
}

void LightPage::calculatePosition()
{
    const std::shared_ptr<Light> light = m_current;
    if (!light)
        return;
    // The results go into local variables first, so an error in the calculation cannot leave the
    // light with one new angle and one old one.
    double azimuth = 0, elevation = 0;
    try {
        // The site of the render settings, loaded hidden when it is not yet.
        RenderOptionsDialog &site = RenderOptionsDialog::instance();
        sunPosition(site.getLatitude(), site.getLongitude(), site.getTimeZone(), light->sun_time_date(), azimuth,
                    elevation);
    } catch (const AutomationError &) {
        return; // a date the calculation cannot take leaves the light as it was
    }
    light->setAzimuth(azimuth);
    light->setElevation(elevation);
    m_azimuth->setValue(light->Azimuth());
    m_elevation->setValue(light->Elevation());
}

} // namespace vantorel
