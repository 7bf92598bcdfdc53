// vantorel-demo --tour DIR: opens every dialog this build has on the sample
// drawing, the way the toolbar does, saves a PNG of each and of the main
// window into DIR and prints their paths.
#pragma once

#include <QString>

namespace demo {

// Sets up the offscreen platform; call before the QApplication is made.
void prepareTour();
// Runs the tour; the exit status: 0 when every window was saved, 1 otherwise.
int runTour(const QString &directory);

} // namespace demo
