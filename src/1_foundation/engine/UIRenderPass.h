#pragma once

#include "1_foundation/engine/CameraProjection.h"
#include "1_foundation/engine/RenderFrame.h"

namespace Velmora::Engine {

class Camera;

// Draws the canvases into a frame for the render pass: after a camera's own renderers, the root
// canvases it shows (its screen-space camera canvases and the world canvases on its layers); after
// every camera, the overlay canvases in a view of the whole screen that does not clear. Each
// graphic is one command; masked graphics are clipped to their mask in screen space.
class UIRenderPass {
public:
    static void DrawCamera(const Camera& camera, const CameraProjection& projection, RenderFrame& frame);
    static void DrawOverlays(RenderFrame& frame);
};

}  // namespace Velmora::Engine
