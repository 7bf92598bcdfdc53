// Draws a prepared request into a picture.
#pragma once

#include "Request.h"

#include <cstdint>
#include <vector>

namespace vantorel::engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // premultiplied 0xAARRGGBB, row-major from the top
};

// The number of threads previewMaterial draws with: every core the process
// may run on.
int defaultThreadCount();

// Draws the request with the given number of threads (clamped to at least 1
// and to the number of rows). The pixels are the same whatever the count: each
// is a pure function of the request and its position.
Picture renderPreview(const PreviewRequest &request, int threads);

} // namespace vantorel::engine
