// vantorel-demo: drives the component through its C interface, the way a
// host that knows nothing of Qt would.
#include <vantorel/vantorel.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Returns the exit status 2, so callers can end with "return usage()"; other failures exit with 1.
int usage()
{
    std::fprintf(stderr, "usage: vantorel-demo [sun LAT LON TZ YYYY-MM-DDTHH:MM[:SS] | typelib]\n");
    return 2;
}

// The whole text must be a number: "40.7x" fails because end stops at the x, and an empty text
// fails because end never moves. out is written even on failure.
bool parseDouble(const char *text, double &out)
{
    char *end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0';
}

// Days since 1899-12-30 plus the time of day, from a local date and time.
bool parseAutomationDate(const char *text, double &out)
{
    // Seconds start at 0 because they may be left out, in which case five fields are read.
    int y, mo, d, h, mi, s = 0;
    // Catches a character after the seconds: it makes n 7, which is rejected.
    char tail = 0;
    const int n = std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
    if ((n != 5 && n != 6) || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 ||
        mi < 0 || s < 0)
        return false;
    // Days from the civil calendar (proleptic Gregorian), then shift the epoch.
    const int yy = y - (mo <= 2);
    // Years are counted from March, so a leap day falls at the end of one. Subtracting 399 makes
    // the division round down for negative years. For 2026-06-21, era is 5 and yoe is 26.
    const int era = (yy >= 0 ? yy : yy - 399) / 400;
    const int yoe = yy - era * 400;
    // Days since March 1: for June 21, (153 * 3 + 2) / 5 + 20 = 112.
    const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. The example gives doe = 9608 and days = 730485 + 9608 -
    // 719468 = 20625.
    const long days = static_cast<long>(era) * 146097 + doe - 719468; // days since 1970-01-01
    // 1970-01-01 is day 25569 of the 1899-12-30 epoch, so 2026-06-21 at 12:00 becomes 46194.5.
    out = static_cast<double>(days + 25569) + (h * 3600 + mi * 60 + s) / 86400.0;
    return true;
}

// The text is copied to the heap, so the variant has to be released with vtl_variant_clear().
vtl_variant str(const char *s)
{
    vtl_variant v;
    vtl_variant_init(&v);
    v.type = VTL_STR;
    v.v.str = strdup(s);
    return v;
}

vtl_variant i4(int32_t x)
{
    vtl_variant v;
    v.type = VTL_I4;
    v.v.i4 = x;
    return v;
}

// A date is also carried as a double, so passing VTL_DATE changes only the type tag.
vtl_variant r8(double x, int32_t type = VTL_R8)
{
    vtl_variant v;
    v.type = type;
    v.v.r8 = x;
    return v;
}

// Looks up the method's id by name, then calls it. A failed lookup returns its code at once; only
// VTL_E_EXCEPTION prints the error details, while other codes are left to the caller.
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
    // The last two arguments are placeholders that the component overwrites with the results. On
    // failure azimuth and elevation keep their earlier values.
    vtl_variant args[6] = {r8(lat), r8(lon), r8(tz), r8(when, VTL_DATE), r8(0), r8(0)};
    if (invoke(lighting, "calculateSunPosition", args, 6, nullptr) != 0)
        return false;
    azimuth = args[4].v.r8;
    elevation = args[5].v.r8;
    return true;
}

void addLight(vtl_object *lighting, const char *name, int32_t type, int32_t csys, int32_t color, double intensity,
              double azimuth, double distance, double elevation, double now)
{
    // The order is the component's, not this function's: a constant 0 sits between the elevation
    // and the date.
    vtl_variant args[10] = {str(name),     i4(type),      i4(csys),      i4(color),      r8(intensity),
                            r8(azimuth),   r8(distance),  r8(elevation), r8(0),          r8(now, VTL_DATE)};
    vtl_variant result;
    invoke(lighting, "AddLight", args, 10, &result);
    // Of the arguments only the name owns memory; the others are plain numbers.
    vtl_variant_clear(&args[0]);
    vtl_variant_clear(&result);
}

