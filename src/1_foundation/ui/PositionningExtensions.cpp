/*
 * Computes the anchor and pivot that open a box beside a point, and the shift that brings a box
 * back inside a canvas. The functions are pure. Anchor and pivot take opposite ends of an axis, so
 * the box touches the point's edge from outside.
 */
#include "1_foundation/ui/PositionningExtensions.h"

namespace Velmora::UI {

// TopLeft is 3: flag 2 gives x anchor 0 and pivot 1, flag 1 gives y anchor 1 and pivot 0. Default
// has no flags and comes out like BottomRight.
PositionningFrame PositionningExtensions::Frame(Positionning placement) {
    const int flags = static_cast<int>(placement);
    PositionningFrame frame;
    if (flags & 2)
        frame.anchor.x = 0.0f, frame.pivot.x = 1.0f;
    else if (flags & 4)
        frame.anchor.x = 0.5f, frame.pivot.x = 0.5f;
    else
        frame.anchor.x = 1.0f, frame.pivot.x = 0.0f;
    if (flags & 1)
        frame.anchor.y = 1.0f, frame.pivot.y = 0.0f;
    else if (flags & 8)
        frame.anchor.y = 0.5f, frame.pivot.y = 0.5f;
    else
        frame.anchor.y = 0.0f, frame.pivot.y = 1.0f;
    return frame;
}

PositionningFrame PositionningExtensions::Towards(Engine::Vector2 pointer, int screenWidth,
                                                  int screenHeight) {
    PositionningFrame frame;
    if (pointer.x > static_cast<float>(screenWidth / 2))
        frame.anchor.x = 0.0f, frame.pivot.x = 1.0f;
    else
        frame.anchor.x = 1.0f, frame.pivot.x = 0.0f;
    if (pointer.y < static_cast<float>(screenHeight / 2))
        frame.anchor.y = 1.0f, frame.pivot.y = 0.0f;
    else
        frame.anchor.y = 0.0f, frame.pivot.y = 1.0f;
    return frame;
}

Engine::Vector2 PositionningExtensions::KeepInside(Engine::Vector2 min, Engine::Vector2 max, float width,
                                                   float height, float margin) {
    // With width 1000 and margin 20 the limit is 480, so a box from 400 to 550 shifts by -70.
    const float maxX = width / 2.0f - margin;
    const float maxY = height / 2.0f - margin;
    Engine::Vector2 shift{0.0f, 0.0f};
    if (min.x < -maxX) shift.x += -maxX - min.x;
    if (max.x > maxX) shift.x += maxX - max.x;
    if (min.y < -maxY) shift.y += -maxY - min.y;
    if (max.y > maxY) shift.y += maxY - max.y;
    return shift;
}

}  // namespace Velmora::UI
