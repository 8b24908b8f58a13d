/*
 * Keeps one process-wide state holding the configuration and two flags, and routes lookups through
 * it. A lookup goes from ProdConfiguration to its definitions, then to the database of the wanted
 * kind, and gives null as soon as a step finds nothing. Finding the configuration also connects
 * named tag filters, whose lookups come back through this same path.
 */
#include "1_foundation/definitions/GameConfig.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/tools/TagFilterLeaf.h"
#include "1_foundation/ui/ConfinedMode.h"

#include <memory>

namespace Velmora {
namespace {

struct State {
    // Shared ownership keeps the configuration alive while raw pointers to it are handed out.
    std::shared_ptr<Velmora::Configuration> prodConfiguration;
    bool isUsingTestConfiguration = false;
    bool gameInConfinedMode = false;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

namespace Detail {

Tools::TagFilter* FindNamedTagFilter(std::string_view _filterId) {
    const auto* definition =
        GameConfig::GetDefinition<TagFilterDefinition>(DatabaseType::TagFilters, _filterId);
    // The filter stays owned by its definition, so callers must not delete it.
    return definition == nullptr ? nullptr : definition->Filter();
}

}  // namespace Detail

Velmora::Configuration* GameConfig::ProdConfiguration() {
    State& state = GetState();
    // A failed search leaves this null, so the next call searches again; the filter lookup is
    // installed only once one is found.
    if (state.prodConfiguration == nullptr) {
        state.prodConfiguration = ConfigurationHolder::Config();
        if (state.prodConfiguration != nullptr) {
            // "@id" leaves of filters resolve through the named filters of this configuration.
            Tools::TagFilterLeaf::SetNamedFilterLookup(
                [](std::string_view _filterId) { return Detail::FindNamedTagFilter(_filterId); });
        }
    }
    return state.prodConfiguration.get();
}

const Velmora::Definitions* GameConfig::Definitions() {
    const Velmora::Configuration* configuration = ProdConfiguration();
    return configuration == nullptr ? nullptr : &configuration->GameDefinitions();
}

bool GameConfig::DefinitionExists(DatabaseType _type, std::string_view _key) {
    // The untyped base is enough to test an id, so the caller needs no definition class. An empty
    // key never exists.
    const auto* database = GetDatabase<GenericDatabase<>>(_type);
    return database != nullptr && database->IdExists(_key);
}

// The views point into the given text, which must outlive them. For "a& b", the first piece ends
// at 1 and gives "a"; the second starts at 2, ends at 4 and gives "b" once trimmed; start becomes
// 5 and the loop ends.
std::vector<std::string_view> GameConfig::SplitOutcomeIds(std::string_view _outcomeId) {
    std::vector<std::string_view> ids;
    std::size_t start = 0;
    while (start <= _outcomeId.size()) {
        const std::size_t end = std::min(_outcomeId.find('&', start), _outcomeId.size());
        const std::string_view piece = _outcomeId.substr(start, end - start);
        // An empty piece is dropped before trimming; a blank one trims to nothing and names no id.
        if (!piece.empty()) ids.push_back(Engine::AsciiText::Trim(piece, Engine::AsciiText::whiteSpace));
        start = end + 1;
    }
    return ids;
}

Outcomes::OutcomeResult GameConfig::GenerateOutcome(std::string_view _outcomeId,
                                                    Tools::SeededRandomizer& _randomizer,
                                                    Outcomes::OutcomeContext _outcomeContext) {
    std::vector<Outcomes::OutcomeResult> results;
    // The outcomes share one randomizer, so the order of the ids can change what each one draws.
    for (std::string_view id : SplitOutcomeIds(_outcomeId)) {
        const auto* outcome = GetDefinition<Outcomes::OutcomeDefinition>(DatabaseType::Outcomes, id);
        if (outcome != nullptr) results.push_back(outcome->ComputeResult(_randomizer, _outcomeContext));
    }
    Outcomes::OutcomeResult merged = Outcomes::OutcomeResult::Merge(results, _outcomeId);
    // The caller's context is kept only if at least one id resolved; otherwise the result is
    // marked Unknown.
    merged.outcomeResultContext = results.empty() ? Outcomes::OutcomeContext::Unknown : _outcomeContext;
    return merged;
}

std::vector<const Outcomes::OutcomeDefinition*> GameConfig::GetOutcomeDefinitions(
    std::string_view _outcomeId) {
    std::vector<const Outcomes::OutcomeDefinition*> outcomes;
    for (std::string_view id : SplitOutcomeIds(_outcomeId)) {
        // Nulls are kept so that positions match those from SplitOutcomeIds.
        outcomes.push_back(GetDefinition<Outcomes::OutcomeDefinition>(DatabaseType::Outcomes, id));
    }
    return outcomes;
}

bool GameConfig::IsUsingTestConfiguration() {
    return GetState().isUsingTestConfiguration;
}
void GameConfig::SetIsUsingTestConfiguration(bool _value) {
    GetState().isUsingTestConfiguration = _value;
}
void GameConfig::ResetConfig() {
    // Clears the test flag alone; the configuration found and the confined flag stay.
    GetState().isUsingTestConfiguration = false;
}
bool GameConfig::GameInConfinedMode() {
    return GetState().gameInConfinedMode;
}
void GameConfig::SetGameInConfinedMode(bool _value) {
    GetState().gameInConfinedMode = _value;
    // The UI layer holds its own copy of the flag, so both must change together.
    UI::ConfinedMode::Set(_value);
}

void GameConfig::Reset() {
    // Drops this state's share of the configuration, so definition pointers obtained earlier must
    // not be used afterwards.
    GetState() = State{};
    UI::ConfinedMode::Set(false);
    ConfigurationHolder::Reset();
    Tools::TagFilterLeaf::SetNamedFilterLookup({});
}

}  // namespace Velmora
