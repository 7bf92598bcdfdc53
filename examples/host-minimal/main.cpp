// The smallest C++ host: it fills a light list as a render command would,
// reads it back, computes the sun, reads the installed city list, and shows
// how the component reports an error. Objects are created and used on the thread that runs the host's
// user interface (here the only thread).
#include <vantorel/Lighting.h>
#include <vantorel/clsCityList.h>

#include <cstdio>
#include <memory>

using namespace vantorel;

int main()
{
    auto lighting = std::make_shared<Lighting>();
    const Date noon{46194.5}; // 2026-06-21 12:00 local time
    lighting->AddLight(QStringLiteral("Ambient"), Ambient, ViewCoord, 0xFFFFFF, 10, 0, 0, 0, 0, noon);
    lighting->AddLight(QStringLiteral("Sun"), PointLight, WorldCoord, 255 + 256 * 255 + 65536 * 235, 80, 180,
                       100000000, 60, 0, noon);

    std::printf("%d lights\n", lighting->getNLights());
    for (int32_t i = 1; i <= lighting->getNLights(); ++i) {
        const std::shared_ptr<Light> light = lighting->getLight(i);
        std::printf("  %d. %s: intensity %g, azimuth %g, elevation %g\n", i, qPrintable(light->name()),
                    light->intensity(), light->Azimuth(), light->Elevation());
    }

    double azimuth = 0, elevation = 0;
    lighting->calculateSunPosition(40.7128, -74.006, -5, noon, azimuth, elevation);
    std::printf("sun over New York at noon: azimuth %.2f, elevation %.2f\n", azimuth, elevation);

    // The city list the render settings' site page offers, from the
    // component folder of the installation.
    auto cities = std::make_shared<clsCityList>();
    cities->load(QStringLiteral(VANTOREL_COMPONENT_DIR "/Cities.txt"));
    std::printf("%d cities in Cities.txt\n", cities->Count());
    if (const std::shared_ptr<clsCity> city = cities->find(QStringLiteral("Tokyo, Japan")))
        std::printf("  %s: latitude %.4f, longitude %.4f, UTC%+g\n", qPrintable(city->name()), city->latitude(),
                    city->longitude(), city->TimeZone());
    if (cities->Count() == 0)
        return 1;

    try {
        lighting->getLight(3);
    } catch (const AutomationError &e) {
        std::printf("getLight(3): error 0x%08X from %s: %s\n", static_cast<unsigned>(e.number()),
                    qPrintable(e.source()), qPrintable(e.description()));
    }
    return 0;
}
