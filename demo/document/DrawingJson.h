// The drawing as a JSON document: what File > Open and Save read and write.
// A document names its format in "format", so a JSON file of some other
// program is recognised and refused instead of being read as an empty drawing.
#pragma once

#include "Drawing.h"

#include <QJsonObject>

#include <optional>

namespace demo {

namespace DrawingJson {

inline constexpr char Format[] = "vantorel-demo-drawing";
inline constexpr int Version = 1;

QJsonObject toJson(const Drawing &drawing);
// The drawing a document holds, or nothing with error describing the first
// value that is wrong.
std::optional<Drawing> fromJson(const QJsonObject &document, QString *error);

} // namespace DrawingJson

} // namespace demo
