// One light of a Lighting list. A plain record: any value is stored as given.
#pragma once

#include <vantorel/Enums.h>
#include <vantorel/Object.h>

namespace vantorel {

class VANTOREL_EXPORT Light : public Object {
public:
    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    // Name shown in the lighting dialog's list.
    QString name() const { return m_name; }
    void setname(const QString &value) { m_name = value; }
    // Ambient or PointLight; a point light farther than 10,000,000 is distant.
    LightType light_type() const { return m_light_type; }
    void setlight_type(LightType value) { m_light_type = value; }
    // How distance, Azimuth and Elevation are read (XYZCoord: X, Y, Z).
    LightCoordinateSystem coord_sys() const { return m_coord_sys; }
    void setcoord_sys(LightCoordinateSystem value) { m_coord_sys = value; }
    // red + 256 * green + 65536 * blue.
    int32_t light_color() const { return m_light_color; }
    void setlight_color(int32_t value) { m_light_color = value; }
    double intensity() const { return m_intensity; }
    void setintensity(double value) { m_intensity = value; }
    // Degrees from north, clockwise; the Y coordinate in XYZCoord.
    double Azimuth() const { return m_Azimuth; }
    void setAzimuth(double value) { m_Azimuth = value; }
    // Distance from the origin; the X coordinate in XYZCoord.
    double distance() const { return m_distance; }
    void setdistance(double value) { m_distance = value; }
    // Degrees above the horizontal plane; the Z coordinate in XYZCoord.
    double Elevation() const { return m_Elevation; }
    void setElevation(double value) { m_Elevation = value; }
    // Size of the light source; 0 for a distant light.
    double diameter() const { return m_diameter; }
    void setdiameter(double value) { m_diameter = value; }
    // Local date and time that the sun calculator uses for this light. A
    // value that names no day of the years 100 to 9999 (NaN, infinite, huge)
    // is refused with the overflow error.
    Date sun_time_date() const { return m_sun_time_date; }
    void setsun_time_date(Date value);

private:
    QString m_name;
    LightType m_light_type = static_cast<LightType>(0);
    LightCoordinateSystem m_coord_sys = static_cast<LightCoordinateSystem>(0);
    int32_t m_light_color = 0;
    double m_intensity = 0;
    double m_Azimuth = 0;
    double m_distance = 0;
    double m_Elevation = 0;
    double m_diameter = 0;
    Date m_sun_time_date;
};

} // namespace vantorel
