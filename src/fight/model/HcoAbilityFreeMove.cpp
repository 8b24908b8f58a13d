/*
 * Starts free move on its object when the ability is added and stops it on removal, passing the
 * same source and name both times.
 */
#include "fight/model/HcoAbilityFreeMove.h"

#include "fight/model/HexCellObject.h"
#include "fight/model/HcoAttributeModifierExtensions.h"

namespace Velmora::Fight {

void HcoAbilityFreeMove::OnAbilityAdded() { hco.SetFreeMove(this, HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierName::AbilityFreeMove)); }

void HcoAbilityFreeMove::OnAbilityRemoved() { hco.StopFreeMove(this, HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierName::AbilityFreeMove)); }

}  // namespace Velmora::Fight
