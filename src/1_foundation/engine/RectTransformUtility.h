#pragma once

#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {

class Camera;
class RectTransform;

// Screen and rect-transform conversions. The camera is the one the rectangle is seen through;
// none means a screen overlay, whose world space is screen pixels.
class RectTransformUtility {
public:
    // The point of the rectangle's plane (the one it is drawn in) under a screen point, in world
    // space; false when the view ray runs along the plane or points away from it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector3& world);
    // The same in the rectangle's own space (the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    // Whether the screen point falls inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
    // A world point on the screen (its x and y for overlays).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace Velmora::Engine
