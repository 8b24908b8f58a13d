/*
 * Poisons the engaged target in the name of this ability; the target is tested in CanAct and
 * fetched again in Act, which does nothing if it is gone.
 */
#include "2_rules/fight/model/HcoAbilityPoison.h"

#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityPoison::TimerDuration() const {
    return Settings().PoisonDelay();
}

bool HcoAbilityPoison::CanAct() const {
    return BaseCanAct() && hco.EngagedTargetHco() != nullptr;
}

void HcoAbilityPoison::Act() {
    if (HexCellObject* target = hco.EngagedTargetHco()) target->AddPoison(this, Settings().PoisonDuration());
}

}  // namespace Velmora::Fight
