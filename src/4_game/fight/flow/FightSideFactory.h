#pragma once

#include "2_rules/playerstatus/FightFlowFactory.h"

namespace Velmora::Fight {

// Makes the real docks and deployables for the battleship states. Register() installs the one
// process-wide instance (at start-up, and in tests that want the real fight side).
class FightSideFactory : public IFightFlowFactory {
public:
    static void Register();

    std::shared_ptr<IDock> CreateDock(std::shared_ptr<const DeployableCandidates> _candidates,
                                      DockType _dockType, PlayerStatus::Team _team) override;
    std::shared_ptr<IDeployableSquadron> CreateDeployableSquadron(
        const std::shared_ptr<PlayerStatus::SquadronState>& _state) override;
    std::shared_ptr<IDeployableWeapon> CreateDeployableWeapon(
        const std::shared_ptr<PlayerStatus::BattleshipWeaponState>& _state) override;
    std::shared_ptr<IDeployableOfficer> CreateDeployableOfficer(
        const std::shared_ptr<PlayerStatus::OfficerState>& _state) override;
};

}  // namespace Velmora::Fight
