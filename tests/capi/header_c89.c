/* vantorel.h and the constants it includes compile as strict C89: a host
 * written in old C reads the same names. Building this file is the test. */
#include <vantorel/vantorel.h>

/* A negative array size stops the compile when a constant is wrong. */
typedef char light_index_is_the_components[(uint32_t)VTL_ERR_InvalidLightIndex == 0x80040801u ? 1 : -1];
typedef char point_light_is_two[VTL_LightType_PointLight == 2 ? 1 : -1];
typedef char overflow_is_runtime_six[(uint32_t)VTL_ERR_Overflow == 0x800A0006u ? 1 : -1];

int vantorel_header_c89(void);
int vantorel_header_c89(void) { return VTL_DISPID_Lighting_getNLights != 0; }
