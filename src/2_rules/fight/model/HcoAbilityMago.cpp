/*
 * Moves the unit by teleport once its timer and path allow it. Melee or a guerilla hold resets the
 * timer, and a quick undeployer on the team's battleship can change its speed for a damaged unit
 * that is undeploying. Update adds a second way to act, for moves that neither a user nor a chase
 * started.
 */
#include "2_rules/fight/model/HcoAbilityMago.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/IBattlefieldGround.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/tools/WwiseEventLinks.h"

namespace Velmora::Fight {

float HcoAbilityMago::TimerDuration() const {
    return Settings().MagoDelay();
}

float HcoAbilityMago::TimerSpeedFactor() const {
    const IBattlefieldGround* ground = Ground();
    if (ground == nullptr ||
        !ground->BattleshipHasAuxiliarySystem(Team(), PlayerStatus::AuxiliarySystemType::QuickUndeployer)) {
        return 1.0f;
    }
    const AuxiliarySystemConfiguration& systems = FightTuning::AuxiliarySystems();
    // The quick undeployer applies to a badly hurt unit flying home.
    const bool applies = hco.Life() < systems.QuickUndeployLifeThreshold() * hco.LifeMax() &&
                         hco.State() != HcoState::beingRemoved && hco.IsUnDeploying();
    // The comparison is strict: with a threshold of 0.5 and a maximum life of 100, a life of 49
    // gets the factor and 50 does not.
    return applies ? systems.QuickUndeploySpeedFactor() : 1.0f;
}

bool HcoAbilityMago::ShouldResetTimer() const {
    // Free movement cancels the effect of a guerilla hold but not that of melee.
    return (hco.HasGuerillaEngaged() && !hco.IsFreeMove()) || hco.State() == HcoState::skirmish;
}

bool HcoAbilityMago::CanAct() const {
    return BaseCanAct() && hco.HasAPathToFollow();
}

void HcoAbilityMago::Act() {
    if (HexCell* destination = hco.DestinationCell()) hco.TeleportTo(*destination, true);
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(
        Tools::Audio::WwiseEventLinkNames::Wea_SpaceBender_Impact);
}

void HcoAbilityMago::Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) {
    HcoAbility::Update(_deltaTime, _isImmediateAbsoluteDeltaTime);
    // CanAct is asked after the base update, so it sees the path as that update left it.
    if (CanAct() && !hco.HasUserDefinedDestination() && !hco.IsChasing()) Act();
}

}  // namespace Velmora::Fight
