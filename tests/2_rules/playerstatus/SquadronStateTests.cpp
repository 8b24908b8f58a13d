/*
 * Checks the life cycle of one squadron (wrecking, going out of combat, repair, a change of
 * definition) and the definition lookup of battleship weapons. The fixture joins a 40-life frigate
 * to a player battleship and counts its wreck events; tests then change the squadron, the ship's
 * team or attributes, or the current scene, and read the effect back. Squadrons point at a
 * definition the test owns, whereas weapons hold a key that is resolved through the configured
 * game's databases.
 */
#include "2_rules/playerstatus/SquadronState.h"

#include "FleetTestSupport.h"

#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"

#include "1_foundation/definitions/BattleshipWeaponDatabase.h"
#include "1_foundation/definitions/DefinitionsTestSupport.h"
#include "1_foundation/definitions/SquadronDefinition.h"

#include <gtest/gtest.h>

namespace Velmora::PlayerStatus {
namespace {

using Fight::SquadronDefinition;
using Velmora::TestSupport::DefinitionFromJson;
using Velmora::TestSupport::LogCapture;
using Velmora::TestSupport::RecordingTutorialStarter;

// A tier-1 frigate of 40 life (20 wrecked); `_abilities` is its ability list.
std::shared_ptr<SquadronDefinition> Frigate(const std::string& _id, const std::string& _abilities = "[]") {
    // Both arguments are pasted into the JSON as they are, so `_abilities` must be a valid JSON
    // array. Callers keep the returned pointer for as long as a squadron uses the definition.
    return DefinitionFromJson<SquadronDefinition>(R"({"id": ")" + _id + R"(", "tags": ["tier=1"], "type": 4,
        "life": 40, "speed": 2, "abilities": )" + _abilities +
                                                  "}");
}

// Members are built in the order of declaration: the squadron's initializer uses the definition
// and the battleship, so both stand above it. The constructor body subscribes once all of them
// exist.
class SquadronStateTest : public Velmora::TestSupport::FleetTest {
protected:
    SquadronStateTest() {
        battleship->SetTeam(Team::player);
        subscription = squadron.OnWreckedChange.Subscribe([this](SquadronState&) { ++wreckedChanges; });
    }

