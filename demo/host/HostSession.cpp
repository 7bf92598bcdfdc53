/*
 * Runs the demo's commands against the component's classes the way a host would. A command that
 * edits the drawing copies its values into a component object or a picker, shows the dialog, reads
 * the result back and changes the drawing only where something differs, which is also what its
 * return value says. Component calls go through m_log.call, which gets a description and a lambda
 * that makes the call and returns the text of its result; values needed afterwards leave the
 * lambda through captured references. Component objects are made anew for each command, and the
 * dialogs' DoUnload comes after the last read.
 */
#include "HostSession.h"

#include "LightingCalls.h"
#include "MappingCalls.h"
#include "PickerCalls.h"
#include "RenderSettingsCalls.h"

#include <vantorel/Lighting.h>
#include <vantorel/MaterialsProperties.h>
#include <vantorel/RenderOptions.h>
#include <vantorel/clsCityList.h>
#include <vantorel/vantorel.h>

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace demo {

namespace {

// A host knows where it installed the component's data; this demo asks the
// dynamic loader where libvantorel.so came from and looks where the
// component itself looks: beside it (a build tree), else in the installed
// data folder, by the relative path the build was configured with.
QString componentFolder()
{
    Dl_info info{};
    // The symbol is looked up among the libraries already loaded, and dladdr then tells which file
    // it came from. If any of this fails the function returns an empty string.
    void *symbol = dlsym(RTLD_DEFAULT, "vtl_create");
    if (!symbol || dladdr(symbol, &info) == 0 || !info.dli_fname)
        return QString();
    // canonicalPath resolves symbolic links, so "beside" is the folder of the real library file
    // and not that of a link to it.
    const QDir beside = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
    if (beside.exists(QStringLiteral("Cities.txt")))
        return beside.path();
    // cleanPath folds the relative steps: "/usr/lib/../share/data" becomes "/usr/share/data".
    return QDir::cleanPath(beside.absoluteFilePath(QStringLiteral(VANTOREL_LIBRARY_TO_DATA)));
}

QString resultName(vantorel::MaterialsPropertiesDialogResults result)
{
    // There is no default branch, so a compiler can warn when the enumeration gets a new value;
    // until a case is added, such a value is logged as its number.
    switch (result) {
    case vantorel::MatOkay: return QStringLiteral("MatOkay");
    case vantorel::MatCancel: return QStringLiteral("MatCancel");
    case vantorel::MatClear: return QStringLiteral("MatClear");
    }
    return QString::number(result);
}

QString commandName(vantorel::RenderingOptionsCommands command)
{
    switch (command) {
    case vantorel::CommandOK: return QStringLiteral("CommandOK");
    case vantorel::CommandCancel: return QStringLiteral("CommandCancel");
    case vantorel::CommandRedisplay: return QStringLiteral("CommandRedisplay");
    case vantorel::CommandSaveImage: return QStringLiteral("CommandSaveImage");
    case vantorel::CommandRenderToFile: return QStringLiteral("CommandRenderToFile");
    }
    return QString::number(command);
}

} // namespace

// Shared by assignMaterial and assignBackground, which differ only in the show call; it is a
// template because each passes a lambda of its own type. The material and mapping are references
// into the same drawing that is passed as const, so they are written only at the end, after the
// dialog is done with.
template <class ShowCall>
bool HostSession::runMaterialDialog(const Drawing &drawing, const QString &showCall, ShowCall show, QString &material,
                                    Mapping &mapping)
{
    auto properties = std::make_shared<vantorel::MaterialsProperties>();
    loadDrawingMaterials(drawing, *properties);
    m_log.call(QStringLiteral("MaterialsProperties.textureName = %1").arg(CallLog::quoted(material)), [&] {
        properties->settextureName(material);
        return QString();
    });
    writeMapping(m_log, *properties, mapping);
    vantorel::MaterialsPropertiesDialogResults result = vantorel::MatCancel;
    m_log.call(showCall, [&] {
        result = show(*properties);
        return resultName(result);
    });
    // These start as the present values, so a cancelled dialog leaves them equal to the drawing's
    // and the function returns false.
    QString chosen = material;
    Mapping chosenMapping = mapping;
    if (result == vantorel::MatOkay) {
        m_log.call(QStringLiteral("MaterialsProperties.textureName"), [&] {
            chosen = properties->textureName();
            return CallLog::quoted(chosen);
        });
        // The handle is read for the log alone; the drawing keeps the material by its name.
        m_log.call(QStringLiteral("MaterialsProperties.textureHandle"), [&] {
            return CallLog::quoted(properties->textureHandle());
        });
        chosenMapping = readMapping(m_log, *properties);
    } else if (result == vantorel::MatClear) {
        // Clearing drops the material but keeps the mapping. On an entity that has no material
        // this is no change, and the function returns false.
        chosen.clear();
    }
    m_log.call(QStringLiteral("MaterialsProperties.DoUnload()"), [&] {
        properties->DoUnload();
        return QString();
    });
    if (chosen == material && chosenMapping == mapping)
        return false;
    material = chosen;
    mapping = chosenMapping;
    return true;
}

bool HostSession::assignMaterial(Drawing &drawing, std::size_t entity)
{
    // Checked before the dialog opens, since the entity's name and material are needed to show it.
    // An empty drawing ends here too, as its index is 0.
    if (entity >= drawing.entities.size())
        return false;
    Entity &target = drawing.entities[entity];
    const QString name = target.name;
    // The entity's own fields are handed over by reference, so runMaterialDialog stores the user's
    // choice straight into the drawing.
    return runMaterialDialog(
        drawing,
        QStringLiteral("MaterialsProperties.Show(%1, %2)")
            .arg(CallLog::quoted(name), CallLog::quoted(QLatin1String(HelpFile))),
        [&](vantorel::MaterialsProperties &p) { return p.Show(name, QLatin1String(HelpFile)); }, target.material,
        target.mapping);
}

bool HostSession::assignBackground(Drawing &drawing)
{
    return runMaterialDialog(
        drawing, QStringLiteral("MaterialsProperties.ShowBG(%1)").arg(CallLog::quoted(QLatin1String(HelpFile))),
        [&](vantorel::MaterialsProperties &p) { return p.ShowBG(QLatin1String(HelpFile)); },
        drawing.background.material, drawing.background.mapping);
}

// Fills the component's material list with the materials the drawing uses, each once, in the order
// background, layers, entities. Both dialog paths, runMaterialDialog and browseLibrary, call it
// before they show anything.
void HostSession::loadDrawingMaterials(const Drawing &drawing, vantorel::MaterialsProperties &properties)
{
    QStringList names;
    // Leaves out empty names and repeats. Background A, layers B and none, entities B and C give
    // A, B, C, which get the handles M1, M2 and M3 below.
    const auto use = [&names](const QString &name) {
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    };
    use(drawing.background.material);
    for (const Layer &l : drawing.layers)
        use(l.material);
    for (const Entity &e : drawing.entities)
        use(e.material);
    m_log.call(QStringLiteral("MaterialsProperties.MaterialList: clear, then create and load for %1 materials")
                   .arg(names.size()),
               [&] {
                   const std::shared_ptr<vantorel::clsMaterialList> list = properties.MaterialList();
                   list->clear();
                   for (qsizetype i = 0; i < names.size(); ++i) {
                       const std::shared_ptr<vantorel::clsMaterial> material = list->create();
                       material->load(names[i]);
                       // The drawing's own identifier of the material.
                       material->sethandle(QStringLiteral("M%1").arg(i + 1));
                       material->setmaterial_location(vantorel::MatLocBoth);
                   }
                   return QStringLiteral("Count = %1").arg(list->Count());
               });
}

void HostSession::browseLibrary(const Drawing &drawing)
{
    auto properties = std::make_shared<vantorel::MaterialsProperties>();
    loadDrawingMaterials(drawing, *properties);
    m_log.call(QStringLiteral("MaterialsProperties.LibraryPath"),
               [&] { return CallLog::quoted(properties->LibraryPath()); });
    m_log.call(QStringLiteral("MaterialsProperties.getLibraryMaterials()"), [&] {
        const std::shared_ptr<vantorel::SortedStringList> names = properties->getLibraryMaterials();
        // Only the first three names go into the log, or fewer when the library is smaller; the
        // count before them covers the whole library.
        const QStringList first = names->items().mid(0, 3);
        return QStringLiteral("%1 materials%2")
            .arg(names->Count())
            .arg(first.isEmpty() ? QString()
                                 : QStringLiteral(": ") + first.join(QLatin1String(", ")) + QStringLiteral(", ..."));
    });
    // The result goes to the log and nowhere else, as browsing leaves the drawing alone.
    m_log.call(QStringLiteral("MaterialsProperties.ShowLibrary(%1)").arg(CallLog::quoted(QLatin1String(HelpFile))),
               [&] { return resultName(properties->ShowLibrary(QLatin1String(HelpFile))); });
    m_log.call(QStringLiteral("MaterialsProperties.DoUnload()"), [&] {
        properties->DoUnload();
        return QString();
    });
}

bool HostSession::editRenderSettings(Drawing &drawing, RenderSettingsView view)
{
    auto options = std::make_shared<vantorel::RenderOptions>();
    writeRenderSettings(m_log, *options, drawing.renderSettings);
    writeSite(m_log, *options, drawing.site);
    // What the dialog made of the drawing's values (it keeps the site to two
    // decimals, the sizes to their slider steps): a value the user leaves
    // alone stays the drawing's own.
    RenderSettings writtenSettings = drawing.renderSettings;
    Site writtenSite = drawing.site;
    // This reading, taken before the dialog opens, is what the later comparison uses. A latitude
    // of 48.137 comes back as 48.14; if the user touches nothing, it is 48.14 again afterwards, no
    // difference is found and the drawing keeps 48.137.
    readRenderSettings(m_log, *options, writtenSettings);
    readSite(m_log, *options, writtenSite);

    const QString help = QLatin1String(HelpFile);
    // Indexed by the value of view, so the names must stand in the order of the RenderSettingsView
    // values and agree with the calls chosen below.
    static const char *const showNames[] = {"Show", "ShowLight", "ShowSite"};
    auto command = vantorel::CommandCancel;
    m_log.call(QStringLiteral("RenderOptions.%1(%2)")
                   .arg(QLatin1String(showNames[static_cast<int>(view)]), CallLog::quoted(help)),
               [&] {
                   command = view == RenderSettingsView::Full    ? options->Show(help)
                             : view == RenderSettingsView::Light ? options->ShowLight(help)
                                                                 : options->ShowSite(help);
                   return commandName(command);
               });
    // Starting from the values read before the dialog makes a cancelled one compare as unchanged.
    RenderSettings settings = writtenSettings;
    Site site = writtenSite;
    // Every command but Cancel takes over the settings, so edits also count when the user leaves
    // by redisplaying or saving an image.
    if (command != vantorel::CommandCancel) {
        readRenderSettings(m_log, *options, settings);
        readSite(m_log, *options, site);
    }
    // The file name is asked for only with the two commands that write a file. The host's own
    // part, saving or rendering, is just noted in the log here.
    if (command == vantorel::CommandSaveImage || command == vantorel::CommandRenderToFile) {
        QString file;
        m_log.call(QStringLiteral("RenderOptions.SaveFile"), [&] { return CallLog::quoted(file = options->SaveFile()); });
        m_log.note(command == vantorel::CommandSaveImage
                       ? QStringLiteral("The host saves the last rendered image as %1").arg(file)
                       : QStringLiteral("The host renders %1 x %2 pixels into %3")
                             .arg(settings.ImageWidth)
                             .arg(settings.ImageHeight)
                             .arg(file));
    } else if (command == vantorel::CommandRedisplay) {
        m_log.note(QStringLiteral("The host shows the last rendered image again"));
    } else if (command == vantorel::CommandOK) {
        m_log.note(QStringLiteral("The host renders the view with these settings"));
    }
    m_log.call(QStringLiteral("RenderOptions.DoUnload()"), [&] {
        options->DoUnload();
        return QString();
    });
    // Settings and site are judged apart, so a change in one does not replace the other.
    bool changed = false;
    if (!(settings == writtenSettings)) {
        drawing.renderSettings = settings;
        changed = true;
    }
    if (!(site == writtenSite)) {
        drawing.site = site;
        changed = true;
    }
    return changed;
}

std::optional<HostSession::SunPosition> HostSession::calculateSun(const Site &site, const QDateTime &when)
{
    SunPosition sun;
    // The position is returned only when the calculation succeeds; on false the caller gets
    // nullopt and not the fields of sun.
    if (!calculateSunPosition(m_log, site, when, sun.azimuth, sun.elevation))
        return std::nullopt;
    return sun;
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
        // The component counts its items from 1: a count of 3 reads items 1, 2 and 3 into
        // result[0] to result[2]. A count of 0 leaves the result empty, and the log text with it.
        for (int32_t i = 1; i <= count; ++i) {
            const std::shared_ptr<vantorel::clsCity> city = cities->item(i);
            result.push_back({city->name(), city->latitude(), city->longitude(), city->TimeZone()});
        }
        return result.empty() ? QString() : QStringLiteral("first %1").arg(CallLog::quoted(result.front().name));
    });
    // The lookup shows in the log what the component finds for the present city; it has no effect
    // on the returned list, and an unknown city is logged as Nothing.
    m_log.call(QStringLiteral("clsCityList.find(%1)").arg(CallLog::quoted(currentCity)), [&] {
        const std::shared_ptr<vantorel::clsCity> city = cities->find(currentCity);
        return city ? QStringLiteral("latitude %1, longitude %2, TimeZone %3")
                          .arg(CallLog::number(city->latitude()), CallLog::number(city->longitude()),
                               CallLog::number(city->TimeZone()))
                    : QStringLiteral("Nothing");
    });
    return result;
}

