// The console commands of vantorel-demo: they drive the component through
// its C interface, the way a host that knows nothing of Qt would.
#include "ConsoleCommands.h"

#include <vantorel/vantorel.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace demo {

namespace {

// Accepts the text only if all of it is a number: "abc" leaves end at the start, and "12abc" stops
// at the "a". out is overwritten even when the result is false.
bool parseDouble(const char *text, double &out)
{
    char *end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0';
}

// The automation date of a local date and time written YYYY-MM-DDTHH:MM[:SS].
bool parseAutomationDate(const char *text, double &out)
{
    int y, mo, d, h, mi, s = 0;
    char tail = 0;
    // Without seconds five fields are read and s keeps its 0; with them six. A character after the
    // seconds lands in tail and makes seven, which is refused.
    const int n = std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
    // The count is tested first because fields that were not read are still uninitialized.
    return (n == 5 || n == 6) && vtl_date_from_parts(y, mo, d, h, mi, s, &out) == VTL_OK;
}

// Dates travel as doubles as well, so the same helper makes them with VTL_DATE as the type.
vtl_variant r8(double x, int32_t type = VTL_R8)
{
    vtl_variant v;
    v.type = type;
    v.v.r8 = x;
    return v;
}

// Looks the method up by name, then calls it, and returns the first code that is not 0. Error
// details are printed only for VTL_E_EXCEPTION; other codes are left to the caller.
int32_t invoke(vtl_object *obj, const char *name, vtl_variant *args, int count, vtl_variant *result)
{
    int32_t id = 0;
    int32_t hr = vtl_get_dispid(obj, name, &id);
    if (hr != 0)
        return hr;
    vtl_error error{};
    hr = vtl_invoke(obj, id, VTL_METHOD, args, count, result, &error);
    if (hr == VTL_E_EXCEPTION)
        std::fprintf(stderr, "%s: error 0x%08X from %s: %s\n", name, static_cast<unsigned>(error.number),
                     error.source, error.description);
    return hr;
}

bool sun(vtl_object *lighting, double lat, double lon, double tz, double when, double &azimuth, double &elevation)
{
    // The last two arguments are outputs: their zeros are replaced by the call and read back from
    // args[4] and args[5]. On failure azimuth and elevation stay untouched.
    vtl_variant args[6] = {r8(lat), r8(lon), r8(tz), r8(when, VTL_DATE), r8(0), r8(0)};
    if (invoke(lighting, "calculateSunPosition", args, 6, nullptr) != 0)
        return false;
    azimuth = args[4].v.r8;
    elevation = args[5].v.r8;
    return true;
}

// Expects argv to start at LAT. Returns 0 after printing the angles, 1 when the component fails
// and 2 for arguments that cannot be read.
int printSun(char **argv)
{
    double lat, lon, tz, when;
    if (!parseDouble(argv[0], lat) || !parseDouble(argv[1], lon) || !parseDouble(argv[2], tz) ||
        !parseAutomationDate(argv[3], when))
        return printUsage();
    vtl_object *lighting = nullptr;
    if (vtl_create("Vantorelv52.Lighting", &lighting) != 0)
        return 1;
    double azimuth = 0, elevation = 0;
    const bool ok = sun(lighting, lat, lon, tz, when, azimuth, elevation);
    // Released before the result is looked at, so both ways out give the object back once.
    vtl_release(lighting);
    if (!ok)
        return 1;
    std::printf("azimuth %.4f elevation %.4f\n", azimuth, elevation);
    return 0;
}

} // namespace

int printUsage()
{
    std::fprintf(stderr, "usage: vantorel-demo [--tour DIR | sun LAT LON TZ YYYY-MM-DDTHH:MM[:SS] | typelib]\n");
    return 2;
}

int runConsoleCommand(int argc, char **argv)
{
    // Six counts the program name, the command and its four values.
    if (argc == 6 && std::strcmp(argv[1], "sun") == 0)
        return printSun(argv + 2);
    if (argc == 2 && std::strcmp(argv[1], "typelib") == 0) {
        std::fputs(vtl_type_library(), stdout);
        return 0;
    }
    return printUsage();
}

// Has to name the same commands as runConsoleCommand(). The argument must not be null, since
// strcmp() reads it.
bool isConsoleCommand(const char *argument)
{
    return std::strcmp(argument, "sun") == 0 || std::strcmp(argument, "typelib") == 0;
}

} // namespace demo
