// The .tex material file: 20 lines of text, the only persistent form of a
// material. The writer produces the current layout (version 200501); the
// reader also takes the older layout without a version line.
#pragma once

#include <QString>
#include <QStringList>

namespace vantorel {

class clsMaterial;

namespace MaterialFile {

// The version that opens the current layout.
constexpr int CurrentVersion = 200501;

// The lines of the current layout for material, without line ends.
QStringList lines(const clsMaterial &material);
// Reads the lines of a file into material. Reading past the last line
// yields the last line again, as the file reader does, so a short file fills
// the remaining fields from its last line. Each field is one step: a step
// that fails (an integer out of range) leaves that field as it was.
void read(clsMaterial &material, const QStringList &lines);

// Reads the file at path into material; a file that cannot be opened reads
// as empty lines.
void readFile(clsMaterial &material, const QString &path);
// Writes material to path through a save file, so a failed write (a full
// disk, a missing folder) leaves any previous file whole. True when written;
// otherwise error, when given, receives the system's reason.
bool writeFile(const clsMaterial &material, const QString &path, QString *error = nullptr);
// True when path can be opened for reading.
bool fileExists(const QString &path);

} // namespace MaterialFile
} // namespace vantorel
