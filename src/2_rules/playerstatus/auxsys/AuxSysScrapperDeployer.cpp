/*
 * Puts two multiplying modifiers on the battleship, one for dock lock time and one for wrecked
 * life, and takes them off again on Deactivate. Both factors come from the configuration through
 * Tuning, and both methods end by refreshing the docks and the docked squadrons.
 */
#include "2_rules/playerstatus/auxsys/AuxSysScrapperDeployer.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::PlayerStatus {

AuxSysScrapperDeployer::AuxSysScrapperDeployer(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::ScrapperDeployer, _battleshipState, false) {}

namespace {
// Uses default settings while no configuration is present, held in a static so that the returned
// reference stays valid.
const AuxiliarySystemConfiguration& Tuning() {
    static const AuxiliarySystemConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration == nullptr ? defaults : configuration->AuxiliarySystemsConfig();
}
}  // namespace

float AuxSysScrapperDeployer::DockLockFactor() {
    return Tuning().ScrapperDeployerLockTimeFactor();
}

float AuxSysScrapperDeployer::WreckedLifeFactor() {
    return Tuning().ScrapperDeployerWreckLifeFactor();
}

void AuxSysScrapperDeployer::Activate() {
    // Both modifiers are added together under one key, so this single check covers the pair. A
    // repeated Activate leaves here, before the refreshes as well.
    if (battleshipState.HasAttributeModifierFrom(SCRAPPER_DEPLOYER_KEY, this)) return;
    battleshipState.AddAttributeModifier(SCRAPPER_DEPLOYER_KEY, this,
                                         BattleshipAttributeType::dockLockTimeFactor,
                                         Tools::AttributeModifierType::Multiply, DockLockFactor(), -1.0f);
    battleshipState.AddAttributeModifier(SCRAPPER_DEPLOYER_KEY, this,
                                         BattleshipAttributeType::wreckedLifeFactor,
                                         Tools::AttributeModifierType::Multiply, WreckedLifeFactor(), -1.0f);
    // The refreshes come after both modifiers are in place, so that they work with the new
    // factors.
    battleshipState.RefreshSquadronDocksLockTime();
    battleshipState.RefreshDockedSquadronsWreckedLife();
}

void AuxSysScrapperDeployer::Deactivate() {
    // Key and owner are the same for both modifiers, so one call names them both. The refreshes
    // must follow it, or they would still see the old factors.
    battleshipState.RemoveAttributeModifierFrom(SCRAPPER_DEPLOYER_KEY, this);
    battleshipState.RefreshSquadronDocksLockTime();
    battleshipState.RefreshDockedSquadronsWreckedLife();
}

}  // namespace Velmora::PlayerStatus
