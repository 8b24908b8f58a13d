#include <gtest/gtest.h>

#include "1_foundation/engine/TransparentBleed.h"

#include <cstdint>
#include <vector>

namespace Velmora::Engine {
namespace {

// The bleed pixel by pixel: each transparent pixel takes the alpha-weighted mean colour of its
// drawn neighbours, rounded to nearest; drawn pixels and alpha stay as they are.
Image Reference(const Image& source) {
    Image out = source;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.Pixel(x, y)[3] != 0) continue;
            unsigned sum[3] = {0, 0, 0};
            unsigned weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= source.width || ny >= source.height) continue;
                    const std::uint8_t* n = source.Pixel(nx, ny);
                    for (int c = 0; c < 3; ++c) sum[c] += static_cast<unsigned>(n[c]) * n[3];
                    weight += n[3];
                }
            }
            if (weight == 0) continue;
            for (int c = 0; c < 3; ++c)
                out.Pixel(x, y)[c] = static_cast<std::uint8_t>((sum[c] + weight / 2) / weight);
        }
    }
    return out;
}

TEST(TransparentBleedTest, TransparentPixelsTakeTheMeanColourOfTheirDrawnNeighbours) {
    struct Case {
        int width;
        int height;
        int inkEvery;  // about one pixel in this many is drawn
    };
    // Single rows and columns, a picture with no ink, sparse and dense ink, full-alpha neighbours
    // summing to the largest weights.
    const Case cases[] = {{1, 1, 1},   {1, 1, 1000},   {9, 1, 3},   {1, 9, 3},  {7, 5, 2},
                          {40, 13, 5}, {33, 21, 1000}, {64, 24, 1}, {17, 17, 4}};
    std::uint32_t state = 99;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (const Case& c : cases) {
        Image image(c.width, c.height);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            for (int k = 0; k < 3; ++k)
                image.rgba[i + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(next());
            const bool ink = next() % static_cast<std::uint32_t>(c.inkEvery) == 0;
            image.rgba[i + 3] = ink ? static_cast<std::uint8_t>(next() % 2 == 0 ? 255 : 1 + next() % 255) : 0;
        }
        const Image expected = Reference(image);
        TransparentBleed::Apply(image);
        EXPECT_EQ(image.rgba, expected.rgba) << c.width << "x" << c.height << ", ink every " << c.inkEvery;
    }
}

}  // namespace
}  // namespace Velmora::Engine
