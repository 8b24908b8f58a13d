/*
 * Decides wreckability by the absence of BasicTechnology, so a squadron with no abilities can be
 * wrecked.
 */
#include "definitions/SquadronDefinition.h"

#include <algorithm>

namespace Velmora::Fight {

bool SquadronDefinition::IsWreckable() const {
    const auto abilityList = Abilities();
    return std::find(abilityList.begin(), abilityList.end(), HcoAbilityName::BasicTechnology) == abilityList.end();
}

}  // namespace Velmora::Fight
