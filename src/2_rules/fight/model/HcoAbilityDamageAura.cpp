/*
 * Hurts the units around the owner each time the ability acts, and puts a visible marker on them.
 * The radius and the marker's name are fixed at construction, while the damage is looked up by
 * tier on each call.
 */
#include "2_rules/fight/model/HcoAbilityDamageAura.h"

#include "2_rules/fight/model/HcoAsteroidBig.h"
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

HcoAbilityDamageAura::HcoAbilityDamageAura(HexCellObject& _owner)
    : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::DamageAura, _owner),
      zoneRadius(Settings().DamageAuraRadius()),
      auroraDamagesStr(
          HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierName::AuroraDamages)) {}

// Not cached like the radius, so a change of the owner's tier counts from the next call.
float HcoAbilityDamageAura::DamagePerSeconds() const {
    return Settings().GetAuraDamagesForTier(hco.Tier());
}

void HcoAbilityDamageAura::Act() {
    // Starts at distance 1, so with a radius of 2 the visit covers distances 1 and 2 but not the
    // owner's main cell.
    ForEachNeighbour(1, zoneRadius, [this](HexCellObject& _unit) {
        if (hco.IsAllyOf(_unit) || dynamic_cast<HcoBattleshipPart*>(&_unit) != nullptr ||
            dynamic_cast<HcoAsteroidBig*>(&_unit) != nullptr) {
            // Leaves only the visitor, so the remaining neighbours are still visited. Allies,
            // battleship parts and big asteroids get neither the marker nor the damage.
            return;
        }
        // A neutral factor for one second, so that the status bar shows the aura on the unit.
        _unit.ModifyOrAddModifier(auroraDamagesStr, this, HcoAttribute::Speed,
                                  Tools::AttributeModifierType::Multiply, 1.0f, 1.0f, std::nullopt, true);
        _unit.TryReceiveDamages(1.0f, this);
    });
}

}  // namespace Velmora::Fight
