/*
 * Shared set-up for tests that need definitions, an exploration run or a whole game. Definitions
 * can be parsed from inline JSON, the fake run answers picks from the real databases while only
 * recording outcomes and saves, and the shipped run starts an actual game. The fake registers
 * itself on construction and resets the registration on destruction, so its scope must cover the
 * code that uses it. When both runs are wanted, the fake has to be created after the shipped one
 * to receive its calls.
 */
#pragma once

#include "1_foundation/definitions/DefinitionsTestSupport.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "2_rules/exploration/IExplorationRun.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::TestSupport {

// A definition of type T read from inline JSON (fields the code-made definitions cannot set),
// named and loaded as a content file's would be.
template <class T>
std::shared_ptr<T> LoadedDefinitionFromJson(std::string_view _json) {
    // A failed parse or read is reported through EXPECT, since ASSERT cannot be used in a function
    // that returns a value. The caller therefore gets a non-null definition even then, with its
    // fields unread or partly read.
    auto definition = std::make_shared<T>();
    std::string error;
    const auto json = Engine::ParseJson(_json, "inline", &error);
    EXPECT_TRUE(json.has_value()) << error;
    std::vector<std::string> errors;
    if (json) {
        EXPECT_TRUE(Engine::JsonRecord::FromJson(*json, *definition, &errors))
            << ::testing::PrintToString(errors);
    }
    definition->SetAssetName("test.json");
    // Runs last, so the hook sees both the parsed fields and the asset name.
    definition->OnAfterLoad();
    return definition;
}

// The run's picks as shops make them, straight from the databases by filter id (no sector quality
// filter), with a journal of the applied outcomes and saves.
class FakeExplorationRun : public Exploration::IExplorationRun {
public:
    FakeExplorationRun() { IExplorationRun::Set(this); }
    ~FakeExplorationRun() override { IExplorationRun::Reset(); }
    // The registration points at this very object. A copy would not be the registered one, yet its
    // destructor would reset the registration while the original was still in use.
    FakeExplorationRun(const FakeExplorationRun&) = delete;
    FakeExplorationRun& operator=(const FakeExplorationRun&) = delete;

    std::vector<Outcomes::OutcomeResult> applied;
    int saves = 0;

    const Fight::OfficerDefinition* PickOfficerDefinition(std::string_view _filterId,
                                                          Tools::SeededRandomizer& _randomizer) override {
        return GameConfig::GetDefinitionFromFilterId<Fight::OfficerDefinition>(DatabaseType::Officers,
                                                                               _filterId, _randomizer);
    }
    const Fight::SquadronDefinition* PickSquadronDefinition(std::string_view _filterId,
                                                            Tools::SeededRandomizer& _randomizer,
                                                            bool) override {
        // The unnamed flag has no effect on the pick; only the filter id and the randomizer decide
        // it.
        return GameConfig::GetDefinitionFromFilterId<Fight::SquadronDefinition>(DatabaseType::Squadrons,
                                                                                _filterId, _randomizer);
    }
    const Fight::BattleshipWeaponDefinition* PickWeaponDefinition(std::string_view _filterId,
                                                                  Tools::SeededRandomizer& _randomizer,
                                                                  bool) override {
        return GameConfig::GetDefinitionFromFilterId<Fight::BattleshipWeaponDefinition>(
            DatabaseType::BattleshipWeapons, _filterId, _randomizer);
    }
    const AuxiliarySystemDefinition* PickAuxiliarySystemDefinition(std::string_view _filterId,
                                                                   Tools::SeededRandomizer& _randomizer,
                                                                   bool) override {
        return GameConfig::GetDefinitionFromFilterId<AuxiliarySystemDefinition>(
            DatabaseType::AuxiliarySystems, _filterId, _randomizer);
    }
    void ApplyOutcome(const Outcomes::OutcomeResult& _outcomeResult) override {
        // The result is copied into the journal and nothing else happens, so a test looks here and
        // not at the player's resources.
        applied.push_back(_outcomeResult);
    }
    bool ImmediateSave() override {
        ++saves;
        // Saving reports success each time, so callers follow their normal path and the count
        // shows how often they asked.
        return true;
    }
};

// A run of the shipped content started with the empire's battleship and some scrap, held by the
// game state: the real run state answers every seam.
class ShippedRun {
public:
    // The order matters: the run must exist before Run() and Player() are dereferenced. The game
    // member is already built by then, as members are constructed before this body runs.
    explicit ShippedRun(int _seed = 3, int _scrap = 1000) {
        GameState::StartNewRun(_seed, false);
        Run().SetBattleShip("player-empire", {});
        Player().SetScrap(_scrap);
    }

    RunState& Run() { return game.Run(); }
    // Dereferenced without a null check, so this relies on the run the constructor started;
    // Battleship() relies on the ship set there as well.
    PlayerStatus::PlayerState& Player() { return *GameState::PlayerState(); }
    PlayerStatus::BattleshipState& Battleship() { return *Player().Battleship(); }

private:
    RunGame game;
};

}  // namespace Velmora::TestSupport
