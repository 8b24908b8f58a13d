#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"
#include "4_game/fight/flow/auxsys/ShotGroups.h"

namespace Velmora::Fight {

// The battleship's non-damaging weapons speed up allied abilities: each unit of the system's side
// next to where such a shot lands, whose timed ability is still charging, has its abilities
// advanced by a few seconds, once per shot.
class AdvanceAbilitiesRules : public AuxiliarySystemFightRules {
public:
    static constexpr const char* FEEDBACK_KEY = "velx.fight.squadron.cooldown.fastened";

    AdvanceAbilitiesRules(PlayerStatus::AuxiliarySystem& _system, BattleshipStateForFight& _battleship);

protected:
    void OnInitForFight() override;
    void OnCleanAfterFight() override { shots.Clear(); }

private:
    void OnCellHitCb(Projectile& _projectile, HexCell& _cell);

    ShotGroups shots;
};

}  // namespace Velmora::Fight
