/*
 * Gives each hooked unit a pair of modifiers, one scaling the damage it takes and one adding to
 * its battleship damage ratio, and takes them off again when the unit is unhooked.
 */
#include "4_game/fight/flow/auxsys/DamagesBlanketRules.h"

#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"

namespace Velmora::Fight {

void DamagesBlanketRules::OnCleanAfterFight() {
    StopListeningToSide();
    UnhookAll();
}

void DamagesBlanketRules::OnHook(HexCellObject& _unit, Subscriptions&) {
    // A second hook of the same unit by this system changes nothing; without this test a damage
    // factor of 0.8 would be applied twice and become 0.64.
    if (_unit.HasModifiersFrom(BATTLESHIP_DAMAGE_BLANKET_KEY, Source())) return;
    const AuxiliarySystemConfiguration& tuning = Tuning();
    _unit.AddModifier(BATTLESHIP_DAMAGE_BLANKET_KEY, Source(), HcoAttribute::DamageTakenFactor,
                      Tools::AttributeModifierType::Multiply,
                      tuning.BattleshipDamagesBlanketDamagesTakenFactor(), -1.0f,
                      BATTLESHIP_DAMAGE_BLANKET_BONUS_SUBKEY);
    _unit.AddModifier(BATTLESHIP_DAMAGE_BLANKET_KEY, Source(), HcoAttribute::DamageToBattleshipRatio,
                      Tools::AttributeModifierType::Add,
                      tuning.BattleshipDamagesBlanketBattleshipDamagesRatio(), -1.0f,
                      BATTLESHIP_DAMAGE_BLANKET_DAMAGES_SUBKEY);
}

void DamagesBlanketRules::OnUnhook(HexCellObject& _unit) {
    _unit.RemoveModifierFrom(BATTLESHIP_DAMAGE_BLANKET_KEY);
}

}  // namespace Velmora::Fight
