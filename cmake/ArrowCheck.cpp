// Linked with one folder's library into a shared library that may leave no
// symbol undefined (src/CMakeLists.txt): the link fails when the folder calls
// into a folder its arrow does not point to.
#if defined(VANTOREL_ARROWS_FRAME)
#include "frame/automation/Registry.h"

namespace vantorel::automation {

// The component's list of public classes lives above every folder.
const std::vector<const ClassInfo *> &publicClasses()
{
    static const std::vector<const ClassInfo *> none;
    return none;
}

} // namespace vantorel::automation
#endif
