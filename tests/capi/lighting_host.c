/* A C host: creates a Lighting, adds lights, reads them back, provokes the
 * index error and computes the sun by reference, all through vtl_invoke. */
#include <vantorel/vantorel.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* A failed check only adds to this count, so one run reports as many failures as it can; main
   turns the count into the exit status. */
static int failures = 0;

/* The calls under test stand inside this macro, so it must evaluate its condition exactly once and
   in each build, which assert would not do under NDEBUG. */
#define CHECK(cond)                                                   \
    do {                                                              \
        if (!(cond)) {                                                \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            ++failures;                                               \
        }                                                             \
    } while (0)

/* Returns a variant that owns a heap copy of s, with one byte more for the terminator; the caller
   gives it back with vtl_variant_clear. */
static vtl_variant str(const char *s)
{
    vtl_variant v;
    vtl_variant_init(&v);
    v.type = VTL_STR;
    v.v.str = malloc(strlen(s) + 1);
    strcpy(v.v.str, s);
    return v;
}

static vtl_variant i4(int32_t x)
{
    vtl_variant v;
    v.type = VTL_I4;
    v.v.i4 = x;
    return v;
}

/* VTL_R8 and VTL_DATE both keep their number in v.r8, so the type tag alone tells a date from a
   plain double. */
static vtl_variant r8(double x, int32_t type)
{
    vtl_variant v;
    v.type = type;
    v.v.r8 = x;
    return v;
}

/* A failed lookup is counted and yields 0, and the caller's invoke still goes ahead with that
   number. */
static int32_t id(vtl_object *o, const char *name)
{
    int32_t d = 0;
    CHECK(vtl_get_dispid(o, name, &d) == 0);
    return d;
}

int main(void)
{
    vtl_object *lighting = NULL;
    CHECK(vtl_create("Vantorelv52.Lighting", &lighting) == 0);
    if (!lighting)
        return 1;
    CHECK(strcmp(vtl_class_name(lighting), "Lighting") == 0);

    const char *names[2] = {"Ambient", "Fill"};
    for (int i = 0; i < 2; ++i) {
        /* The second light gets the name "Fill" and 10 + 1 = 11 as its fifth argument, which is
           read back below as intensity. Only args[0] owns memory, so it alone is cleared after the
           call. */
        vtl_variant args[10] = {str(names[i]), i4(i + 1), i4(2), i4(0xFFFFFF), r8(10 + i, VTL_R8),
                                r8(180, VTL_R8), r8(i ? 1e8 : 0, VTL_R8), r8(60, VTL_R8), r8(0, VTL_R8),
                                r8(45000.5, VTL_DATE)};
        vtl_variant light;
        CHECK(vtl_invoke(lighting, id(lighting, "AddLight"), VTL_METHOD, args, 10, &light, NULL) == 0);
        CHECK(light.type == VTL_OBJECT && light.v.obj != NULL);
        CHECK(strcmp(vtl_class_name(light.v.obj), "Light") == 0);
        vtl_variant_clear(&light);
        vtl_variant_clear(&args[0]);
    }

    vtl_variant count;
    CHECK(vtl_invoke(lighting, id(lighting, "getNLights"), VTL_METHOD, NULL, 0, &count, NULL) == 0);
    CHECK(count.type == VTL_I4 && count.v.i4 == 2);

    /* Light indexes start at 1, so 2 means "Fill", the second light added. */
    vtl_variant idx = i4(2), name;
    CHECK(vtl_invoke(lighting, id(lighting, "getLightName"), VTL_METHOD, &idx, 1, &name, NULL) == 0);
    CHECK(name.type == VTL_STR && strcmp(name.v.str, "Fill") == 0);
    vtl_variant_clear(&name);

    /* The light handed out is the listed one. */
    vtl_variant light;
    CHECK(vtl_invoke(lighting, id(lighting, "getLight"), VTL_METHOD, &idx, 1, &light, NULL) == 0);
    vtl_variant intensity;
    CHECK(vtl_invoke(light.v.obj, id(light.v.obj, "intensity"), VTL_PROPERTYGET, NULL, 0, &intensity, NULL) == 0);
    CHECK(intensity.type == VTL_R8 && intensity.v.r8 == 11);

    /* Asking again gives a new handle of the same light; another index does not. */
    vtl_variant again, other;
    vtl_variant first = i4(1);
    CHECK(vtl_invoke(lighting, id(lighting, "getLight"), VTL_METHOD, &idx, 1, &again, NULL) == 0);
    CHECK(vtl_invoke(lighting, id(lighting, "getLight"), VTL_METHOD, &first, 1, &other, NULL) == 0);
    CHECK(again.v.obj != light.v.obj);
    CHECK(vtl_same_object(again.v.obj, light.v.obj) == 1);
    CHECK(vtl_same_object(other.v.obj, light.v.obj) == 0);
    CHECK(vtl_same_object(light.v.obj, NULL) == 0);
    vtl_variant_clear(&again);
    vtl_variant_clear(&other);
    vtl_variant_clear(&light);

    /* With two lights listed, 3 is the first index past the end. */
    vtl_variant bad = i4(3);
    vtl_error error;
    memset(&error, 0, sizeof error);
    CHECK(vtl_invoke(lighting, id(lighting, "getLight"), VTL_METHOD, &bad, 1, NULL, &error) == VTL_E_EXCEPTION);
    CHECK((uint32_t)error.number == 0x80040801u);
    CHECK(strcmp(error.source, "Lighting!getLight") == 0);
    CHECK(strcmp(error.description, "Invalid Light Index") == 0);

    /* 21 Jun 2000 12:00 at 40 N 75 W, UTC-5: azimuth and elevation by reference. */
    double noon = 0;
    CHECK(vtl_date_from_parts(2000, 6, 21, 12, 0, 0, &noon) == VTL_OK);
    CHECK(noon == 36698.5);
    /* The last two elements are outputs: they go in as 0 and the call overwrites them in place. 75
       W is the meridian of UTC-5, so at noon the sun stands nearly due south, about 90 - 40 + 23.4
       = 73.4 degrees high. */
    vtl_variant sun[6] = {r8(40, VTL_R8), r8(-75, VTL_R8), r8(-5, VTL_R8), r8(noon, VTL_DATE), r8(0, VTL_R8),
                          r8(0, VTL_R8)};
    CHECK(vtl_invoke(lighting, id(lighting, "calculateSunPosition"), VTL_METHOD, sun, 6, NULL, NULL) == 0);
    CHECK(sun[4].type == VTL_R8 && fabs(sun[4].v.r8 - 178.4902) < 0.00005);
    CHECK(sun[5].type == VTL_R8 && fabs(sun[5].v.r8 - 73.4328) < 0.00005);

    vtl_release(lighting);
    /* 0 is S_OK, meaning nothing is held any more. This can only be asked after the last release,
       and a handle left uncleared above would show up here. */
    CHECK(DllCanUnloadNow() == 0);
    if (failures == 0)
        printf("C host: all checks passed\n");
    return failures == 0 ? 0 : 1;
}
