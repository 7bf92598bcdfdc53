// Symbol visibility of the component's public surface. Everything else in
// libvantorel.so is hidden.
#pragma once

#if defined(VANTOREL_BUILDING)
#define VANTOREL_EXPORT __attribute__((visibility("default")))
#else
#define VANTOREL_EXPORT
#endif
