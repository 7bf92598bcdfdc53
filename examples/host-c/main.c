/* A host written in C, using only vantorel.h: objects are created by
 * ProgID and their members called by dispatch id, with arguments in
 * variants. Every call returns a result code; 0 is success. The constants
 * (VTL_LightType_PointLight, VTL_ERR_InvalidLightIndex, ...) come from
 * vantorel/vantorel_types.h, which vantorel.h includes. */
#include <vantorel/vantorel.h>

#include <stdio.h>
#include <string.h>

static vtl_variant r8(double x)
{
    vtl_variant v;
    vtl_variant_init(&v);
    v.type = VTL_R8;
    v.v.r8 = x;
    return v;
}

static vtl_variant i4(int32_t x)
{
    vtl_variant v;
    vtl_variant_init(&v);
    v.type = VTL_I4;
    v.v.i4 = x;
    return v;
}

/* Calls the member called name; a failure is reported on stderr. */
static int32_t call(vtl_object *obj, const char *name, vtl_variant *args, int32_t count, vtl_variant *result)
{
    int32_t dispid = 0;
    vtl_error error;
    int32_t hr = vtl_get_dispid(obj, name, &dispid);
    memset(&error, 0, sizeof error);
    if (hr == VTL_OK)
        hr = vtl_invoke(obj, dispid, VTL_METHOD, args, count, result, &error);
    if (hr == VTL_E_EXCEPTION)
        fprintf(stderr, "%s failed: error 0x%08X from %s: %s\n", name, (unsigned)error.number, error.source,
                error.description);
    else if (hr != VTL_OK)
        fprintf(stderr, "%s failed: result 0x%08X\n", name, (unsigned)hr);
    return hr;
}

/* 21 June 2026, 12:00 local time, as an automation date. */
static double noon(void)
{
    double date = 0;
    vtl_date_from_parts(2026, 6, 21, 12, 0, 0, &date);
    return date;
}

static void addLight(vtl_object *lighting, const char *name, int32_t type, int32_t color, double intensity,
                     double azimuth, double distance, double elevation)
{
    vtl_variant args[10], result;
    args[0].type = VTL_STR;
    args[0].v.str = strdup(name);
    args[1] = i4(type);
    args[2] = i4(VTL_LightCoordinateSystem_WorldCoord);
    args[3] = i4(color);
    args[4] = r8(intensity);
    args[5] = r8(azimuth);
    args[6] = r8(distance);
    args[7] = r8(elevation);
    args[8] = r8(0);
    args[9] = r8(noon());
    args[9].type = VTL_DATE;
    vtl_variant_init(&result);
    call(lighting, "AddLight", args, 10, &result);
    vtl_variant_clear(&args[0]);
    vtl_variant_clear(&result); /* the new Light; this host does not keep it */
}

