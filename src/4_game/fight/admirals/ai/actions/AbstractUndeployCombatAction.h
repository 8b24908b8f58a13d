#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {
class IDock;
}

namespace Velmora::Fight::AI::Actions {

// Undeploys the first deployed dock among a set of the admiral's battleship docks.
class AbstractUndeployCombatAction : public AbstractCombatAction {
public:
    using AbstractCombatAction::AbstractCombatAction;
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    bool Apply(IFleetMember* _member) override;

protected:
    // The docks of that kind, in order; empty without a battleship.
    const std::vector<std::shared_ptr<IDock>>& Docks() const;
    virtual const std::vector<std::shared_ptr<IDock>>& DocksOf(
        const PlayerStatus::BattleshipState& _state) const = 0;
    // The answer when no dock of the set is deployed.
    virtual ApplicabilityResult NothingDeployed() const = 0;
};

}  // namespace Velmora::Fight::AI::Actions
