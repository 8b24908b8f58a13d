#include "1_foundation/engine/TransparentBleed.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Velmora::Engine {

namespace {

// Sums over each pixel and its left and right neighbours of red, green and blue weighted by alpha,
// and of alpha: four numbers a pixel. `weighted` is scratch space of the same size.
void RowSums(const Image& image, int y, std::vector<unsigned>& weighted, std::vector<unsigned>& sums) {
    const std::size_t w = static_cast<std::size_t>(image.width);
    const std::uint8_t* row = image.Pixel(0, y);
    for (std::size_t x = 0; x < w; ++x) {
        const unsigned a = row[x * 4 + 3];
        weighted[x * 4 + 0] = static_cast<unsigned>(row[x * 4 + 0]) * a;
        weighted[x * 4 + 1] = static_cast<unsigned>(row[x * 4 + 1]) * a;
        weighted[x * 4 + 2] = static_cast<unsigned>(row[x * 4 + 2]) * a;
        weighted[x * 4 + 3] = a;
    }
    const std::size_t n = w * 4;
    const unsigned* in = weighted.data();
    unsigned* out = sums.data();
    if (w == 1) {
        for (std::size_t i = 0; i < 4; ++i) out[i] = in[i];
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        out[i] = in[i] + in[i + 4];
        out[n - 4 + i] = in[n - 8 + i] + in[n - 4 + i];
    }
    for (std::size_t i = 4; i + 4 < n; ++i) out[i] = in[i - 4] + in[i] + in[i + 4];
}

bool RowHasInk(const Image& image, int y) {
    const std::uint8_t* row = image.Pixel(0, y);
    for (int x = 0; x < image.width; ++x) {
        if (row[static_cast<std::ptrdiff_t>(x) * 4 + 3] != 0) return true;
    }
    return false;
}

}  // namespace

void TransparentBleed::Apply(Image& image) {
    const int w = image.width;
    const int h = image.height;
    if (w <= 0 || h <= 0) return;
    // A transparent pixel adds nothing to the sums over its 3x3 box, so those sums are its
    // neighbours' alone: they are made from sums along the rows, three rows at a time. Only
    // transparent pixels are written, and only their colour, which weighs nothing in the sums:
    // taking the sums before or during the writes gives the same.
    const std::size_t size = static_cast<std::size_t>(w) * 4;
    std::vector<unsigned> weighted(size, 0);
    std::vector<unsigned> above(size, 0);
    std::vector<unsigned> here(size, 0);
    std::vector<unsigned> below(size, 0);
    // Rows without ink sum to nothing; a row with none of it within a row of it is passed over.
    std::vector<bool> ink(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) ink[static_cast<std::size_t>(y)] = RowHasInk(image, y);
    const auto sumsOf = [&](int y, std::vector<unsigned>& sums) {
        if (y >= 0 && y < h && ink[static_cast<std::size_t>(y)]) {
            RowSums(image, y, weighted, sums);
        } else {
            std::fill(sums.begin(), sums.end(), 0u);
        }
    };
    sumsOf(0, here);
    for (int y = 0; y < h; ++y) {
        sumsOf(y + 1, below);
        const bool near = ink[static_cast<std::size_t>(y)] ||
                          (y > 0 && ink[static_cast<std::size_t>(y - 1)]) ||
                          (y + 1 < h && ink[static_cast<std::size_t>(y + 1)]);
        if (near) {
            std::uint8_t* row = image.Pixel(0, y);
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
                if (p[3] != 0) continue;
                const std::size_t i = static_cast<std::size_t>(x) * 4;
                const unsigned weight = above[i + 3] + here[i + 3] + below[i + 3];
                if (weight == 0) continue;
                // (sum + weight / 2) / weight for the three channels with one division. The sums
                // stay below 2^20: the reciprocal's rounding can only take a whole quotient to
                // just under it, which the check mends.
                const double reciprocal = 1.0 / static_cast<double>(weight);
                for (std::size_t c = 0; c < 3; ++c) {
                    const unsigned sum = above[i + c] + here[i + c] + below[i + c] + weight / 2;
                    unsigned quotient = static_cast<unsigned>(static_cast<double>(sum) * reciprocal);
                    if ((quotient + 1) * weight <= sum) ++quotient;
                    p[c] = static_cast<std::uint8_t>(quotient);
                }
            }
        }
        std::swap(above, here);
        std::swap(here, below);
    }
}

}  // namespace Velmora::Engine
