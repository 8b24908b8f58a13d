/*
 * Sets the guerilla status on adding and stops it on removal, naming the same source and modifier.
 */
#include "2_rules/fight/model/HcoAbilityGuerilla.h"

#include "2_rules/fight/model/HexCellObject.h"

namespace Velmora::Fight {

void HcoAbilityGuerilla::OnAbilityAdded() {
    hco.SetGuerilla(this, HcoAttributeModifierName::AbilityGuerilla, true);
}

void HcoAbilityGuerilla::OnAbilityRemoved() {
    hco.StopGuerilla(this, HcoAttributeModifierName::AbilityGuerilla);
}

}  // namespace Velmora::Fight
