/*
 * Keeps an ordered list of shared lights, offers it to automation callers under numbers that start
 * at 1, and runs the lighting dialog over it. Methods that take a number go through at(), which
 * checks it and finds the light. Show() and ShowLight() point the dialog at this object and then
 * start it, so the dialog works on the list itself. The sun calculation stands apart and uses no
 * light.
 */
#include <vantorel/Lighting.h>

#include "frame/automation/ClassBuilder.h"
#include "frame/automation/ErrorSources.h"
#include "frame/dialogs/DialogBacked.h"
#include "lighting/LightingDialog.h"
#include "lighting/SunPosition.h"

namespace vantorel {

using namespace automation;

// The description is built on the first call and shared from then on. A help text belongs to the
// method named just before it, so the two must be moved together. The argument names are given in
// the order of the C++ parameters; a changed signature has to be followed here.
const ClassInfo &Lighting::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<Lighting>("Lighting", identities::Lighting)
            .creatable()
            .method("removeLight", &Lighting::removeLight, {"idx"})
            .help("Removes the light at idx (1 to getNLights); InvalidLightIndex otherwise.")
            .method("getLight", &Lighting::getLight, {"idx"})
            .help("The light at idx (1 to getNLights), shared with the list; InvalidLightIndex otherwise.")
            .method("Show", &Lighting::Show, {"help_file_name"})
            .help("Runs the lighting dialog over the list; true when the user chose OK (edits stay on Cancel too); NoDisplay without a display.")
            .method("ShowLight", &Lighting::ShowLight, {"help_file_name"})
            .help("Show in the reduced layout: no Distant choice, no diameter, no sun calculator.")
            .method("DoUnload", &Lighting::DoUnload)
            .help("Unloads the lighting dialog; the list stays; WrongThread off the UI thread.")
            .method("clearLights", &Lighting::clearLights)
            .help("Empties the list.")
            .method("AddLight", &Lighting::AddLight,
                    {"name", "ltype", "csys", "col", "intens", "azi", "dist", "elev", "diam", "sun_td"})
            .help("Appends a light made of the ten values (as the Light fields) and returns it.")
            .method("getNLights", &Lighting::getNLights)
            .help("The number of lights in the list.")
            .method("getLightName", &Lighting::getLightName, {"idx"})
            .help("Name of the light at idx; InvalidLightIndex outside 1 to getNLights.")
            .method("getLightType", &Lighting::getLightType, {"idx"})
            .help("LightType of the light at idx; InvalidLightIndex outside 1 to getNLights.")
            .method("getLightCoordinateSystem", &Lighting::getLightCoordinateSystem, {"idx"})
            .help("LightCoordinateSystem of the light at idx; InvalidLightIndex outside 1 to getNLights.")
            .method("getLightColor", &Lighting::getLightColor, {"idx"})
            .help("Color (red + 256 green + 65536 blue) of the light at idx; InvalidLightIndex outside 1 to getNLights.")
            .method("getLightIntensity", &Lighting::getLightIntensity, {"idx"})
            .help("Intensity of the light at idx; InvalidLightIndex outside 1 to getNLights.")
            .method("getLightAzimuth", &Lighting::getLightAzimuth, {"idx"})
            .help("Azimuth in degrees (Y in XYZCoord) of the light at idx; InvalidLightIndex outside 1 to getNLights.")
            .method("getLightDistance", &Lighting::getLightDistance, {"idx"})
            .help("Distance (X in XYZCoord) of the light at idx; InvalidLightIndex outside 1 to getNLights.")
            .method("getLightDiameter", &Lighting::getLightDiameter, {"idx"})
            .help("Diameter of the light source at idx; InvalidLightIndex outside 1 to getNLights.")
            .method("getLightElevation", &Lighting::getLightElevation, {"idx"})
            .help("Elevation in degrees (Z in XYZCoord) of the light at idx; InvalidLightIndex outside 1 to getNLights.")
            .method("getLightSunTime", &Lighting::getLightSunTime, {"idx"})
            .help("Local date and time of the sun calculator for the light at idx; InvalidLightIndex outside 1 to getNLights.")
            .method("calculateSunPosition", &Lighting::calculateSunPosition,
                    {"latitude", "longitude", "TimeZone", "daytime", "Azimuth", "Elevation"})
            .help("The sun's Azimuth and Elevation (degrees, by reference) at latitude and longitude (degrees, north and east positive), TimeZone (hours east of UTC) and the local daytime.")
            .build();
    return info;
}

const ClassInfo &Lighting::classInfo() const { return staticClassInfo(); }

namespace {

using Dialog = DialogBacked<LightingDialog>;

} // namespace

Lighting::Lighting()
{
    Dialog::created();
}

Lighting::~Lighting() = default;

