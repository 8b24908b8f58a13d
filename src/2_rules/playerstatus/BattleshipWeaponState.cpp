/*
 * Answers questions about a weapon by looking up its definition under the stored key at each call,
 * so nothing of the definition is held here. The generic definition and the fire rate both go
 * through the same lookup, which asserts on an unknown key.
 */
#include "2_rules/playerstatus/BattleshipWeaponState.h"

#include "2_rules/playerstatus/TeamExtensions.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::PlayerStatus {

BattleshipWeaponState::BattleshipWeaponState(std::string _weaponKey,
                                             const std::shared_ptr<BattleshipState>& _battleship)
    : FleetUnitState(std::move(_weaponKey), _battleship, Engine::Guid()) {}

std::string BattleshipWeaponState::ToString() const {
    return "BattleshipWeaponState(" + id + "-" + std::string(TeamExtensions::Name(Team())) + ")";
}

const GenericDefinition* BattleshipWeaponState::GetGenericDefinition() const {
    return GetDefinition();
}

// An unknown weapon fires 0 times per second, so callers that divide by this rate must expect
// zero.
float BattleshipWeaponState::FireBySecond() const {
    const Fight::BattleshipWeaponDefinition* definition = GetDefinition();
    return definition == nullptr ? 0.0f : definition->FireBySecond();
}

const Fight::BattleshipWeaponDefinition* BattleshipWeaponState::GetDefinition() const {
    const auto* definition =
        GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(DatabaseType::BattleshipWeapons, id);
    // The assertion names the key; the null still goes back to the caller, who has to test it.
    if (definition == nullptr) Engine::PlatformLog::Assert("Unable to find def for weapon with id:" + id);
    return definition;
}

}  // namespace Velmora::PlayerStatus
