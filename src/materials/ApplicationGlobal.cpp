/*
 * Hands out one list per thread, which outlives the thread while a caller holds the pointer.
 */
#include "materials/ApplicationGlobal.h"

#include <vantorel/clsMaterialList.h>

namespace vantorel::ApplicationGlobal {

std::shared_ptr<clsMaterialList> materialList()
{
    static thread_local const std::shared_ptr<clsMaterialList> list = std::make_shared<clsMaterialList>();
    return list;
}

} // namespace vantorel::ApplicationGlobal
