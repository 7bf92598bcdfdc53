/* The preview engine's entry point.
 *
 * The component never renders; it asks the renderer's engine library for a
 * small picture of a material. The library is loaded at run time (never
 * linked) and exports one required symbol, previewMaterial, with C linkage,
 * and may export the optional previewImageProblem below.
 * No Qt types cross this boundary, so an engine can be written in any
 * language that can export a C function.
 *
 * Threading: what an engine may rely on.
 * - One call at a time per process: the component never calls
 *   previewMaterial while another call of it is running, so the engine need
 *   not be reentrant and may keep state (caches, scratch buffers) between
 *   calls without locking.
 * - Never on the host's user-interface thread: calls come from a thread of
 *   the component, not always the same one, so the engine must not keep
 *   per-thread state that a call relies on, nor expect an event loop. It
 *   may take as long as it needs; the dialogs stay responsive meanwhile and
 *   throw away a picture whose request the user has since replaced.
 * - The picture's release function is called once, by the thread that
 *   received the picture, before the next call starts.
 * - The engine may use threads of its own within a call; none of them may
 *   touch the arguments or the picture after the call has returned. */
#ifndef VANTOREL_ENGINE_H
#define VANTOREL_ENGINE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A picture returned by the engine. Pixels are premultiplied 0xAARRGGBB,
 * row-major, width * height of them. The caller owns the picture and frees
 * it with its own release function (never with free or delete), so the
 * engine and the caller need not share an allocator. */
typedef struct vtl_picture {
    int32_t width;
    int32_t height;
    const uint32_t *argb;
    void (*release)(struct vtl_picture *picture);
} vtl_picture;

/* Draws a preview of one material. The arguments are the fields of a preview
 * request in their fixed order. Booleans are -1 (true) or 0 (false); colors
 * are red + 256 * green + 65536 * blue; texts are UTF-8 and may be NULL;
 * arrays are NULL or point at the stated number of elements.
 *
 * target_window  the window id of the preview box (informational only)
 * target_size    the box's size in pixels: width + 65536 * height
 *                (0 means 128 x 128)
 *
 * Returns a picture, or NULL when nothing could be drawn. */
typedef vtl_picture *(*vtl_preview_material_fn)(
    intptr_t target_window,      /*  1 */
    intptr_t target_size,        /*  2 */
    const char *scene,           /*  3 "sphere", "cube", "plane", "background", "material only" */
    int32_t projection_type,     /*  4 MaterialsPropertiesProjectionType */
    int32_t normal_type,         /*  5 MaterialsPropertiesNormalType */
    const double *normal,        /*  6 [3] */
    const double *map_center,    /*  7 [3] */
    const double *map_scale,     /*  8 [3] */
    double rotation,             /*  9 degrees */
    double skew,                 /* 10 */
    int32_t fit,                 /* 11 */
    int32_t maintain_aspect,     /* 12 */
    int32_t tile,                /* 13 */
    int32_t auto_center,         /* 14 */
    const char *material_file,   /* 15 texturepreset */
    const char *texture_type,    /* 16 */
    const char *image_file,      /* 17 */
    double ambient,              /* 18 fractions, not percentages */
    double diffuse,              /* 19 */
    double reflected,            /* 20 */
    double phong_coeff,          /* 21 */
    double phong_exp,            /* 22 */
    double transparency,         /* 23 */
    int32_t metallic,            /* 24 */
    double center_x,             /* 25 pattern center */
    double center_y,             /* 26 */
    double center_z,             /* 27 */
    double scale_x,              /* 28 pattern scale */
    double scale_y,              /* 29 */
    double scale_z,              /* 30 */
    double lacunarity,           /* 31 Lambda */
    double fractal_dimension,    /* 32 Omega */
    int32_t octaves,             /* 33 */
    double turbulence,           /* 34 */
    const double *cmap_values,   /* 35 [5] positions */
    const int32_t *cmap_colors,  /* 36 [5] colors */
    double light_intensity);     /* 37 */

#define VTL_PREVIEW_MATERIAL_SYMBOL "previewMaterial"

/* Why an image texture was drawn as the missing-image picture (red and
 * white squares) instead of its image. */
typedef enum vtl_image_problem {
    VTL_IMAGE_OK = 0,          /* the image was drawn, or the type needs none */
    VTL_IMAGE_MISSING = 1,     /* no file of that name, or not a regular file */
    VTL_IMAGE_UNREADABLE = 2,  /* a format the engine does not read, or a broken file */
    VTL_IMAGE_TOO_LARGE = 3    /* the file would cost a preview more time or
                                  memory than it may (too many pixels, too
                                  many scans, too much data) */
} vtl_image_problem;

/* Optional. The vtl_image_problem of the last previewMaterial call made on
 * the calling thread (VTL_IMAGE_OK before the first). A caller looks it up
 * at run time and does without it when the engine lacks it. */
typedef int32_t (*vtl_preview_image_problem_fn)(void);

#define VTL_PREVIEW_IMAGE_PROBLEM_SYMBOL "previewImageProblem"

#ifdef __cplusplus
}
#endif

#endif
