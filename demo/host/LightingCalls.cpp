/*
 * Copies lights between the drawing's records and a Lighting object, and asks such an object where
 * the sun stands. Every call on the object runs in a lambda handed to CallLog::call together with
 * the call's text; the lambda returns the text of the result. Dates are converted in both
 * directions, and the records' plain light types and coordinate systems are cast to the
 * component's enums on the way in.
 */
#include "LightingCalls.h"

#include <vantorel/Lighting.h>

namespace demo {

namespace {

QString lightCall(const LightRecord &l)
{
    // The single arg calls fill %1 to %4 and the last one fills %5 to %10 from six strings, so the
    // values must stay in AddLight's order. A light without a date leaves the last place blank.
    return QStringLiteral("Lighting.AddLight(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)")
        .arg(CallLog::quoted(l.name))
        .arg(l.light_type)
        .arg(l.coord_sys)
        .arg(l.light_color)
        .arg(CallLog::number(l.intensity), CallLog::number(l.Azimuth), CallLog::number(l.distance),
             CallLog::number(l.Elevation), CallLog::number(l.diameter), l.sun_time_date.toString(Qt::ISODate));
}

// A light the drawing keeps without a date goes in with the date 0.
vantorel::Date dateOf(const QDateTime &when) { return when.isValid() ? vantorel::toAutomationDate(when) : vantorel::Date{}; }

LightRecord readBack(const vantorel::Light &l)
{
    // Filled by position, so the order here must match the members of LightRecord.
    return {l.name(),      l.light_type(), l.coord_sys(),  l.light_color(),
            l.intensity(), l.Azimuth(),    l.distance(),   l.Elevation(),
            l.diameter(),  vantorel::fromAutomationDate(l.sun_time_date())};
}

} // namespace

void writeLights(CallLog &log, vantorel::Lighting &lighting, const std::vector<LightRecord> &lights)
{
    for (const LightRecord &l : lights)
        log.call(lightCall(l), [&] {
            lighting.AddLight(l.name, static_cast<vantorel::LightType>(l.light_type),
                              static_cast<vantorel::LightCoordinateSystem>(l.coord_sys), l.light_color, l.intensity,
                              l.Azimuth, l.distance, l.Elevation, l.diameter, dateOf(l.sun_time_date));
            return QString();
        });
}

std::vector<LightRecord> readLights(CallLog &log, vantorel::Lighting &lighting)
{
    // Stays 0 when getNLights fails, so the loop then reads nothing and the list comes back empty.
    int32_t count = 0;
    log.call(QStringLiteral("Lighting.getNLights()"), [&] {
        count = lighting.getNLights();
        return QString::number(count);
    });
    std::vector<LightRecord> lights;
    // The component counts from 1: three lights are read as getLight(1) to getLight(3).
    for (int32_t i = 1; i <= count; ++i)
        log.call(QStringLiteral("Lighting.getLight(%1)").arg(i), [&] {
            lights.push_back(readBack(*lighting.getLight(i)));
            return CallLog::quoted(lights.back().name);
        });
    return lights;
}

bool calculateSunPosition(CallLog &log, const Site &site, const QDateTime &when, double &azimuth, double &elevation)
{
    auto lighting = std::make_shared<vantorel::Lighting>();
    return log.call(QStringLiteral("Lighting.calculateSunPosition(%1, %2, %3, %4, Azimuth, Elevation)")
                        .arg(CallLog::number(site.latitude), CallLog::number(site.longitude),
                             CallLog::number(site.TimeZone), when.toString(Qt::ISODate)),
                    [&] {
                        // Fills the caller's variables at full precision; only the log text is
                        // rounded, 123.45678 to 123.4568.
                        lighting->calculateSunPosition(site.latitude, site.longitude, site.TimeZone, dateOf(when),
                                                       azimuth, elevation);
                        return QStringLiteral("Azimuth = %1, Elevation = %2")
                            .arg(azimuth, 0, 'f', 4)
                            .arg(elevation, 0, 'f', 4);
                    });
}

} // namespace demo
