#pragma once

#include "1_foundation/definitions/SquadronType.h"
#include "1_foundation/engine/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Fight {

// The rock-paper-scissors of squadron kinds and a few per-kind values.
class SquadronTypeExtensions {
public:
    // The enumeration name ("cruiser"), or the number outside the enumeration.
    static std::string ToString(SquadronType _type);
    // Fighters beat cruisers and drones, drones beat frigates and cruisers, frigates beat cruisers
    // and fighters.
    static bool StrongAgainst(SquadronType _current, SquadronType _other);
    // +1 when `_current` beats `_other`, -1 when it is beaten, else 0.
    static int OddsAgainst(SquadronType _current, SquadronType _other);
    // The sprite drawn by the kind's icon template "<kind>-type-icon" (Prefabs); nothing when missing.
    static std::shared_ptr<const Engine::Sprite> IconSprite(SquadronType _type);
    // How big the explosion of a destroyed ship of that kind is; 1 with a warning for other kinds.
    static float ToDestructionSizeCoef(SquadronType _type);
};

}  // namespace Velmora::Fight
