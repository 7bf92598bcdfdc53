#include "HostSession.h"

#include "AutomationDate.h"

#include <vantorel/Lighting.h>
#include <vantorel/clsCityList.h>
#include <vantorel/vantorel.h>

#include <QFileInfo>

#include <dlfcn.h>

namespace demo {

namespace {

QString number(double value) { return QString::number(value, 'g', 10); }

QString lightCall(const LightRecord &l)
{
    return QStringLiteral("Lighting.AddLight(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)")
        .arg(CallLog::quoted(l.name))
        .arg(l.light_type)
        .arg(l.coord_sys)
        .arg(l.light_color)
        .arg(number(l.intensity), number(l.Azimuth), number(l.distance), number(l.Elevation), number(l.diameter),
             l.sun_time_date.toString(Qt::ISODate));
}

// A host knows where it installed the component; this demo asks the
// dynamic loader where libvantorel.so came from.
QString componentFolder()
{
    Dl_info info{};
    void *symbol = dlsym(RTLD_DEFAULT, "vtl_create");
    if (!symbol || dladdr(symbol, &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
}

LightRecord readBack(const vantorel::Light &l)
{
    return {l.name(),      l.light_type(), l.coord_sys(),  l.light_color(),
            l.intensity(), l.Azimuth(),    l.distance(),   l.Elevation(),
            l.diameter(),  fromAutomationDate(l.sun_time_date())};
}

} // namespace

std::optional<HostSession::SunPosition> HostSession::calculateSun(const Site &site, const QDateTime &when)
{
    auto lighting = std::make_shared<vantorel::Lighting>();
    SunPosition sun;
    const bool ok = m_log.call(QStringLiteral("Lighting.calculateSunPosition(%1, %2, %3, %4, Azimuth, Elevation)")
                                   .arg(number(site.latitude), number(site.longitude), number(site.TimeZone),
                                        when.toString(Qt::ISODate)),
                               [&] {
                                   lighting->calculateSunPosition(site.latitude, site.longitude, site.TimeZone,
                                                                  toAutomationDate(when), sun.azimuth, sun.elevation);
                                   return QStringLiteral("Azimuth = %1, Elevation = %2")
                                       .arg(sun.azimuth, 0, 'f', 4)
                                       .arg(sun.elevation, 0, 'f', 4);
                               });
    return ok ? std::optional(sun) : std::nullopt;
}

std::vector<HostSession::City> HostSession::loadCities(const QString &currentCity)
{
    auto cities = std::make_shared<vantorel::clsCityList>();
    const QString file = componentFolder() + QStringLiteral("/Cities.txt");
    m_log.call(QStringLiteral("clsCityList.load(%1)").arg(CallLog::quoted(file)), [&] {
        cities->load(file);
        return QString();
    });
    int32_t count = 0;
    m_log.call(QStringLiteral("clsCityList.Count()"), [&] {
        count = cities->Count();
        return QString::number(count);
    });
    std::vector<City> result;
    m_log.call(QStringLiteral("clsCityList.item(1 to %1)").arg(count), [&] {
        for (int32_t i = 1; i <= count; ++i) {
            const std::shared_ptr<vantorel::clsCity> city = cities->item(i);
            result.push_back({city->name(), city->latitude(), city->longitude(), city->TimeZone()});
        }
        return result.empty() ? QString() : QStringLiteral("first %1").arg(CallLog::quoted(result.front().name));
    });
    m_log.call(QStringLiteral("clsCityList.find(%1)").arg(CallLog::quoted(currentCity)), [&] {
        const std::shared_ptr<vantorel::clsCity> city = cities->find(currentCity);
        return city ? QStringLiteral("latitude %1, longitude %2, TimeZone %3")
                          .arg(number(city->latitude()), number(city->longitude()), number(city->TimeZone()))
                    : QStringLiteral("Nothing");
    });
    return result;
}

bool HostSession::editLights(Drawing &drawing)
{
    auto lighting = std::make_shared<vantorel::Lighting>();
    for (const LightRecord &l : drawing.lights)
        m_log.call(lightCall(l), [&] {
            lighting->AddLight(l.name, static_cast<vantorel::LightType>(l.light_type),
                               static_cast<vantorel::LightCoordinateSystem>(l.coord_sys), l.light_color, l.intensity,
                               l.Azimuth, l.distance, l.Elevation, l.diameter, toAutomationDate(l.sun_time_date));
            return QString();
        });

    bool accepted = false;
    m_log.call(QStringLiteral("Lighting.Show(%1)").arg(CallLog::quoted(QLatin1String(HelpFile))), [&] {
        accepted = lighting->Show(QLatin1String(HelpFile));
        return CallLog::yesNo(accepted);
    });
    std::vector<LightRecord> lights;
    if (accepted) {
        int32_t count = 0;
        m_log.call(QStringLiteral("Lighting.getNLights()"), [&] {
            count = lighting->getNLights();
            return QString::number(count);
        });
        for (int32_t i = 1; i <= count; ++i)
            m_log.call(QStringLiteral("Lighting.getLight(%1)").arg(i), [&] {
                lights.push_back(readBack(*lighting->getLight(i)));
                return CallLog::quoted(lights.back().name);
            });
    }
    m_log.call(QStringLiteral("Lighting.DoUnload()"), [&] {
        lighting->DoUnload();
        return QString();
    });
    if (!accepted || lights == drawing.lights)
        return false;
    drawing.lights = std::move(lights);
    return true;
}

} // namespace demo
