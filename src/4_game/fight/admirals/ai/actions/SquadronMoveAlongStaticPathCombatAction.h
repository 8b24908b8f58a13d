#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

#include "1_foundation/definitions/Coords.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {
class HcoSquadron;
}

namespace Velmora::Fight::AI::Actions {

// Sends the first free squadron of the admiral (not chasing, no target, not bound for a fight)
// along a fixed chain of waypoints. Waypoints off the grid are skipped; without any on the grid
// no squadron is suitable.
class SquadronMoveAlongStaticPathCombatAction
    : public CombatActionAsset<SquadronMoveAlongStaticPathCombatAction> {
public:
    explicit SquadronMoveAlongStaticPathCombatAction(CombatActionSettings _settings = {},
                                                     std::vector<Coords> _waypoints = {})
        : CombatActionAsset(_settings), waypoints(std::move(_waypoints)) {}

    std::string_view ClassName() const override { return "SquadronMoveAlongStaticPathCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::SquadronMoveAlongStaticPath; }
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    bool Apply(IFleetMember* _member) override;
    void InitAfterClone() override;

    static bool IsEligible(HcoSquadron& _squadron);
    const std::vector<Coords>& Waypoints() const { return waypoints; }
    // The waypoints' cells on the fight's grid, null for those off it.
    const std::vector<HexCell*>& WaypointCells() const { return waypointCells; }

protected:
    void ResetRuntime() override { waypointCells.clear(); }

private:
    bool HasValidWaypoint() const;

    std::vector<Coords> waypoints;
    std::vector<HexCell*> waypointCells;
};

}  // namespace Velmora::Fight::AI::Actions
