/*
 * Supplies a squadron definition's sound contexts, its translated name and the test for whether it
 * can be wrecked.
 */
#include "1_foundation/definitions/SquadronDefinition.h"

#include "1_foundation/tools/i18n.h"

#include <algorithm>

namespace Velmora::Fight {

std::span<const std::string> SquadronDefinition::Contexts() {
    // Built on the first call and kept until the program ends, so the returned span does not
    // dangle.
    static const std::array<std::string, 3> contexts = {std::string(SKIRMISH_WEAPON_CONTEXT),
                                                        std::string(RANGED_WEAPON_CONTEXT),
                                                        std::string(DESTRUCTION_CONTEXT)};
    return contexts;
}

std::string SquadronDefinition::I18nName() const {
    return Tools::Internationalization::i18n::t(I18nNameKey());
}

bool SquadronDefinition::IsWreckable() const {
    const auto abilityList = Abilities();
    // Reaching the end means the ability is absent, hence wreckable.
    return std::find(abilityList.begin(), abilityList.end(), HcoAbilityName::BasicTechnology) ==
           abilityList.end();
}

}  // namespace Velmora::Fight
