#pragma once

#include "definitions/Team.h"

namespace Velmora::PlayerStatus {

class BattleshipState;

// What the player-status models need of a battleship's fight-side wrapper: the wrapped state and
// its side. The fight flow implements it; auxiliary systems and mutators receive it when a fight
// is set up and when it is cleaned.
class IBattleshipStateForFight {
public:
    virtual ~IBattleshipStateForFight() = default;

    virtual PlayerStatus::BattleshipState& BattleshipState() const = 0;
    virtual PlayerStatus::Team Team() const = 0;
};

}  // namespace Velmora::PlayerStatus
