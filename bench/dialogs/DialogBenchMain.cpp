// The component makes its own offscreen application, as it does for a host
// without one, when the first dialog loads.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
