// What every test program shares: a private home, settings, trash and
// component folder, so no test touches the user's real ones.
#pragma once

#include <QString>
#include <QStringList>

namespace testkit {

// The temporary component folder the component looks in during the tests.
QString componentFolder();
// The build's own component folder (the library, the engine, the data).
QString builtComponentFolder();
// Copies entries (files or folders) of the built component folder into the
// temporary one, replacing what is there.
void installComponentData(const QStringList &entries);
// Empties the temporary component folder.
void clearComponentFolder();

} // namespace testkit
