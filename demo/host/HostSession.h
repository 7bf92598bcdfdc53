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

namespace vantorel {
class MaterialsProperties;
class RenderOptions;
} // namespace vantorel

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

    // Runs the layer picker over the drawing's layers and puts the entity on
    // the layer the user clicked. True when the drawing changed.
    bool pickLayer(Drawing &drawing, std::size_t entity);
    // Runs the color picker over the drawing's color table and gives the
    // entity the color the user chose. True when the drawing changed.
    bool pickColor(Drawing &drawing, std::size_t entity);

    // Runs the material assignment dialog for the entity, with its material
    // and mapping written in; takes the choice back on OK (or the cleared
    // assignment). True when the drawing changed.
    bool assignMaterial(Drawing &drawing, std::size_t entity);
    // The same for the drawing's background.
    bool assignBackground(Drawing &drawing);
    // Lists the library's materials and runs the library dialog over them
    // and the drawing's.
    void browseLibrary(const Drawing &drawing);

    // The forms of the render settings dialog: every page, the reduced quick
    // settings, the site page alone.
    enum class RenderSettingsView { Full, Light, Site };
    // Runs the render settings dialog over the drawing's render settings and
    // site and acts on the command the user chose (the log says what a host
    // would do); the settings are read back unless the user cancelled. True
    // when the drawing changed.
    bool editRenderSettings(Drawing &drawing, RenderSettingsView view);

    // Lighting.Show, or ShowLight: no distant lights to choose, no diameter,
    // no sun calculator.
    enum class LightingView { Full, Light };
    // Runs the lighting dialog over the drawing's lights, with the drawing's
    // site in the render settings for its sun calculator, and takes the
    // edited list back when the user chose OK, the site when the user edited
    // it. True when the drawing changed.
    bool editLights(Drawing &drawing, LightingView view = LightingView::Full);

private:
    // Runs one of the material dialogs over the drawing's materials, with
    // material and mapping written in; on OK the choice is read back into them.
    template <class ShowCall>
    bool runMaterialDialog(const Drawing &drawing, const QString &showCall, ShowCall show, QString &material,
                           Mapping &mapping);
    // Fills the component's list of the drawing's materials, as a host does
    // before any material dialog.
    void loadDrawingMaterials(const Drawing &drawing, vantorel::MaterialsProperties &properties);

    CallLog &m_log;
};

} // namespace demo
