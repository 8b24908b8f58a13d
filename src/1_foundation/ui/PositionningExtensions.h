#pragma once

#include "1_foundation/ui/Positionning.h"

#include "1_foundation/engine/Vector2.h"

namespace Velmora::UI {

// The content's anchor (minimum and maximum alike) and pivot for a placement.
struct PositionningFrame {
    Engine::Vector2 anchor;
    Engine::Vector2 pivot;
};

// Where a box opens around a point for each placement, and how it is kept inside a canvas.
class PositionningExtensions {
public:
    // The frame of a fixed placement: flag 2 (left) puts the content left of the point, 4 centres
    // it, otherwise right; flag 1 (top) puts it above, 8 centres it, otherwise below.
    static PositionningFrame Frame(Positionning placement);
    // Default: open towards the screen centre from the pointer (integer halves of the screen;
    // exactly on the middle lines it opens to the right and below).
    static PositionningFrame Towards(Engine::Vector2 pointer, int screenWidth, int screenHeight);
    // The shift that keeps a box (min, max) inside the area centred on the origin, `margin` in
    // from the edges of a `width` x `height` canvas; a box larger than the area shares its overflow.
    static Engine::Vector2 KeepInside(Engine::Vector2 min, Engine::Vector2 max, float width, float height,
                                      float margin);
};

}  // namespace Velmora::UI
