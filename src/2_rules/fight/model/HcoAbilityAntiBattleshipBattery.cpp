/*
 * Charges a shot at battleship parts for a battery that the player or the enemy holds. Aim is
 * taken during the final second of the timer, or in Act if no live target is left by then, and is
 * dropped after the shot so that the next one aims afresh. The target is held weakly, so aiming
 * does not keep a part alive.
 */
#include "2_rules/fight/model/HcoAbilityAntiBattleshipBattery.h"

#include "2_rules/fight/model/HcoAbilitySuperLongRange.h"
#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityAntiBattleshipBattery::TimerDuration() const {
    return Settings().AntiBattleshipBatteryDelay();
}

bool HcoAbilityAntiBattleshipBattery::HasAssignedTeam() const {
    return hco.Team() == PlayerStatus::Team::player || hco.Team() == PlayerStatus::Team::enemy;
}

// The same two conditions as in CanAct, negated: losing the side or the turret's readiness costs
// the charge gathered so far.
bool HcoAbilityAntiBattleshipBattery::ShouldResetTimer() const {
    return !HasAssignedTeam() || !hco.IsReadyToFire();
}

bool HcoAbilityAntiBattleshipBattery::CanAct() const {
    return HasAssignedTeam() && BaseCanAct() && hco.IsReadyToFire();
}

// When no part can be picked, both the stored target and the unit's long-ranged target become
// null.
void HcoAbilityAntiBattleshipBattery::SelectTarget() {
    const std::shared_ptr<HexCellObject> picked = HcoAbilitySuperLongRange::PickOpposingPart(hco);
    target = picked;
    hco.SetLongRangedTarget(picked.get());
}

// Runs on every update of the last second, so the expiry check keeps the first choice and picks
// again only if that part has been destroyed.
void HcoAbilityAntiBattleshipBattery::OnTimerAlmostFinished() {
    if (target.expired()) SelectTarget();
}

void HcoAbilityAntiBattleshipBattery::Act() {
    if (target.expired()) SelectTarget();
    HcoAbilitySuperLongRange::Fire(hco, target.lock(), Settings().AntiBattleshipBatteryProjectileData());
    target.reset();
}

}  // namespace Velmora::Fight
