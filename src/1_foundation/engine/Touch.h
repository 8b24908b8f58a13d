#pragma once

#include "1_foundation/engine/Vector2.h"

namespace Velmora::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
// Indirect touches (a trackpad's) carry no screen position the pointer code can use.
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

// One finger on the screen this frame. A finger keeps its id while it touches; ids are small
// numbers reused once the finger is lifted. A touch that ends stays listed for the frame it ends
// in (phase Ended or Canceled). One put down and lifted within a single frame is listed for that
// frame with both flags set.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    Vector2 pressPosition;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

}  // namespace Velmora::Engine
