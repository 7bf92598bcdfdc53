/*
 * Builds the table of the demo's commands and finds entries in it by screenshot name. Each entry
 * pairs its texts and shortcut with a run function of one common signature, which hands the
 * drawing to HostSession or opens one of the demo's own dialogs and returns whether the drawing
 * changed. The helpers before the table make run functions for a given dialog view, and tour views
 * that bring an open window into a certain state. Those views find controls by object name, and a
 * control that is missing is passed over without a report.
 */
#include "HostActions.h"

#include "CityPickerDialog.h"
#include "EditorTour.h"
#include "SunCalculatorDialog.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTimer>

namespace demo {

namespace {

// Makes a run function with the view fixed in it. The view is captured by value because the
// function outlives this call, and the entity index is ignored because the render settings belong
// to the whole drawing.
auto renderSettings(HostSession::RenderSettingsView view)
{
    return [view](HostSession &session, Drawing &drawing, std::size_t, QWidget *) {
        return session.editRenderSettings(drawing, view);
    };
}

// Works as renderSettings() does, for the lighting dialog; here too the entity index plays no
// part.
auto lights(HostSession::LightingView view)
{
    return [view](HostSession &session, Drawing &drawing, std::size_t, QWidget *) {
        return session.editLights(drawing, view);
    };
}

// The tour's view of the lighting dialog with the light called name selected.
TourView lightSelected(const char *view, const QString &name)
{
    // The name must match the list entry exactly. When no light has that name the selection stays
    // as it was, and the picture is then of that state.
    return {QLatin1String(view), [name](QWidget &window) {
                if (auto *list = window.findChild<QListWidget *>(QStringLiteral("LightList")))
                    if (const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly); !found.isEmpty())
                        list->setCurrentItem(found.first());
            }};
}

// The tour's view of the material dialog with the chosen material's folder
// open and its entry clicked, on the library page.
TourView materialChosen()
{
    return {QStringLiteral("Chosen"), [](QWidget &window) {
                // The tab with index 0 holds the library tree, so it has to be in front before the
                // entry is clicked.
                if (auto *tabs = window.findChild<QTabBar *>(QStringLiteral("TextureTabs")))
                    tabs->setCurrentIndex(0);
                // The label can hold a path with backslashes, of which the part after the last one
                // is the entry's label: "Stone\Green Marble.tex" gives "Green Marble.tex". Text
                // without a backslash is used whole.
                if (auto *chosen = window.findChild<QLabel *>(QStringLiteral("CurrSelection")))
                    clickTreeEntry(window, chosen->text().section(QLatin1Char('\\'), -1));
            }};
}

// Thumbnails are drawn in the background once their rows are painted: the
// window is painted, and given time until its picture stops changing.
void waitForThumbnails(QWidget &window)
{
    QImage before = window.grab().toImage();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 3000) {
        // A local event loop, not a sleep, fills the 150 ms, so that finished thumbnails can be
        // delivered and painted in the meantime.
        QEventLoop pause;
        QTimer::singleShot(150, &pause, &QEventLoop::quit);
        pause.exec();
        const QImage now = window.grab().toImage();
        // Two equal pictures in a row end the wait, but not within the first 450 ms, when the
        // drawing may not have begun and nothing would differ yet. A window that keeps changing is
        // left after about three seconds.
        if (now == before && waited.elapsed() > 450)
            return;
        before = now;
    }
}

// The tour's view of the material dialog as materialChosen() left it, with
// each material's thumbnail drawn.
TourView thumbnailsDrawn()
{
    return {QStringLiteral("Chosen"), [](QWidget &window) {
                // The entry is clicked first because opening its folder brings new rows into view,
                // and only painted rows get thumbnails.
                materialChosen().show(window);
                waitForThumbnails(window);
            }};
}

// The library page's grid: the folder of the material called name, with it
// chosen.
TourView gridOf(const QString &name)
{
    return {QStringLiteral("Grid"), [name](QWidget &window) {
                // This must come before the grid button: clickTreeEntry switches the dialog back
                // to its list, so in the other order the picture would show the tree.
                clickTreeEntry(window, name);
                if (auto *grid = window.findChild<QAbstractButton *>(QStringLiteral("GridViewButton")))
                    grid->click();
                waitForThumbnails(window);
            }};
}

} // namespace

