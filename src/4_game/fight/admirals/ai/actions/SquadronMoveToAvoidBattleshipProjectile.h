#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {
class HcoSquadron;
class Projectile;
}  // namespace Velmora::Fight

namespace Velmora::Fight::AI::Actions {

// Moves one of the admiral's squadrons out of the impact area of an incoming battleship shot (of
// either side): the nearest cell, within four rings, outside the area, without melee risk and
// reachable before the impact. It applies only when this step found a threat and such a path for
// that very squadron; a shot aimed off the grid threatens nobody.
class SquadronMoveToAvoidBattleshipProjectile
    : public CombatActionAsset<SquadronMoveToAvoidBattleshipProjectile> {
public:
    static constexpr int MAX_RANGE_IN_LOOKOUT_RADIUS = 5;

    using CombatActionAsset::CombatActionAsset;

    std::string_view ClassName() const override { return "SquadronMoveToAvoidBattleshipProjectile"; }
    AICombatActionType ActionType() const override {
        return AICombatActionType::SquadronMoveToAvoidBattleshipProjectile;
    }
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    bool Apply(IFleetMember* _member) override;

    const std::vector<HexCell*>& PathToSafeCell() const { return pathToSafeCell; }

protected:
    void ResetRuntime() override {
        pathToSafeCell.clear();
        pathFor.reset();
        pathStep = -1;
    }

private:
    // The first battleship shot whose impact area holds the squadron's cell; the area is left in
    // impactArea.
    Projectile* FindThreat(const HcoSquadron& _squadron);
    bool FindSafeCell(const std::shared_ptr<HcoSquadron>& _squadron, const Projectile& _projectile);

    std::vector<HexCell*> pathToSafeCell;
    std::weak_ptr<HcoSquadron> pathFor;
    long long pathStep = -1;
    std::vector<HexCell*> impactArea;
    std::vector<HexCell*> ring;
};

}  // namespace Velmora::Fight::AI::Actions
