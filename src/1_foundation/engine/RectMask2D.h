#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Engine {

// Clips everything drawn below it (its own graphic included) to its rect transform's rectangle,
// and stops pointers from hitting what lies outside it. Nested masks clip to their overlap.
class RectMask2D : public ComponentOf<RectMask2D> {};

}  // namespace Velmora::Engine
