#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

#include "1_foundation/definitions/BattleshipRoom.h"

#include <memory>

namespace Velmora::Fight {
class DeployableOfficer;
class Dock;
class IDock;
}  // namespace Velmora::Fight

namespace Velmora::Fight::AI::Actions {

// The tests the support-dock reactions share: which support docks have something to support, which
// officers are available or useful for a room, and whether a room has a critical effect. Every test
// reads the live battleship state; nothing is kept between the applicability test and Apply.
class AbstractSupportDockCombatAction : public AbstractCombatAction {
public:
    using AbstractCombatAction::AbstractCombatAction;

    bool RoomHasCriticalEffect(PlayerStatus::BattleshipRoom _room) const;
    bool SupportDockHasSomethingToSupport(const IDock& _dock) const;
    // Some support dock (any room) is undeploying: an officer will be free soon.
    bool AnOfficerWillBeAvailable() const;
    std::shared_ptr<DeployableOfficer> AvailableOfficer() const;
    bool IsUsefulSupportDock(const IDock& _dock) const;
    bool OfficerIsUsefulForRoom(const DeployableOfficer& _officer, PlayerStatus::BattleshipRoom _room) const;
    std::shared_ptr<DeployableOfficer> UsefulOfficerForRoom(PlayerStatus::BattleshipRoom _room) const;
    // The first useful support dock for whose room a useful officer exists.
    bool FindUsefulOfficerAndDock(std::shared_ptr<DeployableOfficer>& _officer,
                                  std::shared_ptr<Dock>& _dock) const;
    // The shared handle of a support dock of the admiral's battleship.
    std::shared_ptr<Dock> SharedSupportDock(const IDock* _dock) const;
};

}  // namespace Velmora::Fight::AI::Actions