bool HostSession::pickLayer(Drawing &drawing, std::size_t entity)
{
    const QString chosen = runLayerPicker(m_log, drawing.layers, QLatin1String(HelpFile));
    // An empty name means that no layer was chosen. The picker has run by now, so an index without
    // an entity only keeps the choice from being stored.
    if (chosen.isEmpty() || entity >= drawing.entities.size())
        return false;
    Entity &target = drawing.entities[entity];
    // Logged before the exchange, because the text needs the old layer as well as the new one.
    m_log.note(QStringLiteral("%1 is on layer %2 (was %3)").arg(target.name, chosen, target.layer));
    // std::exchange stores the new layer and returns the old, so picking the layer the entity is
    // already on returns false.
    return std::exchange(target.layer, chosen) != chosen;
}

bool HostSession::pickColor(Drawing &drawing, std::size_t entity)
{
    const int32_t chosen = runColorPicker(m_log, drawing, QLatin1String(HelpFile));
    // Valid entries are 1 to ColorTableSize; a result outside that range leaves the entity's color
    // as it is.
    if (chosen < 1 || chosen > ColorTableSize || entity >= drawing.entities.size())
        return false;
    Entity &target = drawing.entities[entity];
    m_log.note(QStringLiteral("%1 has color %2, %3 (was %4)")
                   .arg(target.name)
                   .arg(chosen)
                   .arg(drawing.colorAt(chosen).description)
                   .arg(target.color));
    // Works as in pickLayer: an entity going from color 3 to 5 returns true, from 3 to 3 false.
    return std::exchange(target.color, chosen) != chosen;
}

