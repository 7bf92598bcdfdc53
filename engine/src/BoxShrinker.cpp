/*
 * Averages a picture down as its rows arrive: the constructor fixes the factor and output size,
 * then addRow gathers sums per channel, which it divides and clears once a band of rows is
 * complete.
 */
#include "ImageDecoders.h"

#include <algorithm>

namespace vantorel::engine {

bool withinBudget(long long width, long long height)
{
    // Dividing the limit avoids overflow in width * height, and the earlier test of height rules
    // out division by zero.
    return width > 0 && height > 0 && width <= kMaxImagePixels / height;
}

// The factor rounds up so the longer side fits: 3000 gives 4023 / 1024 = 3, keeping 1000 pixels.
BoxShrinker::BoxShrinker(int width, int height)
    : m_width(width), m_height(height), m_factor((std::max(width, height) + kMaxKeptSide - 1) / kMaxKeptSide),
      m_image(std::make_shared<ImageData>())
{
    m_image->width = std::max(1, width / m_factor);
    m_image->height = std::max(1, height / m_factor);
    m_image->rgba.resize(static_cast<size_t>(m_image->width) * m_image->height * 4);
    m_sums.assign(static_cast<size_t>(m_image->width) * 4, 0);
}

void BoxShrinker::addRow(const uint8_t *rgba)
{
    const int y = m_row / m_factor;
    ++m_row;
    if (y >= m_image->height)
        return;  // the rest below the last whole box
    if (m_factor == 1) {
        // Already at the kept size (a JPEG the library scaled): a plain copy.
        std::copy_n(rgba, m_sums.size(), &m_image->rgba[static_cast<size_t>(y) * m_sums.size()]);
        return;
    }
    const int boxWidth = std::min(m_factor, m_width);
    for (int x = 0; x < m_image->width; ++x) {
        const uint8_t *px = rgba + static_cast<size_t>(x) * m_factor * 4;
        uint64_t *sum = &m_sums[static_cast<size_t>(x) * 4];
        for (int dx = 0; dx < boxWidth; ++dx)
            for (int c = 0; c < 4; ++c)
                sum[c] += px[dx * 4 + c];
    }
    // A picture lower than the factor ends its band early: 5000 x 2 has factor 5, bandEnd 2 and
    // count 5 * 2 = 10.
    const int bandEnd = std::min((y + 1) * m_factor, m_height);
    if (m_row < bandEnd)
        return;
    const uint64_t count = static_cast<uint64_t>(boxWidth) * (bandEnd - y * m_factor);
    uint8_t *out = &m_image->rgba[static_cast<size_t>(y) * m_image->width * 4];
    for (size_t i = 0; i < m_sums.size(); ++i)
        out[i] = static_cast<uint8_t>(m_sums[i] / count);
    std::fill(m_sums.begin(), m_sums.end(), 0);
}

} // namespace vantorel::engine
