#pragma once

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeResult.h"

#include <string_view>
#include <vector>

namespace Velmora {

class Configuration;
namespace Outcomes {
class OutcomeDefinition;
}

// The one way in to the configuration and the databases. The configuration is found on first use
// through the root scene's ConfigurationHolder and kept for the life of the process; until one is
// found every call looks again. Lookups never raise errors: they give nothing, after the reports of
// the definitions record when a kind has no usable database.
class GameConfig {
public:
    static Velmora::Configuration* Configuration() { return ProdConfiguration(); }
    static Velmora::Configuration* ProdConfiguration();
    static const Velmora::Definitions* Definitions();
    static const Velmora::Definitions* ProdDefinitions() { return Definitions(); }

    template <class T>
    static const T* GetDatabase(DatabaseType _type) {
        const Velmora::Definitions* definitions = Definitions();
        return definitions == nullptr ? nullptr : definitions->GetDatabase<T>(_type);
    }

    // Whether the database of that kind holds the id.
    static bool DefinitionExists(DatabaseType _type, std::string_view _key);

    // The definition of that id, or nothing without any report when the database does not hold it.
    template <class T>
    static const T* GetDefinition(DatabaseType _type, std::string_view _key) {
        const auto* database = GetDatabase<GenericDatabase<T>>(_type);
        if (database == nullptr || !database->IdExists(_key)) return nullptr;
        return database->Item(_key);
    }

    // One weighted pick under the filter (one draw).
    template <class T>
    static const T* GetDefinitionFromFilter(DatabaseType _type, Tools::TagFilter* _filter,
                                            Tools::SeededRandomizer& _randomizer) {
        const auto* database = GetDatabase<GenericDatabase<T>>(_type);
        return database == nullptr ? nullptr : database->GetDefinitionFromFilter(_randomizer, _filter);
    }

    // One weighted pick under the named filter of that id.
    template <class T>
    static const T* GetDefinitionFromFilterId(DatabaseType _type, std::string_view _filterKey,
                                              Tools::SeededRandomizer& _randomizer) {
        const auto* database = GetDatabase<GenericDatabase<T>>(_type);
        return database == nullptr ? nullptr : database->GetDefinitionFromFilterId(_randomizer, _filterKey);
    }

    // The merged result of the outcome ids of a text joined by "&", computed in text order; an id
    // that names no outcome is skipped.
    static Outcomes::OutcomeResult GenerateOutcome(std::string_view _outcomeId,
                                                   Tools::SeededRandomizer& _randomizer,
                                                   Outcomes::OutcomeContext _outcomeContext);
    // One slot per id of the text, null where the id names no outcome.
    static std::vector<const Outcomes::OutcomeDefinition*> GetOutcomeDefinitions(std::string_view _outcomeId);
    // The ids of a text joined by "&", trimmed, empty pieces dropped.
    static std::vector<std::string_view> SplitOutcomeIds(std::string_view _outcomeId);

    static bool IsUsingTestConfiguration();
    static void SetIsUsingTestConfiguration(bool _value);
    static void ResetConfig();

    // Whether a single screen runs alone, without the root scene.
    static bool GameInConfinedMode();
    static void SetGameInConfinedMode(bool _value);

    // Forgets the configuration found and every flag (tests).
    static void Reset();
};

}  // namespace Velmora
