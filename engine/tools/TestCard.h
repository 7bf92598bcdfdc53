// The picture the sample "Image" material shows: a color test card, written
// as a real file so that whatever draws it goes through the engine's file
// reading. The caller removes the file.
#pragma once

#include <stb/stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vantorel::engine::samples {

inline std::string writeTestCard()
{
    const int w = 256, h = 256;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t *p = &pixels[(static_cast<size_t>(y) * w + x) * 3];
            const bool border = x < 12 || y < 12 || x >= w - 12 || y >= h - 12;
            const int band = x * 6 / w;
            static const uint8_t bars[6][3] = {{230, 60, 50}, {240, 170, 40}, {240, 230, 70},
                                               {70, 180, 80}, {50, 120, 220}, {140, 70, 190}};
            const bool top = y < h / 2;
            const int d = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2);
            if (border) {
                p[0] = p[1] = p[2] = 30;
            } else if (d < 40 * 40) {
                p[0] = 250, p[1] = 250, p[2] = 250;
            } else if (top) {
                p[0] = bars[band][0], p[1] = bars[band][1], p[2] = bars[band][2];
            } else {
                p[0] = p[1] = p[2] = static_cast<uint8_t>(x);
            }
        }
    const auto path = (std::filesystem::temp_directory_path() / "vantorel-contact-sheet-card.png").string();
    stbi_write_png(path.c_str(), w, h, 3, pixels.data(), w * 3);
    return path;
}

} // namespace vantorel::engine::samples
