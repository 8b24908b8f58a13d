#pragma once

#include "1_foundation/definitions/Team.h"
#include "2_rules/playerstatus/IAuxiliarySystemFightRules.h"

#include <memory>

namespace Velmora::PlayerStatus {

class AuxiliarySystem;
class BattleshipState;

// What the player-status models need of a battleship's fight-side wrapper: the wrapped state and
// its side. The fight flow implements it; auxiliary systems and mutators receive it when a fight
// is set up and when it is cleaned.
class IBattleshipStateForFight {
public:
    virtual ~IBattleshipStateForFight() = default;

    virtual PlayerStatus::BattleshipState& BattleshipState() const = 0;
    virtual PlayerStatus::Team Team() const = 0;
    // The fight-side rules of one of the battleship's auxiliary systems or its mutator, made for this
    // fight; null for a kind whose effect stays off the battlefield.
    virtual std::unique_ptr<IAuxiliarySystemFightRules> CreateFightRules(AuxiliarySystem& /*_system*/) {
        return nullptr;
    }
};

}  // namespace Velmora::PlayerStatus
