#pragma once

#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/IRenderBackend.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/RenderGeometry.h"
#include "1_foundation/engine/Subscription.h"

#include <vector>

namespace Velmora::Engine {

class Camera;

// Turns the scenes into a frame for a backend, once per frame in the render phase: every active
// and enabled camera, lowest depth first (ties in the order they were enabled), draws the active
// and enabled renderers on the layers it shows, sorted by sorting layer, then sorting order,
// then distance from the camera (farther first), then the order the renderers were enabled in.
// Canvases are placed first; each camera's canvases draw over its renderers, and the overlay
// canvases last, over every camera (UIRenderPass). The screen size the cameras use follows the
// backend's. Cameras with a render texture draw into it first, in software, and are not on the
// screen.
class RenderPass {
public:
    explicit RenderPass(IRenderBackend& backend)
        : backend_(backend), geometry_(frame_), targetGeometry_(targetFrame_) {}
    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;

    // Renders every frame in the loop's render phase while the subscription lives.
    [[nodiscard]] Subscription Install(EngineLoop& loop);
    // Lays out the frame now and submits it; nothing while the backend cannot be seen.
    void Render();
    // Raised as a frame starts to be laid out, before any camera draws: work that only feeds the
    // picture (an off-screen step such as the rim lights' silhouettes) runs here, so a frame that
    // is not drawn (a headless run, a window minimised) does none of it.
    static Event<>& BeforeFrame();
    // The frame last submitted.
    const RenderFrame& LastFrame() const { return frame_; }

    // Draws one camera into its render texture at once, outside the frame's pass (a render by
    // hand); its canvases draw as last placed, or not at all without `withCanvases`. Nothing for
    // a camera without a texture. Returns whether it drew.
    static bool RenderNow(Camera& camera, bool withCanvases);
    // Lays out one camera's share of `frame` (its view and sorted commands) over the frame's size.
    static void DrawCamera(Camera& camera, RenderFrame& frame, RenderGeometry& geometry,
                           bool withCanvases = true);

private:
    void DrawIntoTexture(Camera& camera);

    IRenderBackend& backend_;
    RenderFrame frame_;
    RenderGeometry geometry_;
    // A camera's frame while it draws into its render texture.
    RenderFrame targetFrame_;
    RenderGeometry targetGeometry_;
    std::vector<Camera*> cameras_;
};

}  // namespace Velmora::Engine
