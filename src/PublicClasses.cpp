// The public classes of the component, in the order the type library lists
// them. A new public class is added here and nowhere else.
#include "frame/automation/Registry.h"

#include <vantorel/ColorSelection.h>
#include <vantorel/LayerSelection.h>
#include <vantorel/Lighting.h>
#include <vantorel/MaterialsProperties.h>
#include <vantorel/RenderOptions.h>
#include <vantorel/SortedStringList.h>
#include <vantorel/clsCityList.h>
#include <vantorel/clsMaterialList.h>

namespace vantorel::automation {

const std::vector<const ClassInfo *> &publicClasses()
{
    static const std::vector<const ClassInfo *> classes = {
        &RenderOptions::staticClassInfo(),
        &Lighting::staticClassInfo(),
        &Light::staticClassInfo(),
        &MaterialsProperties::staticClassInfo(),
        &clsMaterial::staticClassInfo(),
        &clsMaterialList::staticClassInfo(),
        &SortedStringList::staticClassInfo(),
        &clsCityList::staticClassInfo(),
        &clsCity::staticClassInfo(),
        &LayerSelection::staticClassInfo(),
        &ColorSelection::staticClassInfo(),
    };
    return classes;
}

} // namespace vantorel::automation
