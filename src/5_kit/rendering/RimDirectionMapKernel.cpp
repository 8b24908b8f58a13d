/*
 * Computes the rim direction map on the CPU, one thread group at a time. Register attaches
 * RunGroup to the named compute shader, and a dispatch then calls it for the groups, each covering
 * its own tile of pixels. A pixel of the figure looks outwards in growing rings until a ring
 * touches the outside, then stores the averaged direction and how near that ring was.
 */
#include "5_kit/rendering/RimDirectionMapKernel.h"

#include "1_foundation/engine/ComputeShader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Velmora::Rendering {

namespace {

constexpr int kDirections[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

void RunGroup(const Engine::ComputeKernelArguments& _arguments, std::uint32_t _gx, std::uint32_t _gy,
              std::uint32_t, Engine::ComputeThreadGroupSize _size) {
    Engine::Image* result = _arguments.Texture("Result");
    const Engine::Image* input = _arguments.Texture("InputTexture");
    if (result == nullptr || input == nullptr) return;
    // The smallest of the stated size and both images' sizes bounds the loops and look-ups, so a
    // wrong stated size cannot lead past either image.
    const int width = std::min({_arguments.Int("textureWidth"), input->width, result->width});
    const int height = std::min({_arguments.Int("textureHeight"), input->height, result->height});
    // At least 1, because the strength below divides by it.
    const int iterations = std::max(1, _arguments.Int("maxIteration", 3));
    const int step = RimDirectionMapKernel::StepLength(width);
    const auto inside = [&](int _x, int _y) {
        // Beyond the picture counts as outside: a figure cut by the screen's edge has a rim there.
        if (_x < 0 || _y < 0 || _x >= width || _y >= height) return false;
        return input->Pixel(_x, _y)[3] > 0;
    };
    const int x0 = static_cast<int>(_gx * _size.x);
    const int y0 = static_cast<int>(_gy * _size.y);
    // Groups on the right and bottom edges can reach past the picture, so each tile is cut to it.
    for (int y = y0; y < std::min(height, y0 + static_cast<int>(_size.y)); ++y) {
        for (int x = x0; x < std::min(width, x0 + static_cast<int>(_size.x)); ++x) {
            std::uint8_t* out = result->Pixel(x, y);
            if (!inside(x, y)) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            int found = 0;
            float dx = 0.0f;
            float dy = 0.0f;
            // The ring that finds the edge is still finished, so that the eight directions all
            // count towards the sum; only further rings are skipped.
            for (int i = 1; i <= iterations && found == 0; ++i) {
                for (const auto& d : kDirections) {
                    if (inside(x + d[0] * step * i, y + d[1] * step * i)) continue;
                    dx += static_cast<float>(d[0]);
                    dy -= static_cast<float>(d[1]);  // rows go down, directions up
                    found = i;
                }
            }
            // On a straight right-hand edge the directions (1,0), (1,1) and (1,-1) hit, the sum is
            // (3,0) and the stored r, g are 255, 128. Opposite hits, as on a thin line, can cancel
            // to zero; the length test then avoids dividing by zero and leaves the neutral 128,
            // 128.
            const float length = std::sqrt(dx * dx + dy * dy);
            if (length > 0.0f) {
                dx /= length;
                dy /= length;
            }
            // With 3 iterations, an edge found in ring 1, 2 or 3 is stored as 255, 170 or 85.
            const float strength =
                found == 0 ? 0.0f : 1.0f - static_cast<float>(found - 1) / static_cast<float>(iterations);
            out[0] = static_cast<std::uint8_t>(std::lround((0.5f + 0.5f * dx) * 255.0f));
            out[1] = static_cast<std::uint8_t>(std::lround((0.5f + 0.5f * dy) * 255.0f));
            out[2] = static_cast<std::uint8_t>(std::lround(strength * 255.0f));
            out[3] = 255;
        }
    }
}

}  // namespace

void RimDirectionMapKernel::Register() {
    Engine::ComputeShader& shader = Engine::ComputeShaders::Register(SHADER_NAME);
    // The check makes a second registration harmless.
    if (!shader.HasKernel(KERNEL_NAME))
        shader.AddKernel(std::string(KERNEL_NAME), {GROUP_SIZE, GROUP_SIZE, 1}, &RunGroup);
}

// The division drops the remainder, so 959 gives 1 and widths below 480 give 0. The floor of 1
// matters there: with a step of 0 every look would land on the pixel itself and no edge would be
// found.
int RimDirectionMapKernel::StepLength(int _textureWidth) {
    // About a four-hundred-and-eightieth of the width: 4 pixels at 1920.
    return std::max(1, _textureWidth / 480);
}

}  // namespace Velmora::Rendering
