// The component's per-thread global state: the material library folder and
// the material list the host keeps for its drawing. Set up once, by the
// first dialog-backed public object of the thread.
#pragma once

#include <QString>

#include <memory>

namespace vantorel {
class clsMaterialList;
}

namespace vantorel::ApplicationGlobal {

// Runs the one-time initialisation; does nothing after the first call.
void initialise();
// The component folder's Textures subfolder.
QString libraryFolder();
// The thread's material list: the materials the host loaded for its drawing.
std::shared_ptr<clsMaterialList> materialList();

} // namespace vantorel::ApplicationGlobal
