/*
 * Supplies the fight's concrete docks and deployables through the shared factory interface.
 * Register installs the factory; the create methods then wrap the saved states they are handed in
 * fight objects with shared ownership.
 */
#include "fight/flow/FightSideFactory.h"

#include "fight/flow/DeployableOfficer.h"
#include "fight/flow/DeployableSquadron.h"
#include "fight/flow/DeployableWeapon.h"
#include "fight/flow/Dock.h"

namespace Velmora::Fight {

void FightSideFactory::Register() {
    // The static instance outlives the call, so the registered pointer stays valid, and
    // registering again sets the same object.
    static FightSideFactory factory;
    FightFlowFactory::Set(&factory);
}

std::shared_ptr<IDock> FightSideFactory::CreateDock(std::shared_ptr<const DeployableCandidates> _candidates,
                                                    DockType _dockType, PlayerStatus::Team _team) {
    return std::make_shared<Dock>(std::move(_candidates), _dockType, _team);
}

std::shared_ptr<IDeployableSquadron> FightSideFactory::CreateDeployableSquadron(
    const std::shared_ptr<PlayerStatus::SquadronState>& _state) {
    // No state gives no deployable, so callers must expect null.
    if (!_state) return nullptr;
    return std::make_shared<DeployableSquadron>(_state);
}

std::shared_ptr<IDeployableWeapon> FightSideFactory::CreateDeployableWeapon(
    const std::shared_ptr<PlayerStatus::BattleshipWeaponState>& _state) {
    if (!_state) return nullptr;
    return std::make_shared<DeployableWeapon>(_state);
}

std::shared_ptr<IDeployableOfficer> FightSideFactory::CreateDeployableOfficer(
    const std::shared_ptr<PlayerStatus::OfficerState>& _state) {
    if (!_state) return nullptr;
    return std::make_shared<DeployableOfficer>(_state);
}

}  // namespace Velmora::Fight
