#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/PostProcessProfile.h"

#include <cstdint>

namespace Velmora::Engine {

class Camera;

// One camera's share of a frame: the pixels it covers (from the top-left corner of the target,
// as the backends address pixels), whether it clears them first, and its run of draw commands.
struct RenderView {
    const Camera* camera = nullptr;  // valid while the frame is being submitted
    float depth = 0.0f;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool clear = true;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    const PostProcessProfile* postProcess = nullptr;
    std::uint32_t firstCommand = 0;
    std::uint32_t commandCount = 0;
};

}  // namespace Velmora::Engine
