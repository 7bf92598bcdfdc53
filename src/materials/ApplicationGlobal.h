// The material list the host keeps for its drawing: one per thread, made on
// first use and shared by every public object that hands it out.
#pragma once

#include <memory>

namespace vantorel {
class clsMaterialList;
}

namespace vantorel::ApplicationGlobal {

// The thread's material list: the materials the host loaded for its drawing.
std::shared_ptr<clsMaterialList> materialList();

} // namespace vantorel::ApplicationGlobal
