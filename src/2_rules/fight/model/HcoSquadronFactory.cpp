/*
 * Looks up squadron definitions by id and turns them into units placed on a cell. SetDefinitions
 * has to install the lookup before a creation by key can succeed. That creation resolves the key
 * and passes on to the overload taking a definition, which names, builds, places and registers the
 * unit.
 */
#include "2_rules/fight/model/HcoSquadronFactory.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"

#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <map>

namespace Velmora::Fight {

void HcoSquadronFactory::SetDefinitions(const SquadronDatabase& _database) {
    std::map<std::string, std::shared_ptr<const SquadronDefinition>, std::less<>> byId;
    for (const std::shared_ptr<SquadronDefinition>& definition : _database.Entries()) {
        // If two entries share an id, emplace keeps the first. Null entries are skipped.
        if (definition) byId.emplace(definition->Id(), definition);
    }
    // The lookup owns the map, and the map shares ownership of the definitions, so they stay alive
    // for as long as the lookup does.
    SetDefinitionLookup(
        [byId = std::move(byId)](std::string_view _id) -> std::shared_ptr<const SquadronDefinition> {
            const auto found = byId.find(_id);
            return found != byId.end() ? found->second : nullptr;
        });
}

// Null both for an unknown key and when no lookup is installed.
std::shared_ptr<const SquadronDefinition> HcoSquadronFactory::FindDefinition(std::string_view _key) {
    return Lookup() ? Lookup()(_key) : nullptr;
}

std::shared_ptr<HcoSquadron> HcoSquadronFactory::CreateFromDefinition(PlayerStatus::Team _team,
                                                                      HexCell& _cell,
                                                                      std::string_view _definitionKey,
                                                                      bool _isWrecked, float _life) {
    std::shared_ptr<const SquadronDefinition> definition = FindDefinition(_definitionKey);
    if (!definition) {
        Engine::PlatformLog::Assert("Cannot create a squadron from def " + std::string(_definitionKey) +
                                    ", definition do not exists");
        return nullptr;
    }
    // The empty name asks the other overload to generate one.
    return CreateFromDefinition(_team, _cell, std::move(definition), {}, _isWrecked, _life);
}

std::shared_ptr<HcoSquadron> HcoSquadronFactory::CreateFromDefinition(
    PlayerStatus::Team _team, HexCell& _cell, std::shared_ptr<const SquadronDefinition> _definition,
    std::string_view _name, bool _isWrecked, float _life) {
    if (!_definition) {
        Engine::PlatformLog::Assert("Cannot create a squadron without a definition");
        return nullptr;
    }
    std::string name(_name);
    if (name.empty()) {
        // Joins id, team name and the id counter, so "fighter" with the counter at 12 ends in
        // "_#12". The definition is read here because it is moved away just below.
        name = _definition->Id() + "_" + std::string(PlayerStatus::TeamExtensions::Name(_team)) + "_#" +
               std::to_string(HexCellObject::CounterForId());
    }
    auto squadron = std::make_shared<HcoSquadron>(name, _team, std::move(_definition), _isWrecked, _life);
    // Placed before registration, so the battlefield receives a unit that already has its
    // position. Without a battlefield the squadron is still returned, only unregistered.
    squadron->SetPosition(_cell);
    if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) battlefield->RegisterHco(squadron);
    return squadron;
}

}  // namespace Velmora::Fight
