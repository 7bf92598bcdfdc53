// Reading and writing drawing documents on disk. Both report failures as a
// sentence for the user; neither touches the drawing in memory on failure,
// and a failed save leaves the previous file as it was.
#pragma once

#include "Drawing.h"

#include <optional>

namespace demo::DrawingFile {

// The drawing in the file at path, or nothing with error set.
std::optional<Drawing> load(const QString &path, QString *error);
// Writes the drawing to path; false with error set when it could not.
bool save(const Drawing &drawing, const QString &path, QString *error);

} // namespace demo::DrawingFile
