#pragma once

#include "1_foundation/definitions/BattleshipRoom.h"

namespace Velmora::Fight {

// What a boss super power asks of the battleships in the fight beyond the battlefield: losing the
// power itself, and a lasting damages fault put on the player's battleship in one room. The
// battleship in a fight implements it.
class IBossBattleship {
public:
    virtual ~IBossBattleship() = default;
    // The boss's power goes away (the battleship stops stepping it and says so once).
    virtual void RemoveBossSuperPower() = 0;
    // A damages critical effect on the player's battleship in that room, whatever is there already.
    virtual void AddPlayerDamagesCritical(PlayerStatus::BattleshipRoom _room) = 0;
};

}  // namespace Velmora::Fight
