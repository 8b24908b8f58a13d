/*
 * Gives fully transparent pixels the alpha-weighted average colour of their visible neighbours
 * while their alpha stays 0, so that filtered sampling at an edge does not blend in an unrelated
 * colour.
 */
#include "engine/TransparentBleed.h"

namespace Velmora::Engine {

void TransparentBleed::Apply(Image& image) {
    const int w = image.width;
    const int h = image.height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.Pixel(x, y);
            if (p[3] != 0) continue;
            // Only pixels with alpha are read, and only transparent ones written: one pass.
            unsigned sum[3] = {0, 0, 0};
            unsigned weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const int ny = y + dy;
                if (ny < 0 || ny >= h) continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    if (nx < 0 || nx >= w || (dx == 0 && dy == 0)) continue;
                    const std::uint8_t* n = image.Pixel(nx, ny);
                    if (n[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += static_cast<unsigned>(n[c]) * n[3];
                    weight += n[3];
                }
            }
            // With no visible neighbour the pixel keeps its colour, and the division below never
            // sees zero.
            if (weight == 0) continue;
            // Half the weight is added to round to nearest: 200 at alpha 255 and 100 at alpha 85
            // give 59670 / 340 = 175.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((sum[c] + weight / 2) / weight);
        }
    }
}

}  // namespace Velmora::Engine
