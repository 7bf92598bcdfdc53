// Draws the contact sheet of the preview engine: every texture type on the
// sphere, the cube and the upright square, in one PNG.
//     vantorel_engine_contact_sheet docs/screenshots/engine-contact-sheet.png
#include "Renderer.h"
#include "SampleMaterials.h"
#include "TestCard.h"

#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace vantorel::engine;

// Lays the sample materials out in a grid and saves it as a PNG. For each material, main writes a
// caption and renders one preview per shape, and Canvas collects the pixels in a white RGB buffer
// that is written out at the end. The test card file has to exist before the first render and is
// removed after the last.
constexpr int kCell = 128;        // one preview
constexpr int kLabel = 20;        // the caption strip above each type
constexpr int kGap = 8;
constexpr int kTypesPerRow = 5;
constexpr const char *kShapes[] = {"sphere", "cube", "plane"};

struct Canvas {
    int width, height;
    std::vector<uint8_t> rgb;
    Canvas(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 255) {}

    // Pixels off the canvas are dropped, so blit and text need no clipping of their own. Red is in
    // bits 16 to 23 here, unlike the samples' rgb(), and alpha is ignored.
    void put(int x, int y, uint32_t argb)
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        uint8_t *p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        p[0] = (argb >> 16) & 0xFF;
        p[1] = (argb >> 8) & 0xFF;
        p[2] = argb & 0xFF;
    }
    void blit(const Picture &picture, int left, int top)
    {
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                put(left + x, top + y, picture.argb[static_cast<size_t>(y) * picture.width + x]);
    }
    // Text in stb_easy_font's blocky letters, drawn twice as large.
    void text(int left, int top, const char *s)
    {
        static char buffer[60000];
        const int quads = stb_easy_font_print(0, 0, const_cast<char *>(s), nullptr, buffer, sizeof buffer);
        const float *v = reinterpret_cast<const float *>(buffer);
        // A quad is four vertices of 16 bytes, hence 16 floats per step; v[0] and v[8] begin its
        // top left and bottom right corners.
        for (int q = 0; q < quads; ++q, v += 16) {
            const int x0 = static_cast<int>(v[0]), y0 = static_cast<int>(v[1]);
            const int x1 = static_cast<int>(v[8]), y1 = static_cast<int>(v[9]);
            for (int y = y0 * 2; y < y1 * 2; ++y)
                for (int x = x0 * 2; x < x1 * 2; ++x)
                    put(left + x, top + y, 0xFF303030);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    const char *out = argc > 1 ? argv[1] : "engine-contact-sheet.png";
    const auto materials = samples::sampleMaterials();
    const std::string image = samples::writeTestCard();
    // The 3 here and in the shape loop must match the number of entries in kShapes.
    const int tileWidth = 3 * kCell + kGap;
    const int tileHeight = kLabel + kCell + kGap;
    // Rounds up so that a partly filled row counts: 15 materials give 19 / 5 = 3 rows, 16 give 4.
    const int rows = (static_cast<int>(materials.size()) + kTypesPerRow - 1) / kTypesPerRow;
    Canvas canvas(kTypesPerRow * tileWidth + kGap, rows * tileHeight + kGap);

    for (size_t i = 0; i < materials.size(); ++i) {
        // Material 7 lands in column 2, row 1: left is 8 + 2 * 392 = 792, top is 8 + 156 = 164.
        const int left = kGap + static_cast<int>(i % kTypesPerRow) * tileWidth;
        const int top = kGap + static_cast<int>(i / kTypesPerRow) * tileHeight;
        canvas.text(left + 2, top + 2, materials[i].type.c_str());
        for (int s = 0; s < 3; ++s) {
            // Both sides travel in one number, 16 bits apart: 128 + 65536 * 128 = 8388736.
            const RawRequest raw = materials[i].request(kShapes[s], kCell + 65536 * kCell, image.c_str());
            canvas.blit(renderPreview(prepareRequest(raw), defaultThreadCount()), left + s * kCell, top + kLabel);
        }
    }
    // Comes before the write, so the card is gone even when saving the sheet fails.
    std::filesystem::remove(image);
    if (!stbi_write_png(out, canvas.width, canvas.height, 3, canvas.rgb.data(), canvas.width * 3)) {
        std::fprintf(stderr, "cannot write %s\n", out);
        return 1;
    }
    std::printf("wrote %s\n", out);
    return 0;
}
