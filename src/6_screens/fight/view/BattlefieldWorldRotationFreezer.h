#pragma once

#include "1_foundation/tools/AbstractWorldRotationFreezer.h"

namespace Velmora::Fight {

// Keeps an object turned like the battlefield (the fight view hub's world rotation), whatever
// its parents do, so that effects and marks lie flat on the grid.
class BattlefieldWorldRotationFreezer
    : public Engine::ComponentOf<BattlefieldWorldRotationFreezer, Tools::AbstractWorldRotationFreezer> {
public:
    // The hub's world rotation; the identity while there is no hub.
    Engine::Quaternion WorldRotation() const override;
};

}  // namespace Velmora::Fight
