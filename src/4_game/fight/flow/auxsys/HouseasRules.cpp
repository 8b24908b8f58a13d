/*
 * Combines a standing modifier with a creation event: sneak damage is added to the battleship's
 * squadrons as a group, while cloaking is done unit by unit as the battlefield reports new ones.
 * The two halves are set up independently, so a missing battlefield or battleship disables only
 * its own half.
 */
#include "4_game/fight/flow/auxsys/HouseasRules.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"

namespace Velmora::Fight {

void HouseasRules::OnInitForFight() {
    if (Battlefield* battlefield = CurrentBattlefield()) {
        creationSubscription = battlefield->OnHcoCreated.Subscribe(
            [this](const std::shared_ptr<HexCellObject>& _unit) { CheckCloakOnDeploy(_unit); });
    }
    if (const auto battleship = Battleship()) {
        battleship->AddSquadronsModifier(MODIFIER_KEY, Source(), HcoAttribute::SneakDamage,
                                         Tools::AttributeModifierType::Add, Tuning().MutatorASSneakDamage());
    }
}

void HouseasRules::CheckCloakOnDeploy(const std::shared_ptr<HexCellObject>& _unit) {
    // A null unit also stops at the cast, before its team is read.
    if (dynamic_cast<HcoSquadron*>(_unit.get()) == nullptr || _unit->Team() != Team()) return;
    HcoAbilityList& abilities = _unit->Abilities();
    for (HcoAbilityName ability : {HcoAbilityName::Stealth, HcoAbilityName::SuperStealth}) {
        if (abilities.Has(ability) && !abilities.IsActive(ability)) abilities.Activate(ability);
    }
}

void HouseasRules::OnCleanAfterFight() {
    creationSubscription.Reset();
    if (const auto battleship = Battleship())
        battleship->RemoveSquadronsModifiersFrom(MODIFIER_KEY, Source());
}

}  // namespace Velmora::Fight
