#pragma once

#include "1_foundation/ui/AbstractTransformOverrider.h"

namespace Velmora::UI {

// Per-platform scale and position of a plain transform.
class TransformOverrider
    : public Engine::ComponentOf<TransformOverrider, AbstractTransformOverrider<Engine::Transform>> {};

}  // namespace Velmora::UI
