/*
 * Exposes the render settings dialog to automation as properties and methods. A table built once
 * maps each published name to a method, and those methods read and write the dialog's own
 * controls, so a value exists only as a box's text, a slider's position or a list's selection, and
 * is converted on every call. Getters turn control state into host numbers or English names;
 * setters do the reverse, and several refuse what the control cannot hold. The Show methods open
 * that same dialog, so what was written before is what the user finds there, and DoUnload discards
 * it.
 */
#include <vantorel/RenderOptions.h>

#include "controls/AzimuthControl.h"
#include "frame/Arithmetic.h"
#include "frame/NumberText.h"
#include "frame/automation/ClassBuilder.h"
#include "frame/automation/ErrorSources.h"
#include "frame/dialogs/DialogBacked.h"
#include "render/RenderOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <array>

namespace vantorel {

using namespace automation;

// The table is a function-local static, so it is built on the first call, by one thread even if
// several arrive together, and later calls return the same object. Each help text belongs to the
// entry just before it, so a new member must be inserted together with its help, not between
// another entry and its text.
const ClassInfo &RenderOptions::staticClassInfo()
{
    using R = RenderOptions;
    static const ClassInfo info =
        ClassBuilder<R>("RenderOptions", identities::RenderOptions)
            .creatable()
            .property("RenderingQuality", &R::RenderingQuality, &R::setRenderingQuality)
            .help("Quality preset: \"Low Quality\", \"Medium Quality\", \"High Quality\" or \"Very High Quality\" (English in every language); other values are ignored when written.")
            .property("AntialiasingSamples", &R::AntialiasingSamples, &R::setAntialiasingSamples)
            .help("Antialiasing samples per pixel; 0 when antialiasing is off, and a value below 1 written turns it off.")
            .property("RayDepth", &R::RayDepth, &R::setRayDepth)
            .help("Maximum number of ray reflections; reads 1 while its box holds no number.")
            .property("ShadowTestingThreshold", &R::ShadowTestingThreshold, &R::setShadowTestingThreshold)
            .help("Shadow testing threshold, 0.00 to 1.00 in steps of 0.01; other values raise InvalidPropertyValue.")
            .property("SurfaceSmoothing", &R::SurfaceSmoothing, &R::setSurfaceSmoothing)
            .help("Smooth curved surfaces: 0 unchecked, 1 checked, 2 grayed; other values raise InvalidPropertyValue.")
            .property("DoubleSided", &R::DoubleSided, &R::setDoubleSided)
            .help("Render both sides of surfaces: 0 unchecked, 1 checked, 2 grayed; other values raise InvalidPropertyValue.")
            .get("SaveFile", &R::SaveFile)
            .help("Full name of the image file chosen by the last Render or Save Last Image; kept across DoUnload. Read only.")
            .property("ShowFloor", &R::ShowFloor, &R::setShowFloor)
            .help("Draw a floor under the scene: 0 unchecked, 1 checked, 2 grayed; other values raise InvalidPropertyValue.")
            .property("FloorSize", &R::FloorSize, &R::setFloorSize)
            .help("Floor size factor, 0.00 to 5.00 in steps of 0.05; other values raise InvalidPropertyValue.")
            .get("ImageWidth", &R::ImageWidth)
            .help("Width in pixels of the Render to File image; reading fails with TypeMismatch while the box holds no number.")
            .get("ImageHeight", &R::ImageHeight)
            .help("Height in pixels of the Render to File image; reading fails with TypeMismatch while the box holds no number.")
            .put("ImageWidth", &R::setImageWidth)
            .help("Width in pixels of the Render to File image; reading fails with TypeMismatch while the box holds no number.")
            .put("ImageHeight", &R::setImageHeight)
            .help("Height in pixels of the Render to File image; reading fails with TypeMismatch while the box holds no number.")
            .property("LightSamples", &R::LightSamples, &R::setLightSamples)
            .help("Shadow samples per light: 0, 4, 9, 16, 25, 36, 49, 64, 81 or 100; other values raise InvalidPropertyValue.")
            .property("latitude", &R::latitude, &R::setlatitude)
            .help("Site latitude in degrees, north positive, kept to two decimals; writing it clears the city selection.")
            .property("longitude", &R::longitude, &R::setlongitude)
            .help("Site longitude in degrees, east positive, kept to two decimals; writing it clears the city selection.")
            .property("TimeZone", &R::TimeZone, &R::setTimeZone)
            .help("Site time zone in hours ahead of UTC; an offset the time-zone list does not hold raises InvalidPropertyValue.")
            .property("cityName", &R::cityName, &R::setcityName)
            .help("Selected city of the site page, \"\" for none; writing a listed city copies its latitude, longitude and time zone.")
            .property("orientation", &R::orientation, &R::setorientation)
            .help("Direction of north on the drawing, in degrees.")
            .method("Show", &R::Show, {"help_file_name"})
            .help("Runs the whole render settings dialog and returns the command the user chose (RenderingOptionsCommands); NoDisplay without a display.")
            .method("ShowLight", &R::ShowLight, {"help_file_name"})
            .help("Runs the reduced dialog (surface settings and the rendered-image buttons) and returns the chosen command; NoDisplay without a display.")
            .method("ShowSite", &R::ShowSite, {"help_file_name"})
            .help("Runs the site page alone and returns the chosen command; NoDisplay without a display.")
            .method("DoUnload", &R::DoUnload)
            .help("Unloads the dialog: every property but SaveFile reads its default again; WrongThread off the UI thread.")
            .build();
    return info;
}

const ClassInfo &RenderOptions::classInfo() const { return staticClassInfo(); }

namespace {

using Dialog = DialogBacked<RenderOptionsDialog>;
// Both helpers are called afresh in each method, and no reference they return is kept beyond that
// method, so a DoUnload between two calls leaves nothing stale behind.
RenderOptionsDialog &dialog() { return Dialog::dialog(); }
RenderOptionsForm &form() { return dialog().form(); }

// Being noreturn, it serves as a guard: code after a failed check, such as the array lookup in
// setCheckState, is not reached with a bad value.
[[noreturn]] void invalidValue() { throw AutomationError::runtime(RuntimeError::InvalidPropertyValue); }

// The quality names the host exchanges, in the order of the list's entries.
const std::array<const char *, 4> QualityNames = {"Low Quality", "Medium Quality", "High Quality",
                                                  "Very High Quality"};

// Check-box states as the host numbers them: 0 unchecked, 1 checked, 2 grayed.
int32_t checkState(const QCheckBox &box)
{
    switch (box.checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    }
    // Reached only if Qt reports a state outside the three above; it then counts as unchecked.
    return 0;
}

// Inverse of checkState, so the array order must stay in step with the numbers returned there.
// Given Qt::PartiallyChecked, Qt also makes the box tristate, so after a 2 the user can click
// through the grayed state as well.
void setCheckState(QCheckBox &box, int32_t value)
{
    static const Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    // Must come before the lookup, since the value is used as an array index: 2 gives grayed,
    // while 3 or -1 raises the error and leaves the box as it was.
    if (value < 0 || value > 2)
        invalidValue();
    box.setCheckState(states[value]);
}

// A slider holds whole positions from its minimum to its maximum and
// refuses any other.
void setPosition(QSlider &slider, double position)
{
    // Rounding comes before the range check, so the check applies to the whole position: on a
    // slider ending at 100, 100.4 is taken as 100 and 101 is refused.
    const int32_t p = roundToInt32(position);
    // Checked here because QSlider::setValue would silently clamp an outside position to the
    // nearest end instead of failing.
    if (p < slider.minimum() || p > slider.maximum())
        invalidValue();
    slider.setValue(p);
}

// The box's number read by the regional rules and rounded; a box without a
// number is a type mismatch.
int32_t wholeNumber(const QLineEdit &box)
{
    const std::optional<double> value = regionalNumber(box.text().trimmed(), NumberRules::ofProcess());
    // An empty or unreadable box is kept apart from a typed 0, which is a number and is returned
    // as such.
    if (!value)
        throw AutomationError::runtime(RuntimeError::TypeMismatch);
    return roundToInt32(*value);
}

} // namespace

RenderOptions::RenderOptions() { Dialog::created(); }

RenderOptions::~RenderOptions() = default;

// Goes from the label shown to its index and from there to the English name, so the third label
// reads "High Quality" in any language. The labels must therefore have at least as many entries as
// QualityNames, in the same order.
QString RenderOptions::RenderingQuality()
{
    const QString text = form().renderingQuality().currentText();
    const QStringList labels = RenderOptionsForm::qualityLabels();
    for (std::size_t i = 0; i < QualityNames.size(); ++i)
        if (text == labels[i])
            return QString::fromLatin1(QualityNames[i]);
    // No label matched, for example because nothing is selected; the host gets an empty string,
    // not an error.
    return QString();
}

void RenderOptions::setRenderingQuality(const QString &value)
{
    QComboBox &list = form().renderingQuality();
    const QStringList labels = RenderOptionsForm::qualityLabels();
    for (std::size_t i = 0; i < QualityNames.size(); ++i) {
        if (value != QLatin1String(QualityNames[i]))
            continue;
        // The entry is searched by its label instead of being selected by i, so the position in
        // the list does not have to equal the position in QualityNames.
        const int index = list.findText(labels[i], Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Index -1 would clear the selection, so a label missing from the list leaves the present
        // choice alone.
        if (index >= 0)
            list.setCurrentIndex(index);
        return;
    }
}

int32_t RenderOptions::AntialiasingSamples()
{
    // As in the other wrapped members, the pointer handed to asMember is that of the enclosing
    // method; a copied body needs its pointer changed too.
    return asMember(&RenderOptions::AntialiasingSamples, [] {
        RenderOptionsForm &f = form();
        // Only unchecked counts as off: a grayed box gives 2 and goes on to read the samples box.
        if (checkState(f.enableAA()) < 1)
            return 0;
        return roundToInt32(parseNumber(f.aaSamples().text(), 0));
    });
}

void RenderOptions::setAntialiasingSamples(int32_t value)
{
    RenderOptionsForm &f = form();
    if (value < 1) {
        f.enableAA().setCheckState(Qt::Unchecked);
        // Cleared after the box is unchecked, so the text ends up empty whatever the box's handler
        // did to it.
        f.aaSamples().clear();
        return;
    }
    // Checking the box runs its handler, which enables the samples box and
    // writes its default; the value comes after.
    f.enableAA().setCheckState(Qt::Checked);
    // Needed even if the box was already checked: Qt then signals no change, no handler runs, and
    // this line alone replaces the old number.
    f.aaSamples().setText(QString::number(value));
}

int32_t RenderOptions::RayDepth()
{
    return asMember(&RenderOptions::RayDepth, [] { return roundToInt32(parseNumber(form().rayDepth().text(), 1)); });
}

// No range is checked here, and QLineEdit::setText does not apply a validator, so 0 or a negative
// number lands in the box as given.
void RenderOptions::setRayDepth(int32_t value) { form().rayDepth().setText(QString::number(value)); }

double RenderOptions::ShadowTestingThreshold() { return form().shadowTestingThreshold().value() * 0.01; }

// The factor 100 undoes the getter's 0.01. In binary floating point 0.29 * 100 comes out just
// below 29; the rounding in setPosition brings it back to position 29, which reads as 0.29 again.
void RenderOptions::setShadowTestingThreshold(double value)
{
    asMember(&RenderOptions::setShadowTestingThreshold,
             [&] { setPosition(form().shadowTestingThreshold(), value * 100); });
}

int32_t RenderOptions::SurfaceSmoothing() { return checkState(form().enableSmoothing()); }
void RenderOptions::setSurfaceSmoothing(int32_t value)
{
    asMember(&RenderOptions::setSurfaceSmoothing, [&] { setCheckState(form().enableSmoothing(), value); });
}

int32_t RenderOptions::DoubleSided() { return checkState(form().doubleSided()); }
void RenderOptions::setDoubleSided(int32_t value)
{
    asMember(&RenderOptions::setDoubleSided, [&] { setCheckState(form().doubleSided(), value); });
}

QString RenderOptions::SaveFile() { return dialog().saveFile; }

int32_t RenderOptions::ShowFloor() { return checkState(form().showFloor()); }
void RenderOptions::setShowFloor(int32_t value)
{
    asMember(&RenderOptions::setShowFloor, [&] { setCheckState(form().showFloor(), value); });
}

double RenderOptions::FloorSize() { return form().floorSize().value() * 0.05; }

// One position is 0.05, hence the factor 20: 1.25 becomes position 25 and reads back as 25 * 0.05.
// A value between steps goes to a neighbouring position, so 1.26 gives 25.2 and also ends at 25.
void RenderOptions::setFloorSize(double value)
{
    asMember(&RenderOptions::setFloorSize, [&] { setPosition(form().floorSize(), value * 20); });
}

// Unlike RayDepth, which falls back to 1, this has no substitute for a missing number and lets
// wholeNumber's TypeMismatch through.
int32_t RenderOptions::ImageWidth()
{
    return asMember(&RenderOptions::ImageWidth, [] { return wholeNumber(form().imageWidth()); });
}

int32_t RenderOptions::ImageHeight()
{
    return asMember(&RenderOptions::ImageHeight, [] { return wholeNumber(form().imageHeight()); });
}

// QString::number writes plain digits without group separators, so the text does not depend on the
// regional rules by which wholeNumber reads it back.
void RenderOptions::setImageWidth(int32_t value) { form().imageWidth().setText(QString::number(value)); }
void RenderOptions::setImageHeight(int32_t value) { form().imageHeight().setText(QString::number(value)); }

int32_t RenderOptions::LightSamples()
{
    return asMember(&RenderOptions::LightSamples,
                    [] { return roundToInt32(parseNumber(form().lightSamples().currentText(), 0)); });
}

void RenderOptions::setLightSamples(int32_t value)
{
    asMember(&RenderOptions::setLightSamples, [&] {
        QComboBox &list = form().lightSamples();
        // The match is on the whole text, so 4 finds the entry "4" and not "49".
        const int index = list.findText(QString::number(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Tested before selecting, as setCurrentIndex(-1) would quietly drop the current choice
        // instead of reporting the bad value.
        if (index < 0)
            invalidValue();
        list.setCurrentIndex(index);
    });
}

double RenderOptions::latitude() { return dialog().getLatitude(); }

// Precision is lost on writing: 48.8566 is put into the box rounded to 48.86, and the getter can
// return no more than the box holds.
void RenderOptions::setlatitude(double value)
{
    asMember(&RenderOptions::setlatitude, [&] { form().latitudeEntry().setText(formatRounded(value, 2)); });
}

double RenderOptions::longitude() { return dialog().getLongitude(); }

void RenderOptions::setlongitude(double value)
{
    asMember(&RenderOptions::setlongitude, [&] { form().longitudeEntry().setText(formatRounded(value, 2)); });
}

double RenderOptions::TimeZone() { return dialog().getTimeZone(); }

void RenderOptions::setTimeZone(double value)
{
    asMember(&RenderOptions::setTimeZone, [&] { dialog().setTimeZone(value); });
}

QString RenderOptions::cityName()
{
    const QComboBox &list = form().cityList();
    return list.currentIndex() < 0 ? QString() : list.currentText();
}

void RenderOptions::setcityName(const QString &value)
{
    // Never fails: a name the list does not hold leaves no city selected.
    try {
        // Fetched inside the try, so a failure to reach the form is swallowed like one from the
        // list.
        QComboBox &list = form().cityList();
        // Deselecting first makes the selection below a real change of index even when the same
        // city was already current; Qt signals currentIndexChanged only on a change. It also
        // leaves no city selected for an empty name, and findText's -1 for an unknown one keeps it
        // so.
        list.setCurrentIndex(-1);
        if (!value.isEmpty())
            list.setCurrentIndex(list.findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } catch (...) {
    }
}

double RenderOptions::orientation() { return form().orientation().Value(); }

void RenderOptions::setorientation(double value)
{
    asMember(&RenderOptions::setorientation, [&] { form().orientation().setValue(value); });
}

RenderingOptionsCommands RenderOptions::Show(const QString &help_file_name)
{
    // The dialog runs to its end first; closingHelp then receives the chosen command and its
    // result goes to the host.
    return closingHelp(Dialog::toShow().ShowNormal(help_file_name, nullptr));
}

RenderingOptionsCommands RenderOptions::ShowLight(const QString &help_file_name)
{
    return closingHelp(Dialog::toShow().ShowLight(help_file_name, nullptr));
}

RenderingOptionsCommands RenderOptions::ShowSite(const QString &help_file_name)
{
    // Returns the command directly, without the closingHelp step that Show and ShowLight have.
    return Dialog::toShow().ShowSite(help_file_name, nullptr);
}

void RenderOptions::DoUnload() { Dialog::unload(); }

} // namespace vantorel
