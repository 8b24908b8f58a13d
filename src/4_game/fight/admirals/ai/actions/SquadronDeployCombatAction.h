#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

#include <memory>

namespace Velmora::Fight {
class DeployableSquadron;
class Dock;
}  // namespace Velmora::Fight

namespace Velmora::Fight::AI::Actions {

// The authored limits of a squadron launch: at most so many squadrons out (-1: no limit) and a
// minimum time since the admiral's last squadron deployment (-1: none).
struct SquadronDeploySettings {
    int maxSquadronOnBattlefield = -1;
    float minTimeBetweenDeploy = -1.0f;
};

// Launches the first squadron that can deploy from the last free squadron dock and sends it to a
// random free cell without ranged risk near its battleship.
class SquadronDeployCombatAction : public CombatActionAsset<SquadronDeployCombatAction> {
public:
    SquadronDeployCombatAction(CombatActionSettings _settings = {}, SquadronDeploySettings _deploy = {})
        : CombatActionAsset(_settings), deploy(_deploy) {}
    std::string_view ClassName() const override { return "SquadronDeployCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::SquadronDeploy; }
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    bool Apply(IFleetMember* _member) override;

    std::shared_ptr<DeployableSquadron> SquadronToDeploy() const;
    std::shared_ptr<Dock> DockToDeployFrom() const;
    bool HasDeployedRecently() const;

private:
    SquadronDeploySettings deploy;
};

}  // namespace Velmora::Fight::AI::Actions