bool HostSession::editLights(Drawing &drawing, LightingView view)
{
    // The sun calculator of the lighting dialog works on the site of the
    // render settings, so the drawing's site goes there first; what the user
    // changes on the Site page comes back into the drawing.
    auto settings = std::make_shared<vantorel::RenderOptions>();
    writeSite(m_log, *settings, drawing.site);
    // Read back at once to learn how the component holds the site, so that its rounding is not
    // taken for an edit by the user.
    Site written = drawing.site;
    readSite(m_log, *settings, written);

    auto lighting = std::make_shared<vantorel::Lighting>();
    writeLights(m_log, *lighting, drawing.lights);

    bool accepted = false;
    const bool light = view == LightingView::Light;
    m_log.call(QStringLiteral("Lighting.%1(%2)")
                   .arg(QLatin1String(light ? "ShowLight" : "Show"), CallLog::quoted(QLatin1String(HelpFile))),
               [&] {
                   accepted = light ? lighting->ShowLight(QLatin1String(HelpFile))
                                    : lighting->Show(QLatin1String(HelpFile));
                   return CallLog::yesNo(accepted);
               });
    // Stays empty when the dialog was not accepted, which is why accepted is tested before the
    // lists are compared: otherwise cancelling would remove the drawing's lights.
    std::vector<LightRecord> lights;
    if (accepted)
        lights = readLights(m_log, *lighting);
    m_log.call(QStringLiteral("Lighting.DoUnload()"), [&] {
        lighting->DoUnload();
        return QString();
    });
    // Read whether or not the lights were accepted, so a site changed on the way is kept even when
    // the lighting dialog is cancelled.
    Site site = drawing.site;
    readSite(m_log, *settings, site);
    m_log.call(QStringLiteral("RenderOptions.DoUnload()"), [&] {
        settings->DoUnload();
        return QString();
    });
    // The site is the drawing's own until the user edits it: the render
    // settings keep two decimals only.
    const bool siteEdited = !(site == written);
    if (siteEdited)
        drawing.site = site;
    // With the lights unchanged, the site alone decides whether the drawing changed.
    if (!accepted || lights == drawing.lights)
        return siteEdited;
    // An accepted list replaces the old one as a whole, so an empty one removes all the lights.
    drawing.lights = std::move(lights);
    return true;
}

} // namespace demo
