/* The component's C interface: create public objects by ProgID, call their
 * members by dispatch id, and read the type library. Plain C, no Qt types.
 *
 * Every object is reference counted: a function that hands out a
 * vtl_object (vtl_create, an object result or argument, an enumerator)
 * hands out one reference, which the caller gives back with vtl_release.
 * All calls must come from the thread that runs the host's user interface.
 *
 * Strings are UTF-8. A VTL_STR variant owns its text and frees it with the
 * C library's free() in vtl_variant_clear, so text the host puts into a
 * variant comes from malloc (strdup). vtl_invoke only reads the arguments:
 * the host clears them after the call, by-reference ones too (the component
 * frees the text it replaces in them and leaves its new text to that clear).
 * A result's text is malloc'ed by the component and freed by clearing the
 * result. vtl_create and vtl_get_dispid copy the names they are given; the
 * texts of vtl_class_name and vtl_type_library belong to the component.
 *
 *     vtl_variant name, light;
 *     vtl_variant_init(&name);
 *     name.type = VTL_STR;
 *     name.v.str = strdup("Sun");      (the variant owns the copy)
 *     vtl_invoke(lighting, VTL_DISPID_Lighting_getLight, ...);
 *     vtl_variant_clear(&name);        (frees it)
 *     vtl_variant_clear(&light);       (gives the result back)
 *
 * A refused call says why in vtl_error, when one is passed: besides the
 * errors a member raises (VTL_E_EXCEPTION), a VTL_E_TYPEMISMATCH or
 * VTL_E_BADPARAMCOUNT fills it with the member as source and a description
 * naming the argument, its position and name, and what it expected.
 *
 * The help file: every Show... member takes help_file_name, the name of the
 * help file in the component folder without a folder: pass "vantorel.qch".
 * The dialogs' Help buttons open their pages of it (vantorel_de.qch instead
 * while the German texts are in use); an empty name or a missing file
 * leaves Help without a page. */
#ifndef VANTOREL_H
#define VANTOREL_H

#include <stdint.h>

#if defined(VANTOREL_BUILDING)
#define VTL_API __attribute__((visibility("default")))
#else
#define VTL_API
/* The enumerations (VTL_LightType_PointLight), the error numbers a member
 * can raise (VTL_ERR_InvalidLightIndex) and every member's dispatch id
 * (VTL_DISPID_Lighting_AddLight), written by the build from the type
 * library. The component is built before them and does not need them. */
#include <vantorel/vantorel_types.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct vtl_object vtl_object; /* a public object; reference counted */

typedef enum vtl_type {
    VTL_EMPTY = 0,
    VTL_NULL = 1,
    VTL_I2 = 2,
    VTL_I4 = 3,
    VTL_R8 = 5,
    VTL_DATE = 7,
    VTL_STR = 8,
    VTL_OBJECT = 9,
    VTL_BOOL = 11
} vtl_type;

typedef struct vtl_variant {
    int32_t type; /* a vtl_type */
    union {
        int16_t i2;
        int32_t i4;
        double r8;       /* r8 also holds VTL_DATE */
        int16_t boolean; /* -1 true, 0 false */
        char *str;       /* UTF-8, owned by the variant */
        vtl_object *obj; /* owned reference; NULL is "nothing" */
    } v;
} vtl_variant;

typedef struct vtl_error {
    int32_t number;
    char source[256];
    char description[512];
} vtl_error;

enum { VTL_METHOD = 1, VTL_PROPERTYGET = 2, VTL_PROPERTYPUT = 4 };

/* Result codes. */
#define VTL_OK 0
#define VTL_E_CLASSNOTREG ((int32_t)0x80040154)   /* unknown ProgID or CLSID */
#define VTL_E_NOAGGREGATION ((int32_t)0x80040111) /* class not creatable */
#define VTL_E_UNKNOWNNAME ((int32_t)0x80020006)
#define VTL_E_MEMBERNOTFOUND ((int32_t)0x80020003)
#define VTL_E_BADPARAMCOUNT ((int32_t)0x8002000E)
#define VTL_E_TYPEMISMATCH ((int32_t)0x80020005)
#define VTL_E_EXCEPTION ((int32_t)0x80020009) /* the member raised; see vtl_error */
#define VTL_E_INVALIDARG ((int32_t)0x80070057)
#define VTL_E_NOINTERFACE ((int32_t)0x80004002)
#define VTL_E_OUTOFMEMORY ((int32_t)0x8007000E)
#define VTL_E_FAIL ((int32_t)0x80004005)
#define VTL_DISPID_VALUE 0
#define VTL_DISPID_NEWENUM (-4)

/* Creates an object of a creatable class, as "Vantorelv52.Lighting".
 * VTL_ERR_WrongThread for a class with a dialog created on a thread other
 * than the one that runs the host's user interface. */
