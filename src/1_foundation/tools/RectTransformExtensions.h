#pragma once

#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RectTransform.h"

namespace Velmora::Tools {

// Helpers on the rect transforms of screen elements. Main thread only: the corners go through
// one shared buffer.
class RectTransformExtensions {
public:
    // The axis-aligned bounds in world x and y of the element's four world corners.
    static Engine::Rect EGetWorldRectXY(const Engine::RectTransform& _rectTransform);
};

}  // namespace Velmora::Tools
