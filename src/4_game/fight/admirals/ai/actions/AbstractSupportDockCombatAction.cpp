/*
 * Works out which support docks are worth staffing and which officer could go there. The checks
 * read the battleship and its state through the action's situation on each call and store nothing,
 * so their answers hold only for the moment, and without a battleship they find nothing.
 * FindUsefulOfficerAndDock joins them: it filters the support docks, looks for an officer for the
 * room each one supports, and turns the dock found into a shared pointer.
 */
#include "4_game/fight/admirals/ai/actions/AbstractSupportDockCombatAction.h"

#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/IFleetBattleship.h"

#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/DockTypeExtension.h"

namespace Velmora::Fight::AI::Actions {

using PlayerStatus::BattleshipRoom;

bool AbstractSupportDockCombatAction::RoomHasCriticalEffect(BattleshipRoom _room) const {
    const IFleetBattleship* ship = AIBattleshipForFight();
    if (ship == nullptr) return false;
    for (const CriticalEffectType type :
         {CriticalEffectType::damages, CriticalEffectType::breach, CriticalEffectType::fire}) {
        if (ship->HasCriticalEffect(type, _room)) return true;
    }
    return false;
}

bool AbstractSupportDockCombatAction::SupportDockHasSomethingToSupport(const IDock& _dock) const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr) return false;
    // A state without life data is let through; only a battleship known to be dead ends the check.
    if (state->BattleshipLife() != nullptr && !state->BattleshipLife()->IsAlive()) return false;
    switch (_dock.GetDockType()) {
        case DockType::supportHull:
            // The hull needs no further condition once the checks above have passed.
            return true;
        case DockType::supportWeapon:
            for (const auto& dock : state->WeaponDocks()) {
                // A weapon that is still deploying counts as well, so an officer can be sent
                // before it is ready.
                if (dock &&
                    (dock->GetState() == DockState::deployed || dock->GetState() == DockState::deploying))
                    return true;
            }
            return false;
        case DockType::supportSquadron:
            // Squadrons that could still be deployed count as much as those already in the
            // battlefield.
            return state->GetSquadronsThatCanDeployCount() > 0 ||
                   !Controller().GetFleet().SquadronsInBattlefield().empty();
        default:
            // Dock types without a case above are logged and treated as having nothing to support,
            // so a new support type needs its own case.
            Engine::PlatformLog::Assert("Unimplemented AI SupportDockHasSomethingToSupport for dockType " +
                                        std::string(Fight::ToString(_dock.GetDockType())));
            return false;
    }
}

// Takes an undeploying support dock as the sign that an officer is about to come free.
bool AbstractSupportDockCombatAction::AnOfficerWillBeAvailable() const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    return state != nullptr &&
           state->GetFirstSupportDock(
               [](const IDock& _dock) { return _dock.GetState() == DockState::undeploying; },
               BattleshipRoom::None) != nullptr;
}

// Returns the first officer that can deploy, whatever room its ability boosts;
// UsefulOfficerForRoom is the stricter search.
std::shared_ptr<DeployableOfficer> AbstractSupportDockCombatAction::AvailableOfficer() const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr || state->DeployableOfficers() == nullptr) return nullptr;
    for (const auto& candidate : *state->DeployableOfficers()) {
        auto officer = std::dynamic_pointer_cast<DeployableOfficer>(candidate);
        if (officer && officer->CanDeploy()) return officer;
    }
    return nullptr;
}

bool AbstractSupportDockCombatAction::IsUsefulSupportDock(const IDock& _dock) const {
    const auto* dock = dynamic_cast<const Dock*>(&_dock);
    return dock != nullptr && dock->CanDeploy() && SupportDockHasSomethingToSupport(_dock);
}

bool AbstractSupportDockCombatAction::OfficerIsUsefulForRoom(const DeployableOfficer& _officer,
                                                             BattleshipRoom _room) const {
    const BattleshipRoom boosted =
        InfoPanels::OfficerAbilityExtension::GetBoostedRoom(_officer.EffectiveOfficerAbilityType());
    // Damage, a breach or a fire in the room makes any officer useful there, even one whose
    // ability boosts another room.
    return boosted == _room || boosted == BattleshipRoom::All || RoomHasCriticalEffect(_room);
}

std::shared_ptr<DeployableOfficer> AbstractSupportDockCombatAction::UsefulOfficerForRoom(
    BattleshipRoom _room) const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr || state->DeployableOfficers() == nullptr) return nullptr;
    for (const auto& candidate : *state->DeployableOfficers()) {
        auto officer = std::dynamic_pointer_cast<DeployableOfficer>(candidate);
        // An officer already linked to a dock is passed over, so that two docks are not given the
        // same one.
        if (officer && OfficerIsUsefulForRoom(*officer, _room) && officer->CanDeploy() &&
            officer->LinkedDock() == nullptr) {
            return officer;
        }
    }
    return nullptr;
}

bool AbstractSupportDockCombatAction::FindUsefulOfficerAndDock(std::shared_ptr<DeployableOfficer>& _officer,
                                                               std::shared_ptr<Dock>& _dock) const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr) return false;
    std::shared_ptr<DeployableOfficer> officer;
    const IDock* found = state->GetFirstSupportDock(
        [&](const IDock& _candidate) {
            if (!IsUsefulSupportDock(_candidate)) return false;
            // The officer is overwritten for each useful dock tried. The search ends at the first
            // dock for which one is found, so the officer left here belongs to that dock.
            officer = UsefulOfficerForRoom(DockTypeExtension::GetSupportedRoom(_candidate.GetDockType()));
            return officer != nullptr;
        },
        BattleshipRoom::None);
    // Neither output has been touched up to this point. Afterwards the officer is set before the
    // dock is known to be valid, so callers should use the pair only when the result is true.
    if (found == nullptr) return false;
    _officer = std::move(officer);
    _dock = SharedSupportDock(found);
    return _dock != nullptr;
}

// The search above yields a plain pointer, so the docks of the three rooms are compared by address
// to find the owning shared pointer. The result is null if the dock is in none of them or is not a
// Dock.
std::shared_ptr<Dock> AbstractSupportDockCombatAction::SharedSupportDock(const IDock* _dock) const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr || _dock == nullptr) return nullptr;
    for (const BattleshipRoom room :
         {BattleshipRoom::Hull, BattleshipRoom::Squadrons, BattleshipRoom::Weapons}) {
        if (const auto* docks = state->GetSupportDocksOfRoom(room)) {
            for (const auto& dock : *docks) {
                if (dock.get() == _dock) return std::dynamic_pointer_cast<Dock>(dock);
            }
        }
    }
    return nullptr;
}

}  // namespace Velmora::Fight::AI::Actions
