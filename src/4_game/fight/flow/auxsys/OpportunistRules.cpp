/*
 * Both critical events of the opposing battleship lead to the same Refresh. It compares two facts,
 * whether the opponent has any critical effect and whether the squadrons already carry the
 * modifier, and acts only when they disagree, so no count of criticals has to be kept.
 */
#include "4_game/fight/flow/auxsys/OpportunistRules.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"

namespace Velmora::Fight {

void OpportunistRules::OnInitForFight() {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) return;
    auto* opponent = dynamic_cast<BattleshipStateForFight*>(battlefield->GetEnemyBattleship(Team()));
    if (opponent == nullptr) return;
    const auto refresh = [this](BattleshipStateForFight& _opponent, CriticalEffect&) {
        if (CurrentBattlefield() != nullptr) Refresh(_opponent);
    };
    criticalSubscriptions[0] = opponent->OnCriticalAdded.Subscribe(refresh);
    criticalSubscriptions[1] = opponent->OnCriticalRemoved.Subscribe(refresh);
}

void OpportunistRules::Refresh(const BattleshipStateForFight& _opponent) {
    const auto battleship = Battleship();
    if (battleship == nullptr) return;
    const bool crippled = _opponent.HasAnyCriticalEffect();
    const bool boosted = battleship->HasSquadronsModifiersFrom(MODIFIER_KEY, Source());
    // With two criticals in a row the first adds the modifier and the second changes nothing; it
    // comes off only once neither is left.
    if (crippled && !boosted) {
        battleship->AddSquadronsModifier(MODIFIER_KEY, Source(), HcoAttribute::AbilitySpeedFactor,
                                         Tools::AttributeModifierType::Multiply,
                                         Tuning().OpportunistAbilitySpeedFactor());
    } else if (!crippled && boosted) {
        battleship->RemoveSquadronsModifiersFrom(MODIFIER_KEY, Source());
    }
}

void OpportunistRules::OnCleanAfterFight() {
    // Dropped before the modifier is removed, so that a later critical event cannot put it back.
    criticalSubscriptions = {};
    if (const auto battleship = Battleship())
        battleship->RemoveSquadronsModifiersFrom(MODIFIER_KEY, Source());
}

}  // namespace Velmora::Fight
