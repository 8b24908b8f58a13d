/*
 * Sets the free move status when the ability is added and stops it on removal, with the same
 * source and key both times so that the two calls match.
 */
#include "2_rules/fight/model/HcoAbilityFreeMove.h"

#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HexCellObject.h"

namespace Velmora::Fight {

void HcoAbilityFreeMove::OnAbilityAdded() {
    hco.SetFreeMove(
        this, HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierName::AbilityFreeMove));
}

void HcoAbilityFreeMove::OnAbilityRemoved() {
    hco.StopFreeMove(
        this, HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierName::AbilityFreeMove));
}

}  // namespace Velmora::Fight
