#pragma once

#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Vector2.h"

#include <vector>

namespace Velmora::Exploration {

// The strokes of the system map's hologram on a canvas: a polyline of the given width (an orbit)
// and discs (a planet, a halo), in pixels from the rect's lower-left corner. The canvas asks for
// the mesh every frame; a polyline refilled in place keeps its buffer.
class HoloShape : public Engine::ComponentOf<HoloShape, Engine::Graphic> {
public:
    struct Disc {
        Engine::Vector2 centre;
        float radius = 1.0f;
        Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
        int segments = 24;
    };

    std::vector<Engine::Vector2> polyline;
    bool closed = true;
    float lineWidth = 2.0f;
    std::vector<Disc> discs;

    void PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                      Engine::Color tint) override;
};

}  // namespace Velmora::Exploration
