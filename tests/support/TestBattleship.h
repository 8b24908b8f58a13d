#pragma once

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/Team.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::TestSupport {

// The small battleship the fight tests and benchmarks fight with: four parts in a row, its docks
// from its upgrades, its hull in bars of one size, built from a definition written as content
// would write it. The defaults are the common one (two squadron docks and a weapon dock, two hull
// bars of 30, rooms that overheat at 10); a test changes the fields its fight needs:
//
//     TestBattleship ship;
//     ship.hullBar = 60.0f;
//     auto player = ship.Build(Team::player, battlefield, definitions);
struct TestBattleship {
    using Upgrade = std::pair<PlayerStatus::UpgradeType, int>;  // a type and its level

    std::string id = "test-ship";
    // The player's side is tagged "player" and the empire's faction, the enemy's "enemy" and the
    // scrappers'; without faction tags, only the side.
    bool factionTags = true;
    std::optional<int> maxAuxiliarySystemCount = 2;  // none: left out of the definition
    int maxSquadronHangarCapacity = 4;
    int maxWeaponsHangarCapacity = 2;
    std::vector<Upgrade> upgrades = {{PlayerStatus::UpgradeType::SquadronDock, 2},
                                     {PlayerStatus::UpgradeType::WeaponDock, 1}};
    int seed = 42;  // the randomizer the state is made with
    float hullBar = 30.0f;
    int hullBars = 2;
    std::optional<int> roomsMaxHeat = 10;  // none: the state's own

    // The definition's JSON for a battleship of `_team`.
    std::string DefinitionJson(PlayerStatus::Team _team) const {
        const bool player = _team == PlayerStatus::Team::player;
        Engine::Json tags = Engine::Json::array({player ? "player" : "enemy"});
        if (factionTags) tags.push_back(player ? "faction=empire" : "faction=scrapper");
        Engine::Json definition = {{"id", id},
                                   {"tags", tags},
                                   {"structuresLife", 100},
                                   {"maxSquadronHangarCapacity", maxSquadronHangarCapacity},
                                   {"maxWeaponsHangarCapacity", maxWeaponsHangarCapacity}};
        if (maxAuxiliarySystemCount) definition["maxAuxiliarySystemCount"] = *maxAuxiliarySystemCount;
        Engine::Json grid = Engine::Json::array();
        for (int x = 0; x < 4; ++x) grid.push_back({{"x", x}, {"y", 0}});
        definition["gridPositions"] = grid;
        if (!upgrades.empty()) {
            Engine::Json items = Engine::Json::array();
            for (const auto& [type, level] : upgrades)
                items.push_back({{"upgradeKey", static_cast<int>(type)},
                                 {"upgradeLevel", level},
                                 {"maxUpgradeLevel", -1}});
            definition["upgrades"] = {{"items", items}};
        }
        return definition.dump();
    }

    // The definition of a battleship of `_team`; one that does not read throws, with the reasons.
    std::shared_ptr<Fight::BattleshipDefinition> Definition(PlayerStatus::Team _team) const {
        auto definition = std::make_shared<Fight::BattleshipDefinition>();
        std::string error;
        const auto json = Engine::ParseJson(DefinitionJson(_team), "test battleship", &error);
        if (!json) throw std::runtime_error("the test battleship does not read: " + error);
        std::vector<std::string> errors;
        if (!Engine::JsonRecord::FromJson(*json, *definition, &errors)) {
            std::string reasons;
            for (const std::string& reason : errors) reasons += reason + "; ";
            throw std::runtime_error("the test battleship does not read: " + reasons);
        }
        return definition;
    }

    // The battleship of `_team` ready for a fight, registered with `_battlefield` (none: not
    // registered); its definition is kept in `_definitions`, which must outlive it.
    std::shared_ptr<Fight::BattleshipStateForFight> Build(
        PlayerStatus::Team _team, Fight::Battlefield* _battlefield,
        std::vector<std::shared_ptr<Fight::BattleshipDefinition>>& _definitions) const {
        auto definition = Definition(_team);
        _definitions.push_back(definition);
        Tools::SeededRandomizer randomizer(seed);
        auto state = PlayerStatus::BattleshipState::CreateFromDefinition(definition.get(), _team, randomizer,
                                                                         true, Difficulty::Normal);
        state->BattleshipLife()->Init(hullBar, _team);
        for (int bar = 1; bar < hullBars; ++bar) state->BattleshipLife()->AddLifeBar(hullBar);
        if (roomsMaxHeat) state->SetRoomsMaxHeat(*roomsMaxHeat);
        auto battleship = Fight::BattleshipStateForFight::Create(state);
        if (_battlefield != nullptr) _battlefield->BattleshipCreated(battleship);
        return battleship;
    }
};

}  // namespace Velmora::TestSupport
