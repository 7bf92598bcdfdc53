// The lighting dialog over a small scene: the empty list, a point light in
// view coordinates, one placed by X, Y and Z, the sun with its calculator,
// and the reduced layout of ShowLight.
#include "screenshots/Screenshots.h"

#include "frame/DateTime.h"
#include "lighting/LightingDialog.h"

#include <vantorel/Lighting.h>

#include <QListWidget>

namespace {

using vantorel::LightingDialog;

// Shows the dialog as a run over lights starts, with the row-th light
// selected.
void shoot(vantorel::Lighting &lights, bool showLight, int row, const QDir &folder, const QString &fileName)
{
    LightingDialog &dialog = LightingDialog::instance();
    dialog.lights = &lights;
    dialog.showLightMode = showLight;
    auto &form = dialog.form();
    form.startRun();
    if (row > 0)
        form.findChild<QListWidget *>(QStringLiteral("LightList"))->setCurrentRow(row);
    screenshots::saveShown(form, folder, fileName);
    dialog.lights = nullptr;
}

} // namespace

SCREENSHOT(lightingDialog)
{
    using namespace vantorel;
    const Date midsummerNoon = dateFromCalendar({2026, 6, 21, 12, 0, 0});
    auto lighting = std::make_shared<Lighting>();
    shoot(*lighting, false, 0, folder, QStringLiteral("LightingDialog-Empty.png"));

    lighting->AddLight(QStringLiteral("Ambient"), Ambient, ViewCoord, 0xFFFFFF, 10, 0, 0, 0, 0, midsummerNoon);
    lighting->AddLight(QStringLiteral("Desk lamp"), PointLight, ViewCoord, 200 + 256 * 230 + 65536 * 255, 60, 305,
                       2500, 35, 40, midsummerNoon);
    lighting->AddLight(QStringLiteral("Porch light"), PointLight, XYZCoord, 255 + 256 * 220 + 65536 * 160, 40, -3.5,
                       12.25, 2.8, 15, midsummerNoon);
    lighting->AddLight(QStringLiteral("Sun"), PointLight, WorldCoord, 255 + 256 * 255 + 65536 * 235, 80, 178.49,
                       100000000, 73.43, 0, midsummerNoon);
    shoot(*lighting, false, 1, folder, QStringLiteral("LightingDialog-PointView.png"));
    shoot(*lighting, false, 2, folder, QStringLiteral("LightingDialog-PointXYZ.png"));
    shoot(*lighting, false, 3, folder, QStringLiteral("LightingDialog-Distant.png"));
    shoot(*lighting, true, 3, folder, QStringLiteral("LightingDialog-ShowLight.png"));
    lighting->DoUnload();
}
