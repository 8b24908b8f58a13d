#pragma once

#include "1_foundation/engine/TextAnchor.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::Tools {

// Helpers on text anchors.
class TextAnchorExtensions {
public:
    // The anchor's point in a unit square with y up: left 0, centre 0.5, right 1; upper 1,
    // middle 0.5, lower 0. A value outside the nine anchors gives (1, 1).
    static Engine::Vector2 ToViewportPos(Engine::TextAnchor _anchor);
};

}  // namespace Velmora::Tools
