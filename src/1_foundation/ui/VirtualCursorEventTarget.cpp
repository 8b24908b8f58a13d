#include "1_foundation/ui/VirtualCursorEventTarget.h"

namespace Velmora::Tools {

void VirtualCursorEventTarget::PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                                            Engine::Color tint) {
    // No vertices: nothing is drawn, and the rectangle still takes the raycasts.
    (void)out;
    (void)rect;
    (void)tint;
}

}  // namespace Velmora::Tools