int main(void)
{
    vtl_object *lighting = NULL;
    vtl_variant count, args[6];
    int32_t i;

    if (vtl_create("Vantorelv52.Lighting", &lighting) != VTL_OK) {
        fprintf(stderr, "cannot create Vantorelv52.Lighting\n");
        return 1;
    }
    /* A host with a main window of its own passes its native window id,
     * so that every dialog stays above it; this one has none (0). */
    vtl_set_owner_window(0);

    addLight(lighting, "Ambient", VTL_LightType_Ambient, 0xFFFFFF, 10, 0, 0, 0);
    addLight(lighting, "Sun", VTL_LightType_PointLight, 255 + 256 * 255 + 65536 * 235, 80, 180, 1e8, 60);

    vtl_variant_init(&count);
    call(lighting, "getNLights", NULL, 0, &count);
    printf("%d lights\n", count.v.i4);
    for (i = 1; i <= count.v.i4; ++i) {
        vtl_variant idx = i4(i), name;
        vtl_variant_init(&name);
        if (call(lighting, "getLightName", &idx, 1, &name) == VTL_OK)
            printf("  %d. %s\n", i, name.v.str);
        vtl_variant_clear(&name);
    }

    /* Azimuth and Elevation are passed by reference: written back into args. */
    args[0] = r8(40.7128);
    args[1] = r8(-74.006);
    args[2] = r8(-5);
    args[3] = r8(noon());
    args[3].type = VTL_DATE;
    args[4] = r8(0);
    args[5] = r8(0);
    if (call(lighting, "calculateSunPosition", args, 6, NULL) == VTL_OK)
        printf("sun over New York at noon: azimuth %.2f, elevation %.2f\n", args[4].v.r8, args[5].v.r8);

    {
        /* An index past the end of the list is the component's own error:
         * VTL_E_EXCEPTION, with its number, source and description. */
        vtl_variant idx = i4(3), light;
        vtl_error error;
        memset(&error, 0, sizeof error);
        vtl_variant_init(&light);
        /* The dispatch ids are constants too; no vtl_get_dispid needed. */
        if (vtl_invoke(lighting, VTL_DISPID_Lighting_getLight, VTL_METHOD, &idx, 1, &light, &error) != VTL_E_EXCEPTION ||
            error.number != VTL_ERR_InvalidLightIndex) {
            fprintf(stderr, "getLight(3) of two lights did not fail\n");
            return 1;
        }
        printf("getLight(3) of two lights fails, as expected: error 0x%08X from %s: %s\n", (unsigned)error.number,
               error.source, error.description);
        vtl_variant_clear(&light);
    }

    {
        /* A refused argument says which one and what it expected. */
        vtl_variant idx, light;
        vtl_error error;
        memset(&error, 0, sizeof error);
        idx.type = VTL_STR;
        idx.v.str = strdup("first");
        vtl_variant_init(&light);
        if (vtl_invoke(lighting, VTL_DISPID_Lighting_getLight, VTL_METHOD, &idx, 1, &light, &error) ==
            VTL_E_TYPEMISMATCH)
            printf("getLight(\"first\") is refused: %s\n", error.description);
        vtl_variant_clear(&idx);
        vtl_variant_clear(&light);
    }

    vtl_release(lighting);

    {
        /* The installed city list; item is the default member (dispatch id 0). */
        vtl_object *cities = NULL;
        vtl_variant file, cityCount, idx = i4(1), city, name;
        int32_t nameId = 0;
        if (vtl_create("Vantorelv52.clsCityList", &cities) != VTL_OK)
            return 1;
        file.type = VTL_STR;
        file.v.str = strdup(VANTOREL_COMPONENT_DIR "/Cities.txt");
        call(cities, "load", &file, 1, NULL);
        vtl_variant_clear(&file);
        vtl_variant_init(&cityCount);
        call(cities, "Count", NULL, 0, &cityCount);
        printf("%d cities in Cities.txt\n", cityCount.v.i4);
        vtl_variant_init(&city);
        vtl_variant_init(&name);
        if (vtl_invoke(cities, VTL_DISPID_VALUE, VTL_METHOD | VTL_PROPERTYGET, &idx, 1, &city, NULL) == VTL_OK &&
            city.type == VTL_OBJECT && city.v.obj && vtl_get_dispid(city.v.obj, "name", &nameId) == VTL_OK &&
            vtl_invoke(city.v.obj, nameId, VTL_PROPERTYGET, NULL, 0, &name, NULL) == VTL_OK)
            printf("  the first: %s\n", name.v.str);
        vtl_variant_clear(&name);
        vtl_variant_clear(&city);
        vtl_release(cities);
        if (cityCount.v.i4 == 0)
            return 1;
    }

    {
        /* The material library, through a MaterialsProperties object. */
        vtl_object *material = NULL;
        vtl_variant names, namesCount;
        int32_t countId = 0;
        if (vtl_create("Vantorelv52.MaterialsProperties", &material) != VTL_OK)
            return 1;
        vtl_variant_init(&names);
        vtl_variant_init(&namesCount);
        if (call(material, "getLibraryMaterials", NULL, 0, &names) == VTL_OK && names.v.obj &&
            vtl_get_dispid(names.v.obj, "Count", &countId) == VTL_OK &&
            vtl_invoke(names.v.obj, countId, VTL_METHOD | VTL_PROPERTYGET, NULL, 0, &namesCount, NULL) == VTL_OK)
            printf("%d materials in the library\n", namesCount.v.i4);
        vtl_variant_clear(&names);
        call(material, "DoUnload", NULL, 0, NULL);
        vtl_release(material);
    }

    printf("DllCanUnloadNow: %d\n", DllCanUnloadNow());
    return 0;
}
