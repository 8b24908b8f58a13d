#pragma once

#include "1_foundation/definitions/Team.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {
class HcoSquadron;
class IFleetBattleship;
class IFleetMember;
}  // namespace Velmora::Fight

namespace Velmora::Fight::AI::Situations {
class AbstractCombatSituation;
class CombatSituationResult;
}  // namespace Velmora::Fight::AI::Situations

namespace Velmora::Fight::AI {

// One side of the fight as the enemy admiral sees it: the side's battleship, its squadrons on the
// battlefield that the admiral takes into account (all of its own; of the player's only those
// seen for more than MIN_TIME_BEFORE_NOTICING), and how many of its squadrons are still aboard.
class Fleet {
public:
    static constexpr float MIN_TIME_BEFORE_NOTICING = 3.0f;

    Fleet(PlayerStatus::Team _team, bool _mine);

    void UpdateFleet(bool _mine);
    // Appends a result for every member (battleship first, then squadrons in order) for which the
    // situation occurs.
    void EvaluateSituation(Situations::AbstractCombatSituation& _situation,
                           std::vector<Situations::CombatSituationResult>& _results) const;
    // Drops what the fleet holds of the fight.
    void Clear();

    PlayerStatus::Team Team() const { return team; }
    // The side's battleship in the current fight, or null.
    IFleetBattleship* Battleship() const;
    // The battleship as a fleet member, or null.
    IFleetMember* BattleshipMember() const;
    const std::vector<std::shared_ptr<HcoSquadron>>& SquadronsInBattlefield() const {
        return squadronsInBattlefield;
    }
    int DockedSquadronsCount() const { return dockedSquadronsCount; }

private:
    PlayerStatus::Team team;
    std::weak_ptr<IFleetBattleship> battleship;
    std::vector<std::shared_ptr<HcoSquadron>> squadronsInBattlefield;
    int dockedSquadronsCount = 0;
};

}  // namespace Velmora::Fight::AI