// Reads the double member of the result, so name must be a method that takes a light index and
// returns a double.
double getDouble(vtl_object *lighting, const char *name, int32_t idx)
{
    vtl_variant arg = i4(idx), result;
    invoke(lighting, name, &arg, 1, &result);
    return result.v.r8;
}

int printLightsAndSun()
{
    vtl_object *lighting = nullptr;
    if (vtl_create("Vantorelv52.Lighting", &lighting) != 0) {
        std::fprintf(stderr, "cannot create Vantorelv52.Lighting\n");
        return 1;
    }
    double now = 0;
    const std::time_t t = std::time(nullptr);
    char stamp[32];
    // Writes the form parseAutomationDate() reads; its 19 characters fit the buffer.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", std::localtime(&t));
    parseAutomationDate(stamp, now);

    // The "Sun Light" preset: an ambient light and a distant sun named Fill.
    addLight(lighting, "Ambient", 1, 1, 0xFFFFFF, 10, 0, 0, 0, now);
    // The color packs 255, 255 and 235 from the lowest byte up, which is 0xEBFFFF.
    addLight(lighting, "Fill", 2, 2, 255 + 256 * 255 + 65536 * 235, 80, 180, 100000000, 60, now);

    vtl_variant count;
    invoke(lighting, "getNLights", nullptr, 0, &count);
    std::printf("Lights: %d\n", count.v.i4);
    // Light indexes start at 1, so the last one equals the count.
    for (int32_t i = 1; i <= count.v.i4; ++i) {
        vtl_variant arg = i4(i), name, type, color;
        invoke(lighting, "getLightName", &arg, 1, &name);
        invoke(lighting, "getLightType", &arg, 1, &type);
        invoke(lighting, "getLightColor", &arg, 1, &color);
        std::printf("  %d. %-8s type %d  color #%06X  intensity %g  azimuth %g  elevation %g  distance %g\n", i,
                    name.v.str, type.v.i4, static_cast<unsigned>(color.v.i4), getDouble(lighting, "getLightIntensity", i),
                    getDouble(lighting, "getLightAzimuth", i), getDouble(lighting, "getLightElevation", i),
                    getDouble(lighting, "getLightDistance", i));
        // Cleared only after printf has used the string.
        vtl_variant_clear(&name);
    }

    double when = 0, azimuth = 0, elevation = 0;
    parseAutomationDate("2026-06-21T12:00:00", when);
    if (!sun(lighting, 40.7128, -74.006, -5, when, azimuth, elevation)) {
        // The object is released on this early exit as well as at the end.
        vtl_release(lighting);
        return 1;
    }
    std::printf("Sun over New York (40.7128 N, 74.0060 W, UTC-5) on 2026-06-21 12:00 standard time:\n"
                "  azimuth %.4f, elevation %.4f\n", azimuth, elevation);
    vtl_release(lighting);
    return 0;
}

int printSun(char **argv)
{
    double lat, lon, tz, when;
    // All four texts are parsed before the component is created, so bad input ends in the usage
    // text with nothing to release.
    if (!parseDouble(argv[0], lat) || !parseDouble(argv[1], lon) || !parseDouble(argv[2], tz) ||
        !parseAutomationDate(argv[3], when))
        return usage();
    vtl_object *lighting = nullptr;
    if (vtl_create("Vantorelv52.Lighting", &lighting) != 0)
        return 1;
    double azimuth = 0, elevation = 0;
    const bool ok = sun(lighting, lat, lon, tz, when, azimuth, elevation);
    vtl_release(lighting);
    if (!ok)
        return 1;
    std::printf("azimuth %.4f elevation %.4f\n", azimuth, elevation);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Tested first because without arguments argv[1] is null and must not reach strcmp.
    if (argc == 1)
        return printLightsAndSun();
    // Six counts the program name, "sun" and its four values; argv + 2 makes LAT element 0 for
    // printSun().
    if (std::strcmp(argv[1], "sun") == 0 && argc == 6)
        return printSun(argv + 2);
    if (std::strcmp(argv[1], "typelib") == 0 && argc == 2) {
        std::fputs(vtl_type_library(), stdout);
        return 0;
    }
    return usage();
}
