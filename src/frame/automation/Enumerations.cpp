/*
 * Builds the table of public enumerations that the type library lists, and the name functions
 * through which member descriptions refer to an enumeration. Both macros turn the C++ identifier
 * itself into text, so renaming an enumeration or one of its values in C++ also renames it for
 * hosts.
 */
#include "frame/automation/Enumerations.h"

namespace vantorel::automation {

// Each use defines enumName for one enumeration, so enumName<LightType>() returns "LightType". The
// header gives the template no body: a call for an enumeration without a line here fails at link
// time.
#define VTL_ENUM_NAME(E) \
    template <>          \
    QString enumName<E>() { return QStringLiteral(#E); }
VTL_ENUM_NAME(RenderingOptionsCommands)
VTL_ENUM_NAME(MaterialsPropertiesDialogResults)
VTL_ENUM_NAME(MaterialsPropertiesProjectionType)
VTL_ENUM_NAME(MaterialsPropertiesNormalType)
VTL_ENUM_NAME(LightType)
VTL_ENUM_NAME(LightCoordinateSystem)
VTL_ENUM_NAME(LightingErrors)
VTL_ENUM_NAME(MaterialLocationType)
#undef VTL_ENUM_NAME

#define VTL_VALUE(v) {QStringLiteral(#v), static_cast<int32_t>(v)}

const std::vector<EnumerationInfo> &enumerations()
{
    // Built on the first call and kept until the process ends, so callers may hold the reference.
    static const std::vector<EnumerationInfo> all = {
        {enumName<RenderingOptionsCommands>(),
         {VTL_VALUE(CommandOK), VTL_VALUE(CommandCancel), VTL_VALUE(CommandRedisplay), VTL_VALUE(CommandSaveImage),
          VTL_VALUE(CommandRenderToFile)}},
        {enumName<MaterialsPropertiesDialogResults>(), {VTL_VALUE(MatOkay), VTL_VALUE(MatCancel), VTL_VALUE(MatClear)}},
        {enumName<MaterialsPropertiesProjectionType>(),
         {VTL_VALUE(MatPlanar), VTL_VALUE(MatCylindrical), VTL_VALUE(MatSpherical)}},
        {enumName<MaterialsPropertiesNormalType>(),
         {VTL_VALUE(MatXAxis), VTL_VALUE(MatYaxis), VTL_VALUE(MatZAxis), VTL_VALUE(MatEntNorm), VTL_VALUE(MatUser)}},
        {enumName<LightType>(), {VTL_VALUE(Ambient), VTL_VALUE(PointLight)}},
        {enumName<LightCoordinateSystem>(), {VTL_VALUE(ViewCoord), VTL_VALUE(WorldCoord), VTL_VALUE(XYZCoord)}},
        {enumName<LightingErrors>(), {VTL_VALUE(InvalidLightIndex)}},
        {enumName<MaterialLocationType>(), {VTL_VALUE(MatLocLibrary), VTL_VALUE(MatLocDrawing), VTL_VALUE(MatLocBoth)}},
    };
    return all;
}

#undef VTL_VALUE

} // namespace vantorel::automation
