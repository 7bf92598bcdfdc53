// The layer and color pickers filled the way a CAD host fills them, and the
// About box.
#include "screenshots/Screenshots.h"

#include "frame/ColorValue.h"
#include "pickers/About.h"
#include "pickers/ColorDialog.h"
#include "pickers/LayerDialog.h"

#include <vantorel/ColorSelection.h>
#include <vantorel/LayerSelection.h>

#include <QApplication>
#include <QEnterEvent>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

using vantorel::ColorValue::rgb;

// The indexed color table of a typical CAD program: nine standard colors,
// 24 hues in ten shades (even: full color, odd: pastel, darker downwards),
// six grays.
int32_t cadColor(int index)
{
    static const int32_t standard[] = {rgb(255, 0, 0),   rgb(255, 255, 0), rgb(0, 255, 0),
                                       rgb(0, 255, 255), rgb(0, 0, 255),   rgb(255, 0, 255),
                                       rgb(255, 255, 255), rgb(128, 128, 128), rgb(192, 192, 192)};
    if (index <= 9)
        return standard[index - 1];
    if (index >= 250) {
        const int gray = 51 + (index - 250) * 204 / 5;
        return rgb(gray, gray, gray);
    }
    const double hue = ((index / 10) - 1) * 15.0;
    const int offset = index % 10;
    static const double values[] = {1.0, 0.65, 0.5, 0.3, 0.15};
    const double value = values[offset / 2];
    const double saturation = offset % 2 ? 0.5 : 1.0;
    const QColor color = QColor::fromHsvF(static_cast<float>(hue / 360.0), static_cast<float>(saturation),
                                          static_cast<float>(value));
    return vantorel::ColorValue::fromColor(color);
}

} // namespace

SCREENSHOT(layerDialog)
{
    auto layers = std::make_shared<vantorel::LayerSelection>();
    layers->clear();
    layers->addLayer(QStringLiteral("0"), QStringLiteral("Use Entity Color"));
    layers->addLayer(QStringLiteral("Walls"), QStringLiteral("Masonry\\Red Brick.tex"));
    layers->addLayer(QStringLiteral("Windows"), QStringLiteral("Glass\\Clear.tex"));
    auto &form = vantorel::LayerDialog::instance().form();
    auto *list = form.findChild<QTreeWidget *>(QStringLiteral("LayerList"));
    list->setCurrentItem(list->topLevelItem(1));
    screenshots::saveShown(form, folder, QStringLiteral("LayerDialog.png"));
    layers->DoUnload();
}

SCREENSHOT(colorDialog)
{
    auto colors = std::make_shared<vantorel::ColorSelection>();
    for (int i = 1; i <= 255; ++i)
        colors->setColor(i, cadColor(i), QStringLiteral("Color %1").arg(i));
    auto &form = vantorel::ColorDialog::instance().form();
    // The pointer resting on a swatch of the shown dialog shows it in the
    // preview; shown again, the dialog gives the number box the focus with
    // the number selected.
    form.show();
    QWidget *swatch = form.findChild<QWidget *>(QStringLiteral("ColorBtn_34"));
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QApplication::sendEvent(swatch, &enter);
    form.hide();
    screenshots::saveShown(form, folder, QStringLiteral("ColorDialog.png"));
    colors->DoUnload();
}

SCREENSHOT(aboutBox)
{
    auto &form = vantorel::About::instance().form();
    form.showProduct(false);
    form.adjustSize();
    screenshots::saveShown(form, folder, QStringLiteral("About.png"));
    vantorel::About::instance().unload();
}
