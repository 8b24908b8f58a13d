#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/RenderCommand.h"
#include "1_foundation/engine/RenderVertex.h"
#include "1_foundation/engine/RenderView.h"

#include <vector>

namespace Velmora::Engine {

// Everything one frame draws, sorted: the cameras in the order they draw (by depth), each with
// its commands in drawing order, and the vertices the commands point into. Built by the render
// pass and handed to a backend. The lists are kept from frame to frame, so steady frames do not
// allocate.
struct RenderFrame {
    int width = 0;
    int height = 0;
    Color screenClear{0.0f, 0.0f, 0.0f, 1.0f};  // what the screen shows where no camera draws
    std::vector<RenderView> views;
    std::vector<RenderCommand> commands;
    std::vector<RenderVertex> vertices;

    void Clear() {
        views.clear();
        commands.clear();
        vertices.clear();
    }
};

}  // namespace Velmora::Engine
