#pragma once

#include "1_foundation/engine/Selectable.h"
#include "1_foundation/tools/CardinalDirection.h"

namespace Velmora::UI {

// Reads and writes one link of a navigation record by direction of gamepad navigation.
class UINavExtensions {
public:
    // The link in `dir` (up, right, down or left). Any other direction asserts and gives nothing.
    static Engine::Selectable* EGet(const Engine::Navigation& navigation, Tools::CardinalDirection dir);
    // Sets the link in `dir` to `destination`. Any other direction asserts and changes nothing.
    static void ESet(Engine::Navigation& navigation, Tools::CardinalDirection dir,
                     Engine::Selectable* destination);
};

}  // namespace Velmora::UI
