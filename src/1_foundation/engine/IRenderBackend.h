#pragma once

#include "1_foundation/engine/RenderFrame.h"

namespace Velmora::Engine {

// Where frames go: a recording for tests, an off-screen image, or a window. The render pass asks
// the size before it lays out a frame, then submits it.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // False while nothing can be seen (a minimised window): the render pass then draws nothing.
    virtual bool Visible() const { return true; }
    // Draws the frame (and shows it, for a window).
    virtual void Submit(const RenderFrame& frame) = 0;
};

}  // namespace Velmora::Engine
