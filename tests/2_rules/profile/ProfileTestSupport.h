/*
 * Builds achievement definitions in code and a configured game that holds them, so profile tests
 * need no content files. The game also keeps the static AchievementManager from carrying handlers
 * from one test to the next.
 */
#pragma once

#include "1_foundation/definitions/DefinitionsTestSupport.h"

#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/definitions/Definitions.h"
#include "2_rules/profile/AchievementManager.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::TestSupport {

// An achievement made by code with its chains.
inline std::shared_ptr<Achievements::AchievementDefinition> MakeAchievement(
    std::string _id, std::vector<std::string> _preconditions = {}, std::vector<std::string> _offered = {},
    std::initializer_list<std::string_view> _tags = {}) {
    auto definition = MakeDefinition<Achievements::AchievementDefinition>(std::move(_id), _tags);
    // The chains go in through the JSON reader, so these keys must match the ones the definition
    // reads, including the spelling "Predcondition".
    Engine::Json json = Engine::Json::object();
    json["id"] = definition->Id();
    json["achievementsPredconditionToUnlock"] = _preconditions;
    json["achievementsOfferedIfUnlocked"] = _offered;
    Engine::JsonRecord::FromJson(json, *definition);
    // The JSON carries the id and the chains but no tags, so the tags are given here.
    definition->Init(definition->Id(), Tools::TagsList(_tags));
    return definition;
}

// A configured game whose achievement database holds the given achievements.
class ProfileGame : public ConfiguredGame {
public:
    explicit ProfileGame(
        std::initializer_list<std::shared_ptr<Achievements::AchievementDefinition>> _achievements = {}) {
        auto database = MakeDatabase<Achievements::AchievementDatabase>(_achievements);
        Defs().SetDatabase(DatabaseType::Achievements, database);
        // Drops whatever an earlier test registered, so handlers have to be registered after this
        // object is built.
        Achievements::AchievementManager::Reset();
    }
    ~ProfileGame() { Achievements::AchievementManager::Reset(); }
};

}  // namespace Velmora::TestSupport
