#pragma once

#include "4_game/fight/flow/CriticalEffect.h"

namespace Velmora::Fight {

// Damaged systems in a room: the weapons reload slower, the squadrons fly and fire slower; in the
// hull room the officers and deployables suffer (read by them). One per room at most.
class CriticalEffectDamages : public CriticalEffect {
public:
    static constexpr float WEAPON_DOWN_FACTOR = 0.715f;
    static constexpr float SQUADRON_DOWN_FACTOR = 0.7f;
    static constexpr int MAX_EFFECTS = 1;
    static constexpr const char* WEAPON_CRITICAL_KEY = "weapon-critical";

    CriticalEffectDamages(BattleshipStateForFight& _battleship, PlayerStatus::BattleshipRoom _room)
        : CriticalEffect(_battleship, _room, CriticalEffectType::damages) {}
    static bool CanBeAddedTo(const BattleshipStateForFight& _battleship, PlayerStatus::BattleshipRoom _room);

    void Activate() override;
    void Deactivate() override;
};

}  // namespace Velmora::Fight
