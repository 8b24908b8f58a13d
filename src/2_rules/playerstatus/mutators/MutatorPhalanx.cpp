/*
 * Works over two separate spans. Activate and Deactivate add and remove a multiplying modifier on
 * dock lock time, while InitForFight, Update and CleanAfterFight start, step and stop the fight
 * rules.
 */
#include "2_rules/playerstatus/mutators/MutatorPhalanx.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::PlayerStatus {

MutatorPhalanx::MutatorPhalanx(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorPhalanx, _battleshipState, true) {}

float MutatorPhalanx::DockLockFactor() {
    const Configuration* configuration = GameConfig::Configuration();
    // With no configuration, the factor is read from a temporary default-built one, which lasts
    // long enough because the result is returned by value.
    return configuration == nullptr ? AuxiliarySystemConfiguration().MutatorPhalanxLockTimeFactor()
                                    : configuration->AuxiliarySystemsConfig().MutatorPhalanxLockTimeFactor();
}

void MutatorPhalanx::Activate() {
    // Guards against a second multiplier from this object. Just the adding is skipped on a
    // repeated Activate; the refresh below still runs.
    if (!battleshipState.HasAttributeModifierFrom(PHALANX_DOCKLOCK_KEY, this)) {
        battleshipState.AddAttributeModifier(PHALANX_DOCKLOCK_KEY, this,
                                             BattleshipAttributeType::dockLockTimeFactor,
                                             Tools::AttributeModifierType::Multiply, DockLockFactor(), -1.0f);
    }
    battleshipState.RefreshSquadronDocksLockTime();
}

void MutatorPhalanx::Deactivate() {
    // The modifier goes first, so that the refresh no longer counts its factor in the lock times.
    battleshipState.RemoveAttributeModifierFrom(PHALANX_DOCKLOCK_KEY, this);
    battleshipState.RefreshSquadronDocksLockTime();
}

void MutatorPhalanx::InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void MutatorPhalanx::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

void MutatorPhalanx::Update(float _deltaTime) {
    // The base Update is hidden by this override and must be called explicitly; the fight rules
    // are stepped after it with the same time.
    AuxiliarySystem::Update(_deltaTime);
    UpdateFightRules(_deltaTime);
}

}  // namespace Velmora::PlayerStatus
