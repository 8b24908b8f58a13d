/*
 * Sets up a unit that takes space without blocking and cannot be attacked, and takes its panel
 * texts from its kind and its timed ability.
 */
#include "2_rules/fight/model/HcoAbilityHolder.h"

#include "2_rules/fight/model/HcoAbilityNameExtensions.h"

#include "1_foundation/tools/i18n.h"

namespace Velmora::Fight {

HcoAbilityHolder::HcoAbilityHolder(PlayerStatus::Team _team, std::string_view _typeKey)
    : HexCellObject(_team, _typeKey) {
    SetCannotBeAttackedBase();
    isTakingSpace = true;
    isBlocking = false;
    canStealth = true;
    SetLifeMax(LIFE);
    // The maximum must be set first, because the life is read from it.
    SetLife(LifeMax());
    absorbDamages = false;
}

const FightObjectClass& HcoAbilityHolder::StaticClass() {
    static const FightObjectClass holderClass{"HcoAbilityHolder", &HexCellObject::StaticClass()};
    return holderClass;
}

std::string HcoAbilityHolder::Name() const {
    return Tools::Internationalization::i18n::t("velx.fight.hco.hover." + HcoTypeKey() + ".name");
}

std::string HcoAbilityHolder::Info() const {
    // The cast is there only to reach the ability list from a const method; nothing is changed.
    // With no definition passed, the description uses tier 1 values.
    const HcoAbility* ability = const_cast<HcoAbilityHolder*>(this)->Abilities().TimedAbility();
    return ability != nullptr
               ? HcoAbilityNameExtensions::GetI18nDescription(ability->AbilityName(), nullptr, "")
               : std::string();
}

std::string HcoAbilityHolder::Icon() const {
    const HcoAbility* ability = const_cast<HcoAbilityHolder*>(this)->Abilities().TimedAbility();
    return ability != nullptr ? HcoAbilityNameExtensions::GetIcon(ability->AbilityName()) : std::string();
}

}  // namespace Velmora::Fight
