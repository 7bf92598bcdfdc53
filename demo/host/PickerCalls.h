// The layer and color pickers run over a drawing's layers and color table,
// one logged call at a time.
#pragma once

#include "CallLog.h"

#include "document/Drawing.h"

#include <vector>

namespace demo {

// Fills a LayerSelection with the layers, shows it with the help file and
// unloads it: the handle of the layer the user clicked, empty when none was.
QString runLayerPicker(CallLog &log, const std::vector<Layer> &layers, const QString &helpFile);
// Fills a ColorSelection with the drawing's color table, shows it with the
// help file and unloads it: the index the user chose (1 to 255), or what
// Show returned otherwise.
int32_t runColorPicker(CallLog &log, const Drawing &drawing, const QString &helpFile);

} // namespace demo
