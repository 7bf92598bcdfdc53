// The host's list of lights for one rendering, the lighting dialog, and the
// sun-position calculator.
#pragma once

#include <vantorel/Light.h>

#include <vector>

namespace vantorel {

class VANTOREL_EXPORT Lighting : public Object {
public:
    // Runs the one-time component initialisation; the list starts empty.
    Lighting();
    ~Lighting() override;

    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    // Removes the light at idx (1-based); InvalidLightIndex when out of range.
    void removeLight(int32_t idx);
    // The light at idx, shared with the list: changes made through it stay.
    std::shared_ptr<Light> getLight(int32_t idx);
    // Runs the lighting dialog over the list; true when the user chose OK.
    // The dialog edits the listed lights themselves, so Cancel keeps the
    // edits made; a light the user only looked at is left as it was.
    bool Show(const QString &help_file_name);
    // The same in the dialog's reduced layout: no Distant choice, no
    // diameter, no sun calculator.
    bool ShowLight(const QString &help_file_name);
    // Unloads the lighting dialog; the list stays. Never fails.
    void DoUnload();
    // Empties the list.
    void clearLights();
    // Appends a light made from the ten values and returns it.
    std::shared_ptr<Light> AddLight(const QString &name, LightType ltype, LightCoordinateSystem csys,
                                    int32_t col, double intens, double azi, double dist, double elev,
                                    double diam, Date sun_td);
    int32_t getNLights();
    QString getLightName(int32_t idx);
    LightType getLightType(int32_t idx);
    LightCoordinateSystem getLightCoordinateSystem(int32_t idx);
    int32_t getLightColor(int32_t idx);
    double getLightIntensity(int32_t idx);
    double getLightAzimuth(int32_t idx);
    double getLightDistance(int32_t idx);
    double getLightDiameter(int32_t idx);
    double getLightElevation(int32_t idx);
    Date getLightSunTime(int32_t idx);
    // The sun's direction for a site (degrees, east and north positive;
    // TimeZone in hours east of UTC) at a local date and time.
    void calculateSunPosition(double latitude, double longitude, double TimeZone, Date daytime,
                              double &Azimuth, double &Elevation);

    // The list itself, for the lighting dialog that edits it in place.
    std::vector<std::shared_ptr<Light>> &lights() { return m_lights; }

private:
    // The light at idx; an index outside the list fails under the source
    // of the member that method serves.
    template <class F>
    const std::shared_ptr<Light> &at(int32_t idx, F method) const;

    std::vector<std::shared_ptr<Light>> m_lights;
};

} // namespace vantorel
