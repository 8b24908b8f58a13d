#pragma once

#include <string_view>

namespace Velmora::Rendering {

// The CPU kernel "CSMain" of the rim generator's direction map shader: for each pixel inside a
// silhouette ("InputTexture", alpha above 0) it looks for the silhouette's edge in eight
// directions within "maxIteration" steps and writes into "Result" the direction towards the edge
// (r, g: 0.5 + 0.5 × x, y, y up), the edge strength (b: full at the edge, fading inwards over the
// steps) and 1 in alpha; outside pixels become clear. Thread groups of 8 × 8.
class RimDirectionMapKernel {
public:
    static constexpr std::string_view SHADER_NAME = "Velmora/RimDirectionMap";
    static constexpr std::string_view KERNEL_NAME = "CSMain";
    static constexpr unsigned GROUP_SIZE = 8;

    // Registers the kernel on the compute facility (again after a reset).
    static void Register();
    // Pixels between two looks for the edge, for a texture this wide.
    static int StepLength(int _textureWidth);
};

}  // namespace Velmora::Rendering
