#pragma once

#include "1_foundation/engine/Graphic.h"

namespace Velmora::Tools {

// An invisible graphic that catches pointer events over its rectangle: it draws nothing but stays
// a pointer target, so the virtual cursor can press and hover areas that show nothing themselves.
class VirtualCursorEventTarget : public Engine::ComponentOf<VirtualCursorEventTarget, Engine::Graphic> {
public:
    void PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                      Engine::Color tint) override;
};

}  // namespace Velmora::Tools