// Turns a number from a caller into a list entry. With three lights, 1 to 3 give slots 0 to 2,
// while 0 and 4 raise InvalidLightIndex; with an empty list any number does. The method pointer
// tells raiseFrom() which method the error comes from, so a new caller must pass its own. The
// result refers to the slot in the list and must not be used after the list changes.
template <class F>
const std::shared_ptr<Light> &Lighting::at(int32_t idx, F method) const
{
    if (idx < 1 || idx > static_cast<int32_t>(m_lights.size()))
        raiseFrom(method, InvalidLightIndex, QStringLiteral("Invalid Light Index"));
    return m_lights[static_cast<std::size_t>(idx - 1)];
}

void Lighting::removeLight(int32_t idx)
{
    // Called for its check alone, which must come before the iterator arithmetic below. Lights
    // behind the removed one move down: after removing 2 of 3, the former 3 is number 2. To remove
    // several by number, start with the highest.
    at(idx, &Lighting::removeLight);
    m_lights.erase(m_lights.begin() + (idx - 1));
}

// The caller gets a share of the same light, so changes made through it show in the list, and it
// lives on after removal.
std::shared_ptr<Light> Lighting::getLight(int32_t idx) { return at(idx, &Lighting::getLight); }

bool Lighting::Show(const QString &help_file_name)
{
    // Set on each run and before it starts, because ShowForm() is not told which list to work on.
    Dialog::toShow().lights = this;
    return closingHelp(Dialog::toShow().ShowForm(help_file_name, nullptr));
}

bool Lighting::ShowLight(const QString &help_file_name)
{
    Dialog::toShow().lights = this;
    return closingHelp(Dialog::toShow().ShowLight(help_file_name, nullptr));
}

// Unloading never fails: an unloaded dialog has nothing to unload, and one in
// its run unloads when the run ends.
void Lighting::DoUnload() { Dialog::unload(); }

// Takes lights from the front until none is left, asking for begin() anew since erase()
// invalidates it. An empty list skips the loop. Lights that callers still hold are not destroyed.
void Lighting::clearLights()
{
    while (!m_lights.empty())
        m_lights.erase(m_lights.begin());
}

// The order azi, dist, elev differs from the order X, Y, Z. In XYZCoord the distance holds X, the
// azimuth Y and the elevation Z, so a light at X 10, Y 20, Z 5 needs azi 20, dist 10 and elev 5.
std::shared_ptr<Light> Lighting::AddLight(const QString &name, LightType ltype, LightCoordinateSystem csys, int32_t col,
                                          double intens, double azi, double dist, double elev, double diam,
                                          Date sun_td)
{
    // A light with a date that names no day is not added at all.
    return asMember(&Lighting::AddLight, [&] {
        auto light = std::make_shared<Light>();
        light->setname(name);
        light->setlight_type(ltype);
        light->setcoord_sys(csys);
        light->setlight_color(col);
        light->setintensity(intens);
        light->setAzimuth(azi);
        light->setdistance(dist);
        light->setElevation(elev);
        light->setdiameter(diam);
        light->setsun_time_date(sun_td);
        // Comes after the setters, so an error in one of them leaves the list as it was. The new
        // light takes the highest number, the one getNLights() then returns.
        m_lights.push_back(light);
        return light;
    });
}

int32_t Lighting::getNLights() { return static_cast<int32_t>(m_lights.size()); }
// This getter and those below hand at() their own address, not that of a shared helper, so that an
// invalid number is reported under the method the caller used.
QString Lighting::getLightName(int32_t idx) { return at(idx, &Lighting::getLightName)->name(); }
LightType Lighting::getLightType(int32_t idx) { return at(idx, &Lighting::getLightType)->light_type(); }
LightCoordinateSystem Lighting::getLightCoordinateSystem(int32_t idx)
{
    return at(idx, &Lighting::getLightCoordinateSystem)->coord_sys();
}
int32_t Lighting::getLightColor(int32_t idx) { return at(idx, &Lighting::getLightColor)->light_color(); }
double Lighting::getLightIntensity(int32_t idx) { return at(idx, &Lighting::getLightIntensity)->intensity(); }
double Lighting::getLightAzimuth(int32_t idx) { return at(idx, &Lighting::getLightAzimuth)->Azimuth(); }
double Lighting::getLightDistance(int32_t idx) { return at(idx, &Lighting::getLightDistance)->distance(); }
double Lighting::getLightDiameter(int32_t idx) { return at(idx, &Lighting::getLightDiameter)->diameter(); }
double Lighting::getLightElevation(int32_t idx) { return at(idx, &Lighting::getLightElevation)->Elevation(); }
Date Lighting::getLightSunTime(int32_t idx) { return at(idx, &Lighting::getLightSunTime)->sun_time_date(); }

// Leaves the list alone: place, zone and time come from the caller, whereas the dialog's
// calculator takes the place and zone from the render settings. The results go into the caller's
// two variables. As daytime is local, 12:00 with TimeZone 1 means 11:00 UTC.
void Lighting::calculateSunPosition(double latitude, double longitude, double TimeZone, Date daytime, double &Azimuth,
                                    double &Elevation)
{
    asMember(&Lighting::calculateSunPosition,
             [&] { sunPosition(latitude, longitude, TimeZone, daytime, Azimuth, Elevation); });
}

} // namespace vantorel
