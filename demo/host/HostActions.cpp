#include "HostActions.h"

#include "SunCalculatorDialog.h"

namespace demo {

const std::vector<HostAction> &hostActions()
{
    static const std::vector<HostAction> actions = {
        {QObject::tr("Sun Calculator..."),
         QObject::tr("Site and date in, azimuth and elevation out, through Lighting.calculateSunPosition"),
         QStringLiteral("SunCalculatorDialog"),
         [](HostSession &session, Drawing &drawing, std::size_t, QWidget *window) {
             SunCalculatorDialog dialog(session, drawing, window);
             dialog.exec();
             return false;
         }},
        {QObject::tr("Lights..."),
         QObject::tr("Lighting: AddLight for each light of the drawing, Show, read the lights back, DoUnload"),
         QStringLiteral("LightingDialog"),
         [](HostSession &session, Drawing &drawing, std::size_t, QWidget *) { return session.editLights(drawing); }},
    };
    return actions;
}

} // namespace demo
