#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"
#include "4_game/fight/flow/auxsys/ShotGroups.h"

namespace Velmora::Fight {

// The battleship's single-cell weapons heal allies: every unit of the mutator's side (wrecks
// aside) next to where such a shot does something regenerates for a while, once per shot.
class EmpireVidizaRules : public AuxiliarySystemFightRules {
public:
    EmpireVidizaRules(PlayerStatus::AuxiliarySystem& _system, BattleshipStateForFight& _battleship);

protected:
    void OnInitForFight() override;
    void OnCleanAfterFight() override { shots.Clear(); }

private:
    void OnCellHitCb(Projectile& _projectile, HexCell& _cell, bool _damagedSomething);

    ShotGroups shots;
};

}  // namespace Velmora::Fight
