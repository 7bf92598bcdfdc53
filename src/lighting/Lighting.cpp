#include <vantorel/Lighting.h>

#include "frame/automation/ClassBuilder.h"
#include "frame/automation/ErrorSources.h"
#include "frame/dialogs/DialogBacked.h"
#include "lighting/LightingDialog.h"
#include "lighting/SunPosition.h"

namespace vantorel {

using namespace automation;

const ClassInfo &Lighting::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<Lighting>("Lighting", identities::Lighting)
            .creatable()
            .method("removeLight", &Lighting::removeLight, {"idx"})
            .method("getLight", &Lighting::getLight, {"idx"})
            .method("Show", &Lighting::Show, {"help_file_name"})
            .method("ShowLight", &Lighting::ShowLight, {"help_file_name"})
            .method("DoUnload", &Lighting::DoUnload)
            .method("clearLights", &Lighting::clearLights)
            .method("AddLight", &Lighting::AddLight,
                    {"name", "ltype", "csys", "col", "intens", "azi", "dist", "elev", "diam", "sun_td"})
            .method("getNLights", &Lighting::getNLights)
            .method("getLightName", &Lighting::getLightName, {"idx"})
            .method("getLightType", &Lighting::getLightType, {"idx"})
            .method("getLightCoordinateSystem", &Lighting::getLightCoordinateSystem, {"idx"})
            .method("getLightColor", &Lighting::getLightColor, {"idx"})
            .method("getLightIntensity", &Lighting::getLightIntensity, {"idx"})
            .method("getLightAzimuth", &Lighting::getLightAzimuth, {"idx"})
            .method("getLightDistance", &Lighting::getLightDistance, {"idx"})
            .method("getLightDiameter", &Lighting::getLightDiameter, {"idx"})
            .method("getLightElevation", &Lighting::getLightElevation, {"idx"})
            .method("getLightSunTime", &Lighting::getLightSunTime, {"idx"})
            .method("calculateSunPosition", &Lighting::calculateSunPosition,
                    {"latitude", "longitude", "TimeZone", "daytime", "Azimuth", "Elevation"})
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

template <class F>
const std::shared_ptr<Light> &Lighting::at(int32_t idx, F method) const
{
    if (idx < 1 || idx > static_cast<int32_t>(m_lights.size()))
        raiseFrom(method, InvalidLightIndex, QStringLiteral("Invalid Light Index"));
    return m_lights[static_cast<std::size_t>(idx - 1)];
}

void Lighting::removeLight(int32_t idx)
{
    at(idx, &Lighting::removeLight);
    m_lights.erase(m_lights.begin() + (idx - 1));
}

std::shared_ptr<Light> Lighting::getLight(int32_t idx) { return at(idx, &Lighting::getLight); }

bool Lighting::Show(const QString &help_file_name)
{
    Dialog::dialog().lights = this;
    return closingHelp(Dialog::dialog().ShowForm(help_file_name, nullptr));
}

bool Lighting::ShowLight(const QString &help_file_name)
{
    Dialog::dialog().lights = this;
    return closingHelp(Dialog::dialog().ShowLight(help_file_name, nullptr));
}

// Unloading never fails: an unloaded dialog has nothing to unload, and one in
// its run unloads when the run ends.
void Lighting::DoUnload() { Dialog::unload(); }

void Lighting::clearLights()
{
    while (!m_lights.empty())
        m_lights.erase(m_lights.begin());
}

std::shared_ptr<Light> Lighting::AddLight(const QString &name, LightType ltype, LightCoordinateSystem csys, int32_t col,
                                          double intens, double azi, double dist, double elev, double diam,
                                          Date sun_td)
{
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
    m_lights.push_back(light);
    return light;
}

int32_t Lighting::getNLights() { return static_cast<int32_t>(m_lights.size()); }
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

void Lighting::calculateSunPosition(double latitude, double longitude, double TimeZone, Date daytime, double &Azimuth,
                                    double &Elevation)
{
    asMember(&Lighting::calculateSunPosition,
             [&] { sunPosition(latitude, longitude, TimeZone, daytime, Azimuth, Elevation); });
}

} // namespace vantorel
