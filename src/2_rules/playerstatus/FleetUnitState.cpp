/*
 * Keeps a unit's identity and combat flag, and announces changes through events that pass the unit
 * itself. Side and tier icon are not stored but looked up on each call, through the weak
 * battleship link and the overridable definition getter.
 */
#include "2_rules/playerstatus/FleetUnitState.h"

#include "2_rules/playerstatus/BattleshipState.h"

#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::PlayerStatus {

FleetUnitState::FleetUnitState(std::string _key, const std::shared_ptr<BattleshipState>& _battleship,
                               Engine::Guid _guid)
    : id(std::move(_key)), battleship(_battleship), guid(_guid.IsEmpty() ? Engine::Guid::NewGuid() : _guid) {
    if (id.empty()) Engine::PlatformLog::Assert("A Fleet unit state should have a valid key");
}

PlayerStatus::Team FleetUnitState::Team() const {
    // An expired link gives the same result as one never set.
    const auto owner = battleship.lock();
    return owner == nullptr ? PlayerStatus::Team::none : owner->Team();
}

const GenericDefinition* FleetUnitState::GetGenericDefinition() const {
    Engine::PlatformLog::Assert("Trying to get definition of " + ToString());
    return nullptr;
}

const PrefabDefinition* FleetUnitState::GetTierIconPrefab() const {
    // Virtual call, so the unit kind's override supplies the definition.
    const GenericDefinition* definition = GetGenericDefinition();
    return definition == nullptr ? nullptr : definition->GetTierIconPrefab();
}

void FleetUnitState::NotifyDefinitionChanged(const GenericDefinition* _previousDefinition) {
    OnDefinitionChanged.Raise(*this, _previousDefinition);
}

void FleetUnitState::SetOutOfCombat() {
    // Set before the event, so listeners already read the new state; a repeated call raises the
    // event again.
    isOutOfCombat = true;
    OnOutOfCombat.Raise(*this);
}

void FleetUnitState::Restore() {
    isOutOfCombat = false;
    OnBackToCombat.Raise(*this);
}

std::string FleetUnitState::ToString() const {
    return id;
}

}  // namespace Velmora::PlayerStatus
