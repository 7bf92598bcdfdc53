// The demo's render commands: each one uses the component exactly as a CAD
// host does. It creates the public object, writes the drawing's values into
// it, runs the dialog with Show, reads the user's choices back into the
// drawing and calls DoUnload. Every call goes through the CallLog, so the
// log pane shows what the host received.
#pragma once

#include "CallLog.h"

#include "document/Drawing.h"

#include <optional>
#include <vector>

namespace demo {

class HostSession {
public:
    // The help file every Show receives; the component looks for it in its
    // own folder.
    static constexpr char HelpFile[] = "vantorel.qch";

    explicit HostSession(CallLog &log) : m_log(log) {}

    struct SunPosition {
        double azimuth = 0;
        double elevation = 0;
    };
    // Lighting.calculateSunPosition for the site at a local date and time.
    std::optional<SunPosition> calculateSun(const Site &site, const QDateTime &when);

    struct City {
        QString name;
        double latitude = 0;
        double longitude = 0;
        double TimeZone = 0;
    };
    // The cities of the Cities.txt beside the component, read through a
    // clsCityList; none when the file is missing.
    std::vector<City> loadCities(const QString &currentCity);

    // Runs the lighting dialog over the drawing's lights and takes the
    // edited list back when the user chose OK. True when the drawing changed.
    bool editLights(Drawing &drawing);

private:
    CallLog &m_log;
};

} // namespace demo