VTL_API int32_t vtl_create(const char *prog_id, vtl_object **out);
/* The dispatch id of a member; names match without regard to case. */
VTL_API int32_t vtl_get_dispid(vtl_object *obj, const char *name, int32_t *dispid);
/* Calls a member. args come in natural order (first parameter first); a
 * property put takes its indexes first and the value last. By-reference
 * parameters are written back into their args element. result and error may
 * be NULL. error is filled for VTL_E_EXCEPTION (the member's error: number,
 * source, description; the numbers are the VTL_ERR_ constants) and for
 * VTL_E_TYPEMISMATCH and VTL_E_BADPARAMCOUNT (number the result code, the
 * description names the refused argument). */
VTL_API int32_t vtl_invoke(vtl_object *obj, int32_t dispid, int32_t flags, vtl_variant *args,
                           int32_t arg_count, vtl_variant *result, vtl_error *error);
/* Next item of an enumerator (dispatch id -4, the member NewEnum, which
 * also answers to "_NewEnum"): 0 an item, 1 the end. */
VTL_API int32_t vtl_enum_next(vtl_object *enumerator, vtl_variant *item);
VTL_API void vtl_addref(vtl_object *obj);
VTL_API void vtl_release(vtl_object *obj);
/* 1 when a and b are handles of the same object, else 0. Every call that
 * hands out an object gives a new handle, even for an object handed out
 * before (getLight(1) twice gives two handles of one shared light), so
 * compare objects with this, never by their handle pointers. Two NULLs
 * ("nothing") are the same; NULL and an object are not. */
VTL_API int32_t vtl_same_object(const vtl_object *a, const vtl_object *b);
VTL_API void vtl_variant_init(vtl_variant *v);
/* Frees what the variant owns and makes it VTL_EMPTY. */
VTL_API void vtl_variant_clear(vtl_variant *v);
/* The object's class name, as "Lighting"; valid as long as the library is loaded. */
VTL_API const char *vtl_class_name(vtl_object *obj);
/* Automation dates (VTL_DATE) are days since 30 December 1899, the fraction
 * the time of day. vtl_date_from_parts gives the date of a local date and
 * time (year 100 to 9999, month 1 to 12, hour 0 to 23, minute and second
 * 0 to 59): VTL_OK, or VTL_E_INVALIDARG for a day or a time that does not
 * exist. vtl_date_to_parts splits a date, the time rounded to the second;
 * VTL_E_INVALIDARG outside those years. Out pointers may be NULL.
 *
 *     double noon;
 *     vtl_date_from_parts(2026, 6, 21, 12, 0, 0, &noon);   // 46194.5
 */
VTL_API int32_t vtl_date_from_parts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                    int32_t second, double *date);
VTL_API int32_t vtl_date_to_parts(double date, int32_t *year, int32_t *month, int32_t *day, int32_t *hour,
                                  int32_t *minute, int32_t *second);
/* The host's window that owns the dialogs: every Show... made afterwards
 * keeps its dialog above that window (its transient parent), minimised with
 * it and, the first time, centred on it; a dialog with a remembered position
 * opens there. native_window is an X11 window id, 0 for none (the desktop).
 * VTL_OK, or VTL_ERR_WrongThread off the UI thread. */
VTL_API int32_t vtl_set_owner_window(uintptr_t native_window);
/* The type library as JSON; valid as long as the library is loaded. */
VTL_API const char *vtl_type_library(void);

/* The four standard entry points of an in-process server.
 *
 * DllGetClassObject(clsid, iid, &out) hands out a class factory for a
 * creatable class's CLSID (VTL_E_NOAGGREGATION for a public class that is not
 * creatable, VTL_E_CLASSNOTREG for an unknown one). iid is NULL, IUnknown or
 * IClassFactory. The factory creates objects until it is released:
 *
 *     vtl_class_factory *factory;
 *     if (DllGetClassObject(&clsid, NULL, (void **)&factory) == 0) {
 *         vtl_object *lighting;
 *         factory->create_instance(factory, &lighting);
 *         factory->release(factory);
 *     }
 *
 * DllCanUnloadNow returns 0 when no object and no factory is alive, else 1.
 * DllRegisterServer writes $XDG_DATA_HOME/vantorel/registration.json (each
 * ProgID, its CLSID, this library's path and the type library's path);
 * DllUnregisterServer removes it. */
typedef struct vtl_guid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
} vtl_guid;

typedef struct vtl_class_factory vtl_class_factory;
struct vtl_class_factory {
    int32_t (*create_instance)(vtl_class_factory *self, vtl_object **out);
    void (*release)(vtl_class_factory *self);
};

VTL_API int32_t DllGetClassObject(const vtl_guid *clsid, const vtl_guid *iid, void **out);
VTL_API int32_t DllCanUnloadNow(void);
VTL_API int32_t DllRegisterServer(void);
VTL_API int32_t DllUnregisterServer(void);

#ifdef __cplusplus
}
#endif

#endif
