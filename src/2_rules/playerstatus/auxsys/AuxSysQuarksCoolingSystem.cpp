/*
 * Adds a multiplying ReloadSpeedFactor modifier to the battleship's weapons on Activate and
 * removes it on Deactivate. The key and this object together mark the modifier, which is how the
 * two methods find it again.
 */
#include "2_rules/playerstatus/auxsys/AuxSysQuarksCoolingSystem.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::PlayerStatus {

AuxSysQuarksCoolingSystem::AuxSysQuarksCoolingSystem(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::QuarksCoolingSystem, _battleshipState, false) {}

namespace {
// Falls back to default-built settings while there is no configuration. They are static because
// the function returns a reference that must outlive the call.
const AuxiliarySystemConfiguration& Tuning() {
    static const AuxiliarySystemConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration == nullptr ? defaults : configuration->AuxiliarySystemsConfig();
}
}  // namespace

void AuxSysQuarksCoolingSystem::Activate() {
    // A repeated Activate would otherwise add a second multiplier. The check includes this object,
    // so another instance still adds its own.
    if (battleshipState.HasWeaponsModifiersFrom(WEAPON_BOOST_KEY, this)) return;
    battleshipState.AddWeaponsModifier(WEAPON_BOOST_KEY, this, Fight::WeaponAttributes::ReloadSpeedFactor,
                                       Tools::AttributeModifierType::Multiply,
                                       Tuning().QuarksCoolingSystemReloadSpeedFactor(), -1.0f);
}

void AuxSysQuarksCoolingSystem::Deactivate() {
    if (battleshipState.HasWeaponsModifiersFrom(WEAPON_BOOST_KEY, this)) {
        battleshipState.RemoveWeaponsModifiersFrom(WEAPON_BOOST_KEY, this);
    }
}

}  // namespace Velmora::PlayerStatus
