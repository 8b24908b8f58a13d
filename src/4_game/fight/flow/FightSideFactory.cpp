/*
 * Puts the fight flow's own docks, deployables and officer actions behind the factory interface
 * that battleship states build through. Register() hands over the factory and gives
 * DeployableOfficer a maker for each support dock type, so the dock an officer sits in decides
 * which room action it gets. Register() must run before a fight side is built through that
 * interface.
 */
#include "4_game/fight/flow/FightSideFactory.h"

#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/OfficerActionOnHullRoom.h"
#include "4_game/fight/flow/OfficerActionOnSquadronRoom.h"
#include "4_game/fight/flow/OfficerActionOnWeaponRoom.h"

namespace Velmora::Fight {

void FightSideFactory::Register() {
    // A static local, because only its address is handed over: the object has to outlive every
    // later Create call. Calling Register() again passes the same address.
    static FightSideFactory factory;
    FightFlowFactory::Set(&factory);
    // The action keeps the reference it is given, so it must not outlive its officer.
    DeployableOfficer::SetActionMaker(DockType::supportHull, [](DeployableOfficer& _officer) {
        return std::make_unique<OfficerActionOnHullRoom>(_officer);
    });
    DeployableOfficer::SetActionMaker(DockType::supportSquadron, [](DeployableOfficer& _officer) {
        return std::make_unique<OfficerActionOnSquadronRoom>(_officer);
    });
    DeployableOfficer::SetActionMaker(DockType::supportWeapon, [](DeployableOfficer& _officer) {
        return std::make_unique<OfficerActionOnWeaponRoom>(_officer);
    });
}

std::shared_ptr<IDock> FightSideFactory::CreateDock(std::shared_ptr<const DeployableCandidates> _candidates,
                                                    DockType _dockType, PlayerStatus::Team _team) {
    return std::make_shared<Dock>(std::move(_candidates), _dockType, _team);
}

std::shared_ptr<IDeployableSquadron> FightSideFactory::CreateDeployableSquadron(
    const std::shared_ptr<PlayerStatus::SquadronState>& _state) {
    // A null state gives a null deployable, here and in the two methods below, so callers must
    // check the result.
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
