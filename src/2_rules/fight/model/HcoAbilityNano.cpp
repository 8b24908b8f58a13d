/*
 * Marks the unit as not attackable while it has this ability, with the ability itself as the key
 * for removal.
 */
#include "2_rules/fight/model/HcoAbilityNano.h"

#include "2_rules/fight/model/HexCellObject.h"

namespace Velmora::Fight {

void HcoAbilityNano::OnAbilityAdded() {
    hco.SetCannotBeAttacked(HcoAttributeModifierName::Nano, this, -1.0f, HcoAttributeModifierSubName::None);
}

void HcoAbilityNano::OnAbilityRemoved() {
    hco.RemoveCannotBeAttacked(HcoAttributeModifierName::Nano, this);
}

}  // namespace Velmora::Fight
