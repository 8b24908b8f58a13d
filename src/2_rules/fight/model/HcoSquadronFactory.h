#pragma once

#include "1_foundation/definitions/Team.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Velmora::Fight {

class HcoSquadron;
class HexCell;
class SquadronDatabase;
class SquadronDefinition;

// Creates squadron units on a cell and reports them to the battlefield. Definitions are found by
// id through the lookup the fight registers (none: no definition is found).
class HcoSquadronFactory {
public:
    using DefinitionLookup = std::function<std::shared_ptr<const SquadronDefinition>(std::string_view)>;

    static void SetDefinitionLookup(DefinitionLookup _lookup) { Lookup() = std::move(_lookup); }
    // Finds definitions among the entries the squadron database holds now (definitions are read
    // once and never change).
    static void SetDefinitions(const SquadronDatabase& _database);
    static void Reset() { Lookup() = nullptr; }
    static std::shared_ptr<const SquadronDefinition> FindDefinition(std::string_view _key);

    // A missing definition is reported and gives no unit; callers skip it.
    static std::shared_ptr<HcoSquadron> CreateFromDefinition(PlayerStatus::Team _team, HexCell& _cell,
                                                             std::string_view _definitionKey,
                                                             bool _isWrecked = false, float _life = -1.0f);
    // An empty name becomes "{definition id}_{team}_#{next unit id}".
    static std::shared_ptr<HcoSquadron> CreateFromDefinition(
        PlayerStatus::Team _team, HexCell& _cell, std::shared_ptr<const SquadronDefinition> _definition,
        std::string_view _name = {}, bool _isWrecked = false, float _life = -1.0f);

private:
    static DefinitionLookup& Lookup() {
        static DefinitionLookup lookup;
        return lookup;
    }
};

}  // namespace Velmora::Fight
