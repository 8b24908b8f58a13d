#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Faction mutator of the church: squadrons and weapons punish targets that are down.
class MutatorChurch : public AuxiliarySystem {
public:
    explicit MutatorChurch(PlayerStatus::BattleshipState& _battleshipState);

    // A church weapon's damage on a target that is down, and on any other: the damage times the
    // bonus or the malus factor, rounded to a whole number (halves to the even one).
    static float GetMaxDamage(float _damage);
    static float GetMinDamage(float _damage);
    // How loaded a church battleship's non-damaging weapons start a fight.
    static float WeaponPreloadPercent();

    // Its rules on the battlefield run from the fight's set-up to its cleaning.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
    void CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
    // Steps its rules on the battlefield while a fight runs.
    void Update(float _deltaTime) override;
};

}  // namespace Velmora::PlayerStatus
