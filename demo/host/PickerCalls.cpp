/*
 * Runs the component's layer and color pickers on drawing data and returns the user's choice. Both
 * functions keep one order: fill a new picker, show it, then unload it. Each step runs inside a
 * CallLog call whose lambda returns the text to log, so results leave through locals captured by
 * reference.
 */
#include "PickerCalls.h"

#include <vantorel/ColorSelection.h>
#include <vantorel/LayerSelection.h>

namespace demo {

QString runLayerPicker(CallLog &log, const std::vector<Layer> &layers, const QString &helpFile)
{
    auto picker = std::make_shared<vantorel::LayerSelection>();
    log.call(QStringLiteral("LayerSelection.clear()"), [&] {
        picker->clear();
        return QString();
    });
    for (const Layer &layer : layers)
        log.call(QStringLiteral("LayerSelection.addLayer(%1, %2)")
                     .arg(CallLog::quoted(layer.name), CallLog::quoted(layer.material)),
                 [&] {
                     picker->addLayer(layer.name, layer.material);
                     return QString();
                 });
    // Stays false unless Show's result is assigned, so a call that does not complete counts as no
    // click.
    bool clicked = false;
    log.call(QStringLiteral("LayerSelection.Show(%1)").arg(CallLog::quoted(helpFile)), [&] {
        clicked = picker->Show(helpFile);
        return CallLog::yesNo(clicked);
    });
    QString chosen;
    log.call(QStringLiteral("LayerSelection.getSelectedLayerHandle()"), [&] {
        chosen = picker->getSelectedLayerHandle();
        return CallLog::quoted(chosen);
    });
    log.call(QStringLiteral("LayerSelection.DoUnload()"), [&] {
        picker->DoUnload();
        return QString();
    });
    // The handle is read and logged even without a click, but only a click lets it through to the
    // caller.
    return clicked ? chosen : QString();
}

int32_t runColorPicker(CallLog &log, const Drawing &drawing, const QString &helpFile)
{
    auto picker = std::make_shared<vantorel::ColorSelection>();
    log.call(QStringLiteral("ColorSelection.setColor(idx, col, desc) for idx = 1 to %1").arg(ColorTableSize), [&] {
        // The table is indexed from 1, and the whole fill is logged as a single call.
        for (int32_t i = 1; i <= ColorTableSize; ++i)
            picker->setColor(i, drawing.colorAt(i).color, drawing.colorAt(i).description);
        return QString();
    });
    // Returned as it is when Show assigns no result.
    int32_t chosen = -1;
    log.call(QStringLiteral("ColorSelection.Show(%1)").arg(CallLog::quoted(helpFile)), [&] {
        chosen = picker->Show(helpFile);
        return QString::number(chosen);
    });
    log.call(QStringLiteral("ColorSelection.DoUnload()"), [&] {
        picker->DoUnload();
        return QString();
    });
    return chosen;
}

} // namespace demo
