// The smallest C++ host: it fills a light list as a render command would,
// reads it back, computes the sun, reads the installed city list, prepares the
// render settings, a material assignment and the pickers, and shows how the component reports
// an error. Objects are created and used on the thread that runs the host's
// user interface (here the only thread). Like a CAD program built on Qt, it
// makes its QApplication and main window first and gives the component that
// window, so every dialog a Show opens stays above it.
#include <vantorel/ColorSelection.h>
#include <vantorel/LayerSelection.h>
#include <vantorel/Lighting.h>
#include <vantorel/MaterialsProperties.h>
#include <vantorel/OwnerWindow.h>
#include <vantorel/RenderOptions.h>
#include <vantorel/clsCityList.h>

#include <QApplication>
#include <QMainWindow>

#include <cstdio>
#include <functional>
#include <memory>

using namespace vantorel;

// Runs call, which the component must refuse with the error number
// expected, and prints the error; false when call did not fail so.
bool failsAsExpected(const char *what, int32_t expected, const std::function<void()> &call)
{
    try {
        call();
    } catch (const AutomationError &e) {
        if (e.number() != expected)
            return false;
        std::printf("%s fails, as expected: error 0x%08X from %s: %s\n", what, static_cast<unsigned>(e.number()),
                    qPrintable(e.source()), qPrintable(e.description()));
        return true;
    }
    std::fprintf(stderr, "%s did not fail\n", what);
    return false;
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Garden house - CAD"));
    mainWindow.winId(); // its native window, which the dialogs' window system needs
    setOwnerWindow(mainWindow.windowHandle());

    auto lighting = std::make_shared<Lighting>();
    const Date noon = toAutomationDate(QDateTime(QDate(2026, 6, 21), QTime(12, 0))); // local time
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

    // The render settings of the drawing go in before Show and come back
    // after it; the host exchanges the English quality names, and writes the
    // city after the coordinates (writing a coordinate clears the city).
    auto settings = std::make_shared<RenderOptions>();
    settings->setRenderingQuality(QStringLiteral("High Quality"));
    settings->setAntialiasingSamples(4);
    settings->setFloorSize(1.26);
    settings->setlatitude(51.5074);
    settings->setcityName(QStringLiteral("Tokyo, Japan"));
    std::printf("render settings: %s, %d samples, floor %g, site %s at %g, %g, UTC%+g\n",
                qPrintable(settings->RenderingQuality()), settings->AntialiasingSamples(), settings->FloorSize(),
                qPrintable(settings->cityName()), settings->latitude(), settings->longitude(), settings->TimeZone());
    // A value outside what the property takes is refused with an error the
    // host can show.
    // The numbers are those of the type library's error list (the API
    // reference; VTL_ERR_InvalidPropertyValue in vantorel.h).
    constexpr int32_t InvalidPropertyValue = static_cast<int32_t>(0x800A0000u + RuntimeError::InvalidPropertyValue);
    if (!failsAsExpected("LightSamples = 5", InvalidPropertyValue, [&] { settings->setLightSamples(5); }))
        return 1;
    settings->DoUnload();

    // A material assignment as a render command prepares it: the entity's
    // mapping goes in (the dialog keeps it to two decimals) and is read back.
    // A real host calls Show(entity, help file) between the two.
    auto material = std::make_shared<MaterialsProperties>();
    material->settextureName(QStringLiteral("Woods\\Oak.tex"));
    material->setnormalType(MatUser);
    material->setnormal(2, 0.125);
    material->setTexScale(0, 2);
    std::printf("material %s, normalType %d, normal(2) %g, TexScale(0) %g\n", qPrintable(material->textureName()),
                material->normalType(), material->normal(2), material->TexScale(0));
    std::printf("%d materials in the library %s\n", material->getLibraryMaterials()->Count(),
                qPrintable(material->LibraryPath()));
    material->DoUnload();

    // The pickers are filled from the drawing before Show.
    auto layers = std::make_shared<LayerSelection>();
    layers->addLayer(QStringLiteral("Walls"), QStringLiteral("Ceramics\\Red Brick.tex"));
    layers->addLayer(QStringLiteral("Roof"), QString());
    std::printf("selected layer before Show: \"%s\"\n", qPrintable(layers->getSelectedLayerHandle()));
    layers->DoUnload();
    auto colors = std::make_shared<ColorSelection>();
    for (int32_t i = 1; i <= 255; ++i)
        colors->setColor(i, i * 65793, QStringLiteral("Gray %1").arg(i));
    colors->DoUnload();

    // Asking for a light that is not in the list is the component's own
    // error: its number, the failing member and a description.
    const bool refused = failsAsExpected("getLight(3) of two lights", InvalidLightIndex, [&] { lighting->getLight(3); });
    setOwnerWindow(nullptr);
    return refused ? 0 : 1;
}
