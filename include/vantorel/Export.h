// Symbol visibility of the component's public surface. Everything else in
// libvantorel.so is hidden.
#pragma once

#if defined(VANTOREL_BUILDING)
#define VANTOREL_EXPORT __attribute__((visibility("default")))
#else
#define VANTOREL_EXPORT
#endif

// A member of an exported class that only the component itself calls: it
// stays out of the library's exported symbols.
#define VANTOREL_INTERNAL __attribute__((visibility("hidden")))
