// Replaced by the real engine.
#include <vantorel/engine.h>
// Exports a C entry point that ignores its unnamed arguments and returns a null picture for every
// call; default visibility keeps the symbol visible to callers outside the library.
extern "C" __attribute__((visibility("default"))) vtl_picture *previewMaterial(
    intptr_t, intptr_t, const char *, int32_t, int32_t, const double *, const double *, const double *,
    double, double, int32_t, int32_t, int32_t, int32_t, const char *, const char *, const char *, double,
    double, double, double, double, double, int32_t, double, double, double, double, double, double,
    double, double, int32_t, double, const double *, const int32_t *, double)
{
    return nullptr;
}
