/*
 * Drops a tier-scaled bomb on the first adjacent enemy battleship part, with the ability itself as
 * the damage source.
 */
#include "2_rules/fight/model/HcoAbilityBombardier.h"

#include "2_rules/fight/model/HcoAbilityNameExtensions.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/IBattlefieldGround.h"

#include "1_foundation/definitions/FightEffectIds.h"
#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityBombardier::TimerDuration() const {
    return HcoAbilityNameExtensions::Delay(HcoAbilityName::Bombardier, hco.Tier());
}

// Replaces the base rule rather than adding to it, so neither capturing nor a halted fight holds
// the bomb back.
bool HcoAbilityBombardier::CanAct() const {
    return FirstAdjacentEnemyBattleshipPart() != nullptr;
}

void HcoAbilityBombardier::Act() {
    if (hco.MainCell() == nullptr || Ground() == nullptr) return;
    HexCellObject* part = FirstAdjacentEnemyBattleshipPart();
    if (part == nullptr) return;
    // Stored before the damage is dealt, so that code run by the hit can already read it through
    // TargetedBsPart.
    targetedBsPart = part;
    part->TryReceiveDirectDamages(Settings().GetBombardierDamagesForTier(hco.Tier()), this);
    Ground()->RequireEffect(FightEffectIds::BOMBARDIER_NUKE, part->Position());
}

}  // namespace Velmora::Fight
