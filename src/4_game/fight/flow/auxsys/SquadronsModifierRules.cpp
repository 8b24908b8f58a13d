/*
 * Hands a fixed list of modifiers to the battleship when the fight starts and takes them back when
 * it is cleaned.
 */
#include "4_game/fight/flow/auxsys/SquadronsModifierRules.h"

#include "4_game/fight/flow/BattleshipStateForFight.h"

namespace Velmora::Fight {

SquadronsModifierRules::SquadronsModifierRules(PlayerStatus::AuxiliarySystem& _system,
                                               BattleshipStateForFight& _battleship,
                                               std::vector<Modifier> _modifiers)
    : AuxiliarySystemFightRules(_system, _battleship), modifiers(std::move(_modifiers)) {}

void SquadronsModifierRules::OnInitForFight() {
    const auto battleship = Battleship();
    if (battleship == nullptr) return;
    for (const Modifier& modifier : modifiers) {
        // The key and source given here are what the cleaning uses to find the modifier again, so
        // both must stay the same throughout the fight.
        battleship->AddSquadronsModifier(modifier.key, Source(), modifier.attribute, modifier.type,
                                         modifier.value);
    }
}

void SquadronsModifierRules::OnCleanAfterFight() {
    const auto battleship = Battleship();
    if (battleship == nullptr) return;
    for (const Modifier& modifier : modifiers)
        battleship->RemoveSquadronsModifiersFrom(modifier.key, Source());
}

}  // namespace Velmora::Fight
