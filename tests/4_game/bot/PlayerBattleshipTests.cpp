#include "4_game/gamestate/RunTestSupport.h"

#include "4_game/bot/BotFight.h"

#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/AuxiliarySystemsList.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Bot {
namespace {

constexpr float SHIP_FIGHT_CAP_SECONDS = 600.0f;

// The eight battleships a player may command: the empire's, and the seven a profile unlocks.
const char* const PLAYER_SHIPS[] = {"player-empire",  "player-scrapper", "player-church",  "player-houseas",
                                    "player-housekb", "player-pirate",   "player-phalanx", "player-pragmah"};

// A run started on each player battleship, and its first fight, a sector-one enemy drawn by the
// run's own seed, played by the bot against the enemy admiral.
class PlayerBattleshipTest : public TestSupport::SavedRunTest {
protected:
    static void StartRunOn(const std::string& _ship, int _seed) {
        Fight::FightSideFactory::Register();
        GameState::CurrentSaveState()->fightWonCount = 2;
        Engine::Time::BeginFrame(60.0f, 60.0);
        GameState::StartNewRun(_seed, false);
        RunState& run = *GameState::CurrentRunState();
        run.SetBattleShip(_ship, {});
        run.Initialize();
        run.ResetPlayerPosition(true);
    }

    static BotFightRecord PlayFirstFightOn(const std::string& _ship, int _seed) {
        TestSupport::RunGame game;
        StartRunOn(_ship, _seed);
        Tools::SeededRandomizer randomizer =
            GameState::CurrentRunState()->CurrentRunRandomizer().CreateChild();
        GameState::PlayerState()->SetCurrentFightDescriptor(
            std::make_shared<PlayerStatus::FightDescriptor>(randomizer, ""));
        return BotFight::Play(_seed, SHIP_FIGHT_CAP_SECONDS);
    }

    static void AllowHeadlessLines(TestSupport::LogCapture& _log) {
        // No sound bank is loaded headless.
        _log.Allow("Wwise/WwiseEventLinks");
        // The top-view rig is a screen component, unknown below the screens.
        _log.Allow("unknown component type \"BattleshipTopVizRig\"").Allow("has no battleship view");
        _log.Allow("The undeployment was complete but no event callback is registered");
    }
};

TEST_F(PlayerBattleshipTest, EachShipStartsARunBuiltFromItsDefinition) {
    // Every battleship a profile can unlock is one of these.
    for (std::string_view key : SaveState::UNLOCKABLE_BATTLESHIPS) {
        const std::string id(key.substr(SaveState::BATTLESHIP_UNLOCK_PREFIX.size()));
        EXPECT_NE(std::find(std::begin(PLAYER_SHIPS), std::end(PLAYER_SHIPS), id), std::end(PLAYER_SHIPS))
            << id;
    }
    for (const std::string ship : PLAYER_SHIPS) {
        SCOPED_TRACE(ship);
        TestSupport::LogCapture log;
        AllowHeadlessLines(log);
        TestSupport::RunGame game;
        StartRunOn(ship, 5);
        const auto* definition =
            GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships, ship);
        ASSERT_NE(definition, nullptr);
        EXPECT_TRUE(definition->IsPlayerBattleship());
        const auto battleship = RunState::PlayerBattleship();
        ASSERT_NE(battleship, nullptr);
        EXPECT_EQ(battleship->BattleShipId(), ship);
        ASSERT_TRUE(definition->StartingWeapons().has_value());
        EXPECT_EQ(battleship->Weapons().size(), definition->StartingWeapons()->size());
        EXPECT_EQ(battleship->Squadrons().size(), definition->InitialSquadronsConfig().size());
        // Sector one's enemies stand behind armour: a ship with no weapon that pierces it cannot
        // break their hull and never wins a fight.
        EXPECT_TRUE(
            std::any_of(battleship->Weapons().begin(), battleship->Weapons().end(),
                        [](const auto& _weapon) {
                            return _weapon->GetDefinition()->WeaponData().projectileData.isAbleToPierceArmour;
                        }))
            << "no starting weapon pierces armour";
        // Its faction's mutator, when it has one, is aboard from the start.
        if (definition->HasMutator()) {
            const std::optional<PlayerStatus::AuxiliarySystemType> mutator =
                PlayerStatus::AuxiliarySystemTypeExtension::FromName(definition->Mutator());
            ASSERT_TRUE(mutator.has_value()) << definition->Mutator();
            EXPECT_TRUE(battleship->HasAuxiliarySystemType(*mutator));
        }
        // Its look has a top view to draw on the bridge, in the fight and on its card.
        const Fight::BattleshipCosmeticsDefinition* look = definition->FirstAvailableCosmetic();
        ASSERT_NE(look, nullptr);
        EXPECT_NE(look->ShipPrefabDefinition(), nullptr);
    }
}

// Each fight ends within the cap: every player battleship carries a weapon that pierces a
// first-tier enemy's armour, so neither side is left unable to win.
TEST_F(PlayerBattleshipTest, EachShipFightsASectorOneEnemyTheSameWayFromItsSeed) {
    TestSupport::LogCapture log;
    AllowHeadlessLines(log);
    for (const std::string ship : PLAYER_SHIPS) {
        SCOPED_TRACE(ship);
        const BotFightRecord first = PlayFirstFightOn(ship, 11);
        const BotFightRecord second = PlayFirstFightOn(ship, 11);
        {
            // The enemy is one of sector one's: an enemy battleship of the first tier.
            TestSupport::RunGame game;
            const auto* enemy = GameConfig::GetDefinition<Fight::BattleshipDefinition>(
                DatabaseType::Battleships, first.enemyId);
            ASSERT_NE(enemy, nullptr) << first.enemyId;
            EXPECT_TRUE(enemy->HasTag(Tools::Tag("tier=1"))) << first.enemyId;
            EXPECT_FALSE(enemy->IsPlayerBattleship()) << first.enemyId;
        }
        EXPECT_TRUE(first.outcome == "victory" || first.outcome == "surrender" || first.outcome == "defeat")
            << first.outcome;
        EXPECT_LT(first.clock, SHIP_FIGHT_CAP_SECONDS);
        EXPECT_NE(first.journal.find("order"), std::string::npos) << "the bot gave orders";
        EXPECT_EQ(first.journal, second.journal);
    }
}

}  // namespace
}  // namespace Velmora::Bot
