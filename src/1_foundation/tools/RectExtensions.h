#pragma once

#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RectInt.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::Tools {

// Helpers on float rectangles: a cosmetic random point, integer conversion, containment and
// intersection.
class RectExtensions {
public:
    // min + size ⊙ (u, v) with u then v from the unseeded source: cosmetic, never reproducible.
    static Engine::Vector2 ERandomPosition(const Engine::Rect& rect);
    // x, y, width and height each truncated toward zero (held in the int range; NaN gives 0).
    static Engine::RectInt EToRectInt(const Engine::Rect& rect);
    // Whether `rect` contains `overlappedRect`, edges included.
    static bool EOverlapsCompletely(const Engine::Rect& rect, const Engine::Rect& overlappedRect);
    // The overlap of two rectangles that share a positive area; else (0, 0, 0, 0) and false.
    // Rectangles that only touch do not overlap.
    static bool ExTryComputeIntersection(const Engine::Rect& rect, const Engine::Rect& otherRect,
                                         Engine::Rect& intersectionRect);
};

}  // namespace Velmora::Tools