    std::shared_ptr<SquadronDefinition> definition = Frigate("frigate");
    std::shared_ptr<BattleshipState> battleship = std::make_shared<BattleshipState>();
    SquadronState squadron{*definition, battleship, false, Engine::Guid()};
    int wreckedChanges = 0;
    Engine::Subscription subscription;
};

TEST_F(SquadronStateTest, WreckOnceUnlessPreventedUnWreckAlwaysRaises) {
    // The flag works once: the first Wreck uses it up and raises nothing, and the next one goes
    // through.
    squadron.preventNextWreck = true;
    squadron.Wreck();
    EXPECT_FALSE(squadron.Wrecked());
    EXPECT_FALSE(squadron.preventNextWreck);
    EXPECT_EQ(wreckedChanges, 0);

    squadron.Wreck();
    // Wrecking a wreck is ignored, so the count stays at 1.
    squadron.Wreck();
    EXPECT_TRUE(squadron.Wrecked());
    EXPECT_EQ(wreckedChanges, 1);
    EXPECT_EQ(squadron.ToString(), "#frigate");

    // Unlike Wreck, UnWreck does not check the current state: two calls raise two events, 1 + 2 =
    // 3.
    squadron.UnWreck();
    squadron.UnWreck();
    EXPECT_FALSE(squadron.Wrecked());
    EXPECT_EQ(wreckedChanges, 3);
}

TEST_F(SquadronStateTest, OutOfCombatWrecksOnlyWreckableSquadrons) {
    // For an ordinary squadron, leaving combat also wrecks it.
    squadron.SetOutOfCombat();
    EXPECT_TRUE(squadron.IsOutOfCombat());
    EXPECT_TRUE(squadron.Wrecked());

    // Basic technology cannot be wrecked: it only goes out of combat.
    const auto basic = Frigate("basic", "[14]");
    SquadronState sturdy(*basic, battleship, false, Engine::Guid());
    sturdy.SetOutOfCombat();
    EXPECT_TRUE(sturdy.IsOutOfCombat());
    EXPECT_FALSE(sturdy.Wrecked());
    // Restore undoes the out-of-combat state even where no wreck was involved.
    sturdy.Restore();
    EXPECT_FALSE(sturdy.IsOutOfCombat());
}

TEST_F(SquadronStateTest, ThePlayersFirstWreckInAFightAsksForItsTutorial) {
    RecordingTutorialStarter tutorials;
    // The player's own squadron, but outside a fight: no request.
    GameState::SetCurrentScene(SceneName::Navigation);
    squadron.Wreck();
    // Repairs the squadron for the next step. Without this the following Wreck would be ignored
    // and its check would prove nothing.
    squadron.UnWreck();
    EXPECT_TRUE(tutorials.requests.empty());

    GameState::SetCurrentScene(SceneName::Fight);
    // In a fight, but on the enemy side: still no request. Scene and team have to match together.
    battleship->SetTeam(Team::enemy);
    squadron.Wreck();
    squadron.UnWreck();
    EXPECT_TRUE(tutorials.requests.empty());

    battleship->SetTeam(Team::player);
    squadron.Wreck();
    EXPECT_EQ(tutorials.requests,
              (std::vector<RecordingTutorialStarter::Request>{{"squadron_wrecked", 1.0f, false}}));
}

TEST_F(SquadronStateTest, LifeFollowsTheWreckAndTheBattleshipsFactor) {
    EXPECT_EQ(squadron.Life(), 40.0f);
    EXPECT_EQ(squadron.LifeMax(), 40.0f);
    squadron.Wreck();
    // Half of the full 40, as long as no modifier applies.
    EXPECT_EQ(squadron.Life(), 20.0f);
    // Added after the wreck, yet it counts at once: 20 * 0.5 = 10 for both the wrecked life and
    // the current life.
    battleship->Attributes().AddModifier("ScrapperDeployer", nullptr,
                                         BattleshipAttributeType::wreckedLifeFactor,
                                         Tools::AttributeModifierType::Multiply, 0.5f, -1.0f);
    EXPECT_EQ(squadron.WreckedLife(), 10.0f);
    EXPECT_EQ(squadron.Life(), 10.0f);
    EXPECT_FALSE(squadron.IsBoosted());
    EXPECT_FALSE(squadron.IsDown());
    EXPECT_EQ(squadron.Type(), Fight::SquadronType::frigate);
    EXPECT_EQ(squadron.Tier(), 1);
    EXPECT_EQ(squadron.GetHcoSquadron(), nullptr);
}

TEST_F(SquadronStateTest, SetDefinitionReportsThePreviousOneAndKeepsTheGuid) {
    const Engine::Guid saved = Engine::Guid::NewGuid();
    // The constructor takes the saved wreck state and guid, as a load needs them.
    SquadronState loaded(*definition, battleship, true, saved);
    EXPECT_EQ(loaded.Guid(), saved);
    EXPECT_TRUE(loaded.Wrecked());

    const auto better = Frigate("frigate-mk2");
    const GenericDefinition* previous = nullptr;
    // The event carries the old definition, while the unit itself already answers with the new one
    // once SetDefinition returns.
    auto sub = loaded.OnDefinitionChanged.Subscribe(
        [&](FleetUnitState&, const GenericDefinition* _previous) { previous = _previous; });
    loaded.SetDefinition(*better);
    EXPECT_EQ(previous, definition.get());
    EXPECT_EQ(loaded.Id(), "frigate-mk2");
    // The same pointer, not a copy, so `better` must outlive its use by the squadron.
    EXPECT_EQ(loaded.GetDefinition(), better.get());
    EXPECT_EQ(loaded.Guid(), saved);
}

TEST_F(SquadronStateTest, AnEmptyKeyIsReportedAndKept) {
    LogCapture log;
    const auto unnamed = Frigate("");
    // A null battleship is accepted here; the one report concerns the empty key, which stays in
    // place.
    SquadronState state(*unnamed, nullptr, false, Engine::Guid());
    EXPECT_EQ(state.Id(), "");
    EXPECT_EQ(log.TakeAsserts(), (std::vector<std::string>{"A Fleet unit state should have a valid key"}));
}

TEST_F(SquadronStateTest, WeaponStatesLookTheirDefinitionUpEveryTime) {
    Velmora::TestSupport::ConfiguredGame game;
    auto gun = DefinitionFromJson<Fight::BattleshipWeaponDefinition>(
        R"({"id": "gun", "tags": [], "weaponData": {"fireBySeconds": 0.5}})");
    // The weapon gets nothing but the key "gun", so the database must be set before its definition
    // is asked for.
    game.Defs().SetDatabase(DatabaseType::BattleshipWeapons,
                            Velmora::TestSupport::MakeDatabase<Fight::BattleshipWeaponDatabase>({gun}));

    BattleshipWeaponState weapon("gun", battleship);
    EXPECT_EQ(weapon.GetDefinition(), gun.get());
    EXPECT_EQ(weapon.GetGenericDefinition(), gun.get());
    EXPECT_EQ(weapon.FireBySecond(), 0.5f);
    EXPECT_EQ(weapon.BaseFireBySecond(), 0.5f);
    // The text joins the weapon's key and the team of its battleship; without a battleship the
    // second part reads "none", as shown below.
    EXPECT_EQ(weapon.ToString(), "BattleshipWeaponState(gun-player)");

    LogCapture log;
    log.Expect("Unable to find def for weapon with id:laser", 2);
    BattleshipWeaponState missing("laser", nullptr);
    EXPECT_EQ(missing.GetDefinition(), nullptr);
    // An unknown key gives a null definition and a rate of 0, with a report, instead of a null
    // access.
    EXPECT_EQ(missing.FireBySecond(), 0.0f);
    EXPECT_EQ(missing.ToString(), "BattleshipWeaponState(laser-none)");
    ASSERT_FALSE(log.asserts.empty());
    EXPECT_EQ(log.asserts.front(), "Unable to find def for weapon with id:laser");
}

}  // namespace
}  // namespace Velmora::PlayerStatus
