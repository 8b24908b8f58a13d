/*
 * Resolves the ids and filter text a fight holds into definitions, by asking GameConfig at call
 * time. Randomness comes from the caller's randomizer, and the battleground alone is cached in the
 * fight.
 */
#include "1_foundation/definitions/FightDefinition.h"

#include "1_foundation/definitions/AIConfig.h"
#include "1_foundation/definitions/BattlegroundDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/TagFilter.h"

namespace Velmora::Fight {

const AI::AIConfig* FightDefinition::AiConfiguration() const {
    if (!aiConfigurationId.empty()) {
        return GameConfig::GetDefinition<AI::AIConfig>(DatabaseType::AiConfigs, aiConfigurationId);
    }
    // Reached only with an empty id. An id that is set but unknown also gives null, without this
    // report.
    if (!GameConfig::GameInConfinedMode())
        Engine::PlatformLog::Assert("Passive Ai is only allowed in confined mode.");
    return nullptr;
}

std::optional<std::string> FightDefinition::GetBattleshipDefinitionIdFromFaction(
    Tools::SeededRandomizer& _randomizer, std::optional<std::string_view> _faction) const {
    std::optional<std::string> faction;
    if (_faction) {
        faction = std::string(*_faction);
    } else {
        faction = GetTagValue(Tools::Tag("faction"));
    }
    // The parentheses keep an authored "||" inside the narrowing: filter "a || b" with faction "x"
    // becomes "(a || b) && (faction=x || !faction)". Without them "a" alone would match whatever
    // its faction.
    const std::string filterText =
        faction ? "(" + enemyBattleshipDefinitionFilter + ") && (faction=" + *faction + " || !faction)"
                : enemyBattleshipDefinitionFilter;
    const auto filter = Tools::TagFilter::FromString(filterText);
    const auto* picked = GameConfig::GetDefinitionFromFilter<BattleshipDefinition>(DatabaseType::Battleships,
                                                                                   filter.get(), _randomizer);
    if (picked == nullptr) {
        Engine::PlatformLog::Assert("Unable to find enemy battleship from faction: \" " +
                                    faction.value_or("") + "\" and filter " + filterText + " for fight def " +
                                    ToString());
        return std::nullopt;
    }
    return picked->Id();
}

bool FightDefinition::CheckCoordsAvailabilityInList(Coords _coords,
                                                    const std::vector<SquadronConfiguration>* _list) {
    // A null list counts as free, so callers need no check of their own.
    if (_list == nullptr) return true;
    for (const SquadronConfiguration& slot : *_list) {
        if (slot.squadronCoords == _coords) return false;
    }
    return true;
}

const Velmora::BattlegroundDefinition* FightDefinition::BattlegroundDefinition() const {
    if (battlegroundDefinitionId.empty()) return nullptr;
    // The cache has three states: unset, a null left by a failed lookup, and a found definition.
    // Only the last returns here. The pointer doesn't own the definition, which belongs to its
    // database.
    if (battlegroundDefinition && *battlegroundDefinition != nullptr) return *battlegroundDefinition;
    battlegroundDefinition = GameConfig::GetDefinition<Velmora::BattlegroundDefinition>(
        DatabaseType::Battlegrounds, battlegroundDefinitionId);
    return *battlegroundDefinition;
}

}  // namespace Velmora::Fight
