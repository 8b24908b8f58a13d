/*
 * Works out a death damage that grows linearly with the tier and puts it on the unit as a
 * modifier.
 */
#include "2_rules/fight/model/HcoAbilityKamikaze.h"

#include "2_rules/fight/model/HcoAbilityNameExtensions.h"
#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityKamikaze::Damages(int _tier) {
    const HcoAbilitySettings& settings = HcoAbilityNameExtensions::Settings();
    return settings.KamikazeDamagesBase() + settings.KamikazeDamagesPerTier() * static_cast<float>(_tier);
}

void HcoAbilityKamikaze::OnAbilityAdded() {
    // The tier is read once, here, so a later change of tier leaves this amount as it is.
    hco.AddModifier("DamageOnDeath", this, HcoAttribute::DamageOnDeath, Tools::AttributeModifierType::Add,
                    Damages(hco.Tier()), -1.0f, std::nullopt);
}

}  // namespace Velmora::Fight