const std::vector<HostAction> &hostActions()
{
    // Built on the first call, so the tr() texts are in the language installed at that moment; a
    // translator installed later does not change them. The vector is const and lives until the
    // program ends, which keeps references and pointers to its entries valid.
    static const std::vector<HostAction> actions = {
        {QObject::tr("Pick L&ayer..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
         QObject::tr("Put the selected object on another layer of the drawing"),
         QObject::tr("LayerSelection: addLayer for each layer of the drawing, Show, getSelectedLayerHandle, DoUnload; "
                     "the selected entity goes on the chosen layer"),
         QStringLiteral("LayerDialog"),
         [](HostSession &session, Drawing &drawing, std::size_t entity, QWidget *) {
             // The index is passed on as it comes; pickLayer, like pickColor and assignMaterial,
             // compares it with the number of entities.
             return session.pickLayer(drawing, entity);
         }},
        {QObject::tr("Pick &Color..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         QObject::tr("Give the selected object a color of the drawing's color table"),
         QObject::tr("ColorSelection: setColor for the 255 entries of the color table, Show, DoUnload; "
                     "the selected entity takes the chosen color"),
         QStringLiteral("ColorDialog"),
         [](HostSession &session, Drawing &drawing, std::size_t entity, QWidget *) {
             return session.pickColor(drawing, entity);
         }},
        {QObject::tr("&Material..."), QKeySequence(Qt::CTRL | Qt::Key_M),
         QObject::tr("Choose the selected object's material and how it is laid onto the object"),
         QObject::tr("MaterialsProperties: write the entity's material and mapping, Show, read the choice back on "
                     "MatOkay, DoUnload"),
         QStringLiteral("MaterialsPropertiesDialog"),
         [](HostSession &session, Drawing &drawing, std::size_t entity, QWidget *) {
             return session.assignMaterial(drawing, entity);
         },
         true,
         {thumbnailsDrawn()}},
        {QObject::tr("&Background..."), QKeySequence(Qt::CTRL | Qt::Key_B), QObject::tr("Choose the background material"),
         QObject::tr("MaterialsProperties: the background's material and mapping through ShowBG"),
         QStringLiteral("MaterialsPropertiesDialog-Background"),
         [](HostSession &session, Drawing &drawing, std::size_t, QWidget *) {
             return session.assignBackground(drawing);
         },
         true},
        {QObject::tr("Material L&ibrary..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
         QObject::tr("Browse the material library: create, edit, rename and delete materials"),
         QObject::tr("MaterialsProperties: LibraryPath, getLibraryMaterials and ShowLibrary"),
         QStringLiteral("MaterialsPropertiesDialog-Library"),
         [](HostSession &session, Drawing &drawing, std::size_t, QWidget *) {
             // browseLibrary takes the drawing as const, so there is no change to report.
             session.browseLibrary(drawing);
             return false;
         },
         false,
         {gridOf(QStringLiteral("Green Marble.tex"))}},
        {QObject::tr("&Render Settings..."), QKeySequence(Qt::CTRL | Qt::Key_R),
         QObject::tr("Set the rendering quality, shadows, floor, site and output image"),
         QObject::tr("RenderOptions: write the drawing's render settings and site, Show, act on the command, "
                     "read the settings back, DoUnload"),
         QStringLiteral("RenderOptionsDialog"), renderSettings(HostSession::RenderSettingsView::Full), true},
        {QObject::tr("&Quick Render Settings..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
         QObject::tr("Set the surface settings, or show or save the last rendered image"),
         QObject::tr("RenderOptions.ShowLight: the surface settings and the last image's commands only"),
         QStringLiteral("RenderOptionsDialog-Light"), renderSettings(HostSession::RenderSettingsView::Light)},
        {QObject::tr("&Site..."), QKeySequence(Qt::CTRL | Qt::Key_T),
         QObject::tr("Set where the drawing stands: latitude, longitude, time zone and nearest city"),
         QObject::tr("RenderOptions.ShowSite: the site page alone"), QStringLiteral("RenderOptionsDialog-Site"),
         renderSettings(HostSession::RenderSettingsView::Site)},
        {QObject::tr("&Lights..."), QKeySequence(Qt::CTRL | Qt::Key_L),
         QObject::tr("Add, change and remove the drawing's lights, the sun among them"),
         QObject::tr("Lighting: AddLight for each light of the drawing, Show, read the lights back, DoUnload"),
         QStringLiteral("LightingDialog"), lights(HostSession::LightingView::Full), false,
         {lightSelected("PointView", QStringLiteral("Camera light")),
          lightSelected("PointXYZ", QStringLiteral("Porch lamp")), lightSelected("Distant", QStringLiteral("Fill"))}},
        {QObject::tr("Quick Li&ghts..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
         QObject::tr("Change the drawing's lights in the short lighting dialog"),
         QObject::tr("Lighting.ShowLight: no distant lights to choose, no diameter, no sun calculator"),
         QStringLiteral("LightingDialog-Light"), lights(HostSession::LightingView::Light), false,
         {lightSelected("Distant", QStringLiteral("Fill"))}},
        {QObject::tr("S&un Calculator..."), QKeySequence(Qt::CTRL | Qt::Key_U),
         QObject::tr("Find where the sun stands at the drawing's site on a date and at a time"),
         QObject::tr("Site and date in, azimuth and elevation out, through Lighting.calculateSunPosition"),
         QStringLiteral("SunCalculatorDialog"),
         [](HostSession &session, Drawing &drawing, std::size_t, QWidget *window) {
             // The result of exec() is not looked at: this command reports no change whichever way
             // the dialog is closed.
             SunCalculatorDialog dialog(session, drawing, window);
             dialog.exec();
             return false;
         }},
        {QObject::tr("Site from City Lis&t..."), QKeySequence(),
         QObject::tr("Set the drawing's site from a city of the component's city list"),
         QObject::tr("clsCityList: load the component's Cities.txt, read every city, find the drawing's city"),
         QStringLiteral("CityPickerDialog"),
         [](HostSession &session, Drawing &drawing, std::size_t, QWidget *window) {
             CityPickerDialog dialog(session.loadCities(drawing.site.cityName), drawing.site.cityName, window);
             // Both a cancelled dialog and an accepted one without a selected city end up as
             // nullopt.
             const auto city = dialog.exec() == QDialog::Accepted ? dialog.selectedCity() : std::nullopt;
             // Choosing the city the site already names counts as no change, so a latitude or
             // longitude that was set by hand under that name is not overwritten with the list's
             // values.
             if (!city || city->name == drawing.site.cityName)
                 return false;
             // These four fields are set together so that the name and the position agree; the
             // site's orientation is left alone.
             drawing.site.cityName = city->name;
             drawing.site.latitude = city->latitude;
             drawing.site.longitude = city->longitude;
             drawing.site.TimeZone = city->TimeZone;
             return true;
         }},
    };
    return actions;
}

const HostAction *hostAction(const QString &screenshot)
{
    // The first entry with the name wins, so screenshot names have to differ. "ColorDialog", for
    // example, gives the command that picks a color.
    for (const HostAction &action : hostActions())
        if (action.screenshot == screenshot)
            return &action;
    return nullptr;
}

} // namespace demo
