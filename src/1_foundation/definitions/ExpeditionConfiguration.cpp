/*
 * Prices skill levels, rates an officer's chances and draws the id of an artefact modifier. The
 * first two read only this object's values, while the draw depends on the loaded definitions and
 * the caller's randomizer.
 */
#include "1_foundation/definitions/ExpeditionConfiguration.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora {

int ExpeditionConfiguration::GetExpeditionSkillBuyingCost(int _level) const {
    // Levels index the list from 0, so an empty list makes every level unaffordable.
    if (_level >= 0 && static_cast<std::size_t>(_level) < skillBuyingCostByLevel.size()) {
        return skillBuyingCostByLevel[static_cast<std::size_t>(_level)];
    }
    Engine::PlatformLog::Assert("level has a bad value: " + std::to_string(_level));
    return UNAFFORDABLE_SKILL_COST;
}

ExpeditionStatOutcome ExpeditionConfiguration::GetExpeditionStatOutcome(float _bestValue,
                                                                        float _worstValue) const {
    // With the defaults 0.573 and 0.3, a worst value of 0.6 is Great and 0.4 is Medium. A worst
    // value of 0.2 is Medium with a best of 0.6, but Bad with 0.5.
    if (_worstValue > percentMinForPositive) return ExpeditionStatOutcome::Great;
    if (_worstValue > percentMaxForNegative) return ExpeditionStatOutcome::Medium;
    if (_bestValue > percentMinForPositive) return ExpeditionStatOutcome::Medium;
    return ExpeditionStatOutcome::Bad;
}

}  // namespace Velmora

#include "1_foundation/definitions/ExpeditionModifierDatabase.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/tools/TagFilter.h"

#include <memory>

namespace Velmora {

std::string ExpeditionConfiguration::GetExpeditionArtefactModifierId(Tools::SeededRandomizer& _randomizer) {
    static const std::unique_ptr<Tools::TagFilter> filter =
        Tools::TagFilter::FromString(ARTEFACT_MODIFIER_FILTER);
    const Definitions* definitions = GameConfig::Definitions();
    // Leaving here uses no draw of the randomizer.
    if (definitions == nullptr || definitions->ExpeditionModifiers() == nullptr || filter == nullptr)
        return {};
    const auto* picked =
        definitions->ExpeditionModifiers()->GetDefinitionFromFilter(_randomizer, filter.get());
    return picked == nullptr ? std::string() : picked->Id();
}

}  // namespace Velmora
