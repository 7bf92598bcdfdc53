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
    long long samples = 0;       // how many points of the view were shaded
};

// How many points of each pixel are shaded. Every pixel is the mean of a
// 2 x 2 grid of samples. Adaptive sampling shades one of them in every
// pixel first and the other three only where those differ from pixel to
// pixel; elsewhere it interpolates them, which looks the same (on average
// well under a step of 255 apart, nowhere more than eight).
enum class Sampling { Adaptive, Full };

// The number of threads previewMaterial draws with: every core the process
// may run on.
int defaultThreadCount();

// Draws the request with the given number of threads (clamped to at least 1
// and to the number of rows). The pixels are the same whatever the count: each
// is a pure function of the request and its position.
Picture renderPreview(const PreviewRequest &request, int threads, Sampling sampling = Sampling::Adaptive);

} // namespace vantorel::engine
