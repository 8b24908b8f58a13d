#pragma once

#include "engine/Vector2.h"

namespace Velmora::UI {

// Where a tooltip's content opens relative to its anchor point: one vertical flag (1 top, 8
// middle, 32 bottom) and one horizontal (2 left, 4 centre, 16 right). Default picks by pointer.
enum class Positionning {
    Default = 0,
    TopLeft = 3,
    TopCenter = 5,
    TopRight = 17,
    MiddleLeft = 10,
    MiddleCenter = 12,
    MiddleRight = 24,
    BottomLeft = 34,
    BottomCenter = 36,
    BottomRight = 48,
};

// The content's anchor (minimum and maximum alike) and pivot for a placement.
struct PositionningFrame {
    Engine::Vector2 anchor;
    Engine::Vector2 pivot;
};

class PositionningExtensions {
public:
    // The frame of a fixed placement (Default reads as bottom right, which its flags make it).
    static PositionningFrame Frame(Positionning placement);
    // Default: open towards the screen centre from the pointer (integer halves of the screen;
    // exactly on the middle lines it opens to the right and below).
    static PositionningFrame Towards(Engine::Vector2 pointer, int screenWidth, int screenHeight);
    // The shift that keeps a box (min, max) inside the area centred on the origin, `margin` in
    // from the edges of a `width` × `height` canvas; a box larger than the area shares its overflow.
    static Engine::Vector2 KeepInside(Engine::Vector2 min, Engine::Vector2 max, float width, float height, float margin);
};

}  // namespace Velmora::UI
