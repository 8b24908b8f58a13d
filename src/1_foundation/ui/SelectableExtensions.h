#pragma once

#include "1_foundation/engine/Selectable.h"
#include "1_foundation/tools/CardinalDirection.h"

namespace Velmora::Tools {

// Gamepad navigation set-up between two controls.
class SelectableExtensions {
public:
    // Switches `_self` to explicit navigation with its `_dir` link on `_destination`; with
    // `_mirror` and a destination, also links the destination back the opposite way (the
    // destination is switched to explicit navigation too).
    static void ESetNavigation(Engine::Selectable& _self, CardinalDirection _dir,
                               Engine::Selectable* _destination, bool _mirror = true);
};

}  // namespace Velmora::Tools
