#pragma once

#include "2_rules/playerstatus/AbstractDeployable.h"
#include "2_rules/playerstatus/DockType.h"

#include "1_foundation/definitions/Team.h"

#include <memory>

namespace Velmora::PlayerStatus {
class BattleshipWeaponState;
class OfficerState;
class SquadronState;
}  // namespace Velmora::PlayerStatus

namespace Velmora::Fight {

class IDeployableOfficer;
class IDeployableSquadron;
class IDeployableWeapon;
class IDock;

// Makes the fight-side objects a battleship state owns: its docks and the deployable of each unit.
class IFightFlowFactory {
public:
    virtual ~IFightFlowFactory() = default;

    virtual std::shared_ptr<IDock> CreateDock(std::shared_ptr<const DeployableCandidates> _candidates,
                                              DockType _dockType, PlayerStatus::Team _team) = 0;
    virtual std::shared_ptr<IDeployableSquadron> CreateDeployableSquadron(
        const std::shared_ptr<PlayerStatus::SquadronState>& _state) = 0;
    virtual std::shared_ptr<IDeployableWeapon> CreateDeployableWeapon(
        const std::shared_ptr<PlayerStatus::BattleshipWeaponState>& _state) = 0;
    virtual std::shared_ptr<IDeployableOfficer> CreateDeployableOfficer(
        const std::shared_ptr<PlayerStatus::OfficerState>& _state) = 0;
};

// The fight flow's factory, registered once at start-up; it must outlive its registration.
class FightFlowFactory {
public:
    static IFightFlowFactory* Get() { return Slot(); }
    static void Set(IFightFlowFactory* _factory) { Slot() = _factory; }
    static void Reset() { Slot() = nullptr; }

private:
    static IFightFlowFactory*& Slot() {
        static IFightFlowFactory* factory = nullptr;
        return factory;
    }
};

}  // namespace Velmora::Fight
