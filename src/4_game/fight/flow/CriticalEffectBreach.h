#pragma once

#include "4_game/fight/flow/CriticalEffect.h"

namespace Velmora::Fight {

// Breached docks: the weapon or squadron docks of the room stop working until it is repaired.
// Never picked by chance, only added on purpose.
class CriticalEffectBreach : public CriticalEffect {
public:
    CriticalEffectBreach(BattleshipStateForFight& _battleship, PlayerStatus::BattleshipRoom _room)
        : CriticalEffect(_battleship, _room, CriticalEffectType::breach) {}
    static bool CanBeAddedTo(const BattleshipStateForFight&, PlayerStatus::BattleshipRoom) { return false; }

    void Activate() override;
    void Deactivate() override;
};

}  // namespace Velmora::Fight
