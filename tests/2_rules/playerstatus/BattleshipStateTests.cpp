/*
 * Builds battleships from small JSON definitions, drives them through `BattleshipState`'s public
 * calls and checks docks, lists, heat, locks and events. `ShipWithUpgrades` and `Upgrade` compose
 * the JSON, `Create` turns it into a ship with a fixed random seed, and `Docked` joins both for
 * tests that only need given numbers of docks. The fixture's `run`, `profile`, `factory` and
 * `game` act as shared inputs, so a test sets them before the creation or call that should see
 * them. Results that the ship itself doesn't expose are read from fakes: `AsFake` gives a dock's
 * recorded deployments, locks and updates, and `factory` lists the squadrons and weapons it made.
 */
#include "2_rules/playerstatus/BattleshipTestSupport.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"
#include "2_rules/playerstatus/UpgradeModel.h"

#include <gtest/gtest.h>

namespace Velmora::PlayerStatus::TestSupport {
namespace {

using Velmora::TestSupport::DefinitionFromJson;
using Velmora::TestSupport::LogCapture;

// A ship definition with the given upgrade items and nothing to roll.
std::shared_ptr<Fight::BattleshipDefinition> ShipWithUpgrades(
    const std::string& _items, const std::string& _tags = R"("enemy", "faction=scrapper")") {
    // Both arguments are pasted between square brackets as they are, so they must be
    // comma-separated JSON without a trailing comma, and tags need their own quotes. The life of
    // 100 and the capacities 2, 2 and 1 are the base numbers that later expectations count from.
    return DefinitionFromJson<Fight::BattleshipDefinition>(
        R"({"id": "test-ship", "tags": [)" + _tags +
        R"(], "structuresLife": 100, "maxAuxiliarySystemCount": 2,
        "maxSquadronHangarCapacity": 2, "maxWeaponsHangarCapacity": 1, "upgrades": {"items": [)" +
        _items + "]}}");
}

// Returns one JSON object without a separator, so callers put the commas between items. The enum
// goes in as its integer value, not as its name.
std::string Upgrade(UpgradeType _type, int _level) {
    return R"({"upgradeKey": )" + std::to_string(static_cast<int>(_type)) + R"(, "upgradeLevel": )" +
           std::to_string(_level) + R"(, "maxUpgradeLevel": -1})";
}

// Adds ship-building helpers to the shared fixture. Tests that need special tags, hull upgrades or
// difficulty call `Create` directly, while those about docks and units mostly go through `Docked`.
class BattleshipStateTest : public BattleshipTest {
protected:
    // A new randomizer with the same seed is made for each call, so two ships created from one
    // definition draw the same random sequence and differ only by team and by the fixture's state
    // at that moment.
    std::shared_ptr<BattleshipState> Create(const Fight::BattleshipDefinition& _definition, Team _team) {
        Tools::SeededRandomizer randomizer(42);
        return BattleshipState::CreateFromDefinition(&_definition, _team, randomizer, true,
                                                     Difficulty::Normal);
    }

    // A player's ship with `_squadronDocks` squadron docks, `_weaponDocks` weapon docks and one support
    // dock in each room.
    std::shared_ptr<BattleshipState> Docked(int _squadronDocks, int _weaponDocks, Team _team = Team::player) {
        // The tags stay the default enemy ones even for a player's ship; here the side comes from
        // `_team` alone. A count of 0 still writes an upgrade item, with level 0, and gives no
        // dock of that kind. The three support docks are there whatever the arguments.
        definition = ShipWithUpgrades(Upgrade(UpgradeType::SquadronDock, _squadronDocks) + "," +
                                      Upgrade(UpgradeType::WeaponDock, _weaponDocks) + "," +
                                      Upgrade(UpgradeType::HullSupportDock, 1) + "," +
                                      Upgrade(UpgradeType::SquadronsSupportDock, 1) + "," +
                                      Upgrade(UpgradeType::WeaponsSupportDock, 1));
        return Create(*definition, _team);
    }

    // The `false` and -1 make the squadrons arrive intact and undocked, so they sit in the hangar
    // until a test deploys them. They all share one definition, so tests tell them apart by
    // position or pointer.
    void AddSquadrons(BattleshipState& _battleship, int _count) {
        for (int i = 0; i < _count; ++i)
            _battleship.AddSquadronState(*ShippedSquadron("fighter-mk1"), false, -1, Engine::Guid());
    }

    // Holds the definition of the latest `Docked` ship, so that it isn't released when the helper
    // returns. A second `Docked` call replaces it, and the tests that make one no longer drive the
    // earlier ship afterwards.
    std::shared_ptr<Fight::BattleshipDefinition> definition;
};

// --- Creation

class BattleshipDockLevelsTest : public BattleshipStateTest, public ::testing::WithParamInterface<bool> {};

// The parameter picks which upgrade is listed first. With locks last, the reduction has to reach
// docks that already exist; with locks first, docks built later have to pick it up. Both orders
// must end at the level 2 lock time.
TEST_P(BattleshipDockLevelsTest, SquadronDockLevelOfThreeGivesThreeDocksWithTheFinalLockTime) {
    const std::string docks = Upgrade(UpgradeType::SquadronDock, 3);
    const std::string locks = Upgrade(UpgradeType::SquadronLockReduction, 2);
    const auto ship = ShipWithUpgrades(GetParam() ? docks + "," + locks : locks + "," + docks,
                                       R"("player", "faction=empire")");
    const auto battleship = Create(*ship, Team::player);

    // An assertion that stops the test, because the loop below would pass without checking
    // anything if the list were empty.
    ASSERT_EQ(battleship->SquadronDocks().size(), 3u);
    const float finalLockTime = game->Config().UpgradeConfiguration().GetSquadronLockTime(2);
    for (const auto& dock : battleship->SquadronDocks()) {
        EXPECT_EQ(dock->GetDockType(), Fight::DockType::squadron);
        EXPECT_FLOAT_EQ(AsFake(dock).lockBase, finalLockTime);
    }
    // One updatable for each of the three docks: the ship registers its docks there for stepping,
    // and nothing else at this point.
    EXPECT_EQ(battleship->Updatables().Count(), 3);
}

// `Bool()` yields false and true, so the test body runs once for each order.
INSTANTIATE_TEST_SUITE_P(EitherOrder, BattleshipDockLevelsTest, ::testing::Bool());

TEST_F(BattleshipStateTest, UpgradeLevelsBuildDocksHullAndHeat) {
    const auto ship = ShipWithUpgrades(
        Upgrade(UpgradeType::WeaponDock, 2) + "," + Upgrade(UpgradeType::HullSupportDock, 1) + "," +
            Upgrade(UpgradeType::Hull, 1) + "," + Upgrade(UpgradeType::HullBar, 1) + "," +
            Upgrade(UpgradeType::HeatCapacitor, 2),
        R"("player", "faction=empire")");
    const auto battleship = Create(*ship, Team::player);
    const UpgradeConfiguration& tuning = game->Config().UpgradeConfiguration();

    EXPECT_EQ(battleship->WeaponDocks().size(), 2u);
    EXPECT_EQ(battleship->GetSupportDocksCountOfRoom(BattleshipRoom::Hull), 1);
    EXPECT_EQ(battleship->GetSupportDocksCountOfRoom(BattleshipRoom::Weapons), 0);
    // For `None` the result is a null pointer and not an empty list, so a caller has to test it
    // before iterating.
    EXPECT_EQ(battleship->GetSupportDocksOfRoom(BattleshipRoom::None), nullptr);
    EXPECT_EQ(AsFake(battleship->GetSupportDocksOfRoom(BattleshipRoom::Hull)->front()).GetDockType(),
              Fight::DockType::supportHull);
    // One Hull level adds the configured amount once to the definition's 100. Reading that amount
    // from the configuration keeps the test valid when the tuning changes.
    EXPECT_FLOAT_EQ(battleship->StructuresLife(), 100.0f + static_cast<float>(tuning.GetLifeAdded()));
    // HullBar counts extra bars on top of the first one, so level 1 gives two parts.
    EXPECT_EQ(battleship->BattleshipLife()->GetHullPartCount(), 2);
    for (BattleshipRoom room : {BattleshipRoom::Hull, BattleshipRoom::Squadrons, BattleshipRoom::Weapons}) {
        // A single HeatCapacitor level applies to the three rooms alike; the value is looked up
        // for level 2 and isn't the sum of two steps.
        EXPECT_FLOAT_EQ(battleship->GetRoomMaxHeat(room), static_cast<float>(tuning.GetMaxHeat(2)));
    }
    // Two weapon docks and one hull support dock. Hull, HullBar and HeatCapacitor upgrades add no
    // updatable.
    EXPECT_EQ(battleship->Updatables().Count(), 3);
}

TEST_F(BattleshipStateTest, EnemyLifeFollowsTheDifficulty) {
    const auto keep = DefinitionFromJson<DifficultyConfiguration>(
        R"({"id": "life", "enemyLifeFactor": 1.5, "maxSquadronDockPerSector": [2, 3, 4], "maxSupportDock": 2,
            "mintFactor": 1, "lastBossLifeBarCount": 2, "lastBossLifePerBar": 300})");
    // `run` gets a plain pointer, so `keep` has to stay in scope for as long as ships are created
    // in this test.
    run.difficulty = keep.get();
    const auto ship = ShipWithUpgrades(Upgrade(UpgradeType::HullBar, 2));

    const auto regular = Create(*ship, Team::enemy);
    // HullBar 2 means the first bar and two extra ones. Each bar is scaled by itself: 100 x 1.5 =
    // 150, instead of 150 being shared between the three.
    ASSERT_EQ(regular->BattleshipLife()->GetHullPartCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(regular->BattleshipLife()->GetHullPartMaxLife(i), 150.0f);

    // In the last system the configured life per bar replaces the scaled value, so bars go from
    // 150 to 300, while the number of bars still follows the ship's upgrades.
    run.lastSystem = true;
    const auto lastBoss = Create(*ship, Team::enemy);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(lastBoss->BattleshipLife()->GetHullPartMaxLife(i), 300.0f);

    // Only with this flag does the configured bar count of 2 take over: the HullBar level drops
    // from 2 to 1, which makes two bars instead of three.
    run.lastSystemAndChapter = true;
    EXPECT_EQ(Create(*ship, Team::enemy)->BattleshipLife()->GetHullPartCount(), 2) << "HullBar becomes 2 - 1";

    // The player's ship is never adapted.
    EXPECT_FLOAT_EQ(Create(*ship, Team::player)->BattleshipLife()->GetHullPartMaxLife(0), 100.0f);
}

// A fractional factor once kept a fractional maximum that the hull bar rounds to nearest while the
// current life is rounded up, so a full bar read "42 / 41". The scaled life is whole: full is its maximum.
TEST_F(BattleshipStateTest, ScaledEnemyLifeIsWholePoints) {
    struct Case {
        float life;
        float factor;
        float expected;
    };
    // The products are 41.25, 55.5, 52.5, 138, 90 and 0.3. The first rounds down to 41 and the
    // halves go up to 56 and 53. The last would round to 0, so its expected 1 shows that an enemy
    // bar never starts without life.
    for (const Case& c : {Case{75.0f, 0.55f, 41.0f}, Case{100.0f, 0.555f, 56.0f}, Case{75.0f, 0.7f, 53.0f},
                          Case{120.0f, 1.15f, 138.0f}, Case{90.0f, 1.0f, 90.0f}, Case{1.0f, 0.3f, 1.0f}}) {
        // `std::to_string` writes six decimals, such as 0.550000. The same text goes into the JSON
        // and the failure messages, so a failing case shows the factor that was really parsed.
        const std::string factor = std::to_string(c.factor);
        const auto scaled = DefinitionFromJson<DifficultyConfiguration>(
            R"({"id": "life", "enemyLifeFactor": )" + factor +
            R"(, "maxSquadronDockPerSector": [2, 3, 4], "maxSupportDock": 2, "mintFactor": 1,
                "lastBossLifeBarCount": 2, "lastBossLifePerBar": 300})");
        // `scaled` lives for one pass of the loop only, so the pointer must be set again before
        // each creation.
        run.difficulty = scaled.get();
        const auto ship = DefinitionFromJson<Fight::BattleshipDefinition>(
            R"({"id": "test-ship", "tags": ["enemy", "faction=scrapper"], "structuresLife": )" +
            std::to_string(c.life) +
            R"(, "maxAuxiliarySystemCount": 2, "maxSquadronHangarCapacity": 2, "maxWeaponsHangarCapacity": 1,
                "upgrades": {"items": [)" +
            Upgrade(UpgradeType::HullBar, 1) + "]}}");
        const auto enemy = Create(*ship, Team::enemy);
        const auto* life = enemy->BattleshipLife();
        ASSERT_EQ(life->GetHullPartCount(), 2);
        // Maximum and current life are compared bar by bar, since a mismatch between the two is
        // what the whole-number rule prevents.
        for (int i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(life->GetHullPartMaxLife(i), c.expected)
                << c.life << " x " << factor << ", bar " << i;
            EXPECT_FLOAT_EQ(life->GetHullPartLife(i), c.expected)
                << c.life << " x " << factor << ", bar " << i;
        }
        // The ship has two bars, yet `StructuresLife` is expected to equal the life of one bar,
        // not the sum.
        EXPECT_FLOAT_EQ(enemy->StructuresLife(), c.expected) << c.life << " x " << factor;
    }
}

TEST_F(BattleshipStateTest, EnemyDockLevelsAreCappedUnlessConfinedOrPlayer) {
    const auto ship = ShipWithUpgrades(Upgrade(UpgradeType::SquadronDock, 4) + "," +
                                       Upgrade(UpgradeType::HullSupportDock, 3));
    run.sector = 1;
    // The squadron dock cap depends on the sector and on the ship's faction, so it is read from
    // the fixture's difficulty with the same inputs that the ship is adapted with.
    const int squadronCap = difficulty->GetMaxSquadronDock(1, ship->Faction());
    // This state is never built from the definition. It only carries a team, which lets the
    // adaptation be checked without creating docks, and the same object serves both sides because
    // the lambda sets the team before each call.
    auto probe = std::make_shared<BattleshipState>();
    const auto levels = [&](Team _team) {
        probe->SetTeam(_team);
        const SerializableUpgradeState adapted = probe->AdaptAndGetUpgradesFromDifficulty(ship.get());
        return std::pair(adapted.GetLevelForUpgradeItem(UpgradeType::SquadronDock),
                         adapted.GetLevelForUpgradeItem(UpgradeType::HullSupportDock));
    };
    // Squadron docks drop from 4 to the cap when that is lower, and support docks drop from 3 to
    // 2. `std::min` keeps the expectation right if the cap is 4 or more.
    EXPECT_EQ(levels(Team::enemy), std::pair(std::min(4, squadronCap), 2));
    EXPECT_EQ(levels(Team::player), std::pair(4, 3));
    // This switch is static, so it outlives the test and has to be set back. The check in between
    // is an EXPECT, which goes on after a failure, so the reset below is still reached.
    GameConfig::SetGameInConfinedMode(true);
    EXPECT_EQ(levels(Team::enemy), std::pair(4, 3));
    GameConfig::SetGameInConfinedMode(false);
    // The adaptation must work on a copy. Were it to lower the definition's own levels, later
    // ships made from the same definition would inherit the cap.
    EXPECT_EQ(ship->Upgrades()->GetLevelForUpgradeItem(UpgradeType::SquadronDock), 4)
        << "the definition is untouched";
}

TEST_F(BattleshipStateTest, DefinitionMutatorIsActiveAndReplacingItDeactivatesTheOldOne) {
    // A shipped definition is used here because it names a mutator, which the small JSON ships
    // don't. The mutator must be in place right after creation, without a separate call.
    const auto battleship = Create(*ShippedBattleship("enemy-church-t1"), Team::enemy);
    ASSERT_NE(battleship->Mutator(), nullptr);
    EXPECT_EQ(battleship->Mutator()->Type(), AuxiliarySystemType::MutatorChurch);
    EXPECT_TRUE(battleship->HasAuxiliarySystemType(AuxiliarySystemType::MutatorChurch));

    std::vector<std::string> journal;
    // This overload takes a ready-made system, so a journalling one can replace the definition's
    // mutator and record what happens to it when it is replaced in turn.
    battleship->SetMutator(
        std::make_shared<JournalSystem>(AuxiliarySystemType::MutatorPirate, *battleship, "old", journal));
    battleship->SetMutator("MutatorHouseas", 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"old Deactivate"}));
    EXPECT_EQ(battleship->Mutator()->Type(), AuxiliarySystemType::MutatorHouseas);
    // The number given with the key ends up as the mutator's first integer parameter.
    EXPECT_EQ(battleship->Mutator()->ParamInt1(), 3);

    // A key that names no mutator (a hand-edited save) is reported and changes nothing.
    journal.clear();
    // The journal is cleared first and a new entry would be written under "kept", so an empty
    // journal at the end proves that the failed lookup didn't deactivate the current mutator
    // before finding out that the key is unknown.
    battleship->SetMutator(
        std::make_shared<JournalSystem>(AuxiliarySystemType::MutatorPirate, *battleship, "kept", journal));
    LogCapture log;
    battleship->SetMutator("MutatorNobodyKnows", 2);
    EXPECT_EQ(log.TakeAsserts(),
              (std::vector<std::string>{
                  "Unable to find auxiliary system, name of definition must match enum value !"}));
    EXPECT_TRUE(journal.empty()) << "the mutator in place stays active";
    ASSERT_NE(battleship->Mutator(), nullptr);
    EXPECT_EQ(battleship->Mutator()->Type(), AuxiliarySystemType::MutatorPirate);
}

TEST_F(BattleshipStateTest, SavedShellIsEmptyUntilItsLevelsLoad) {
    const auto battleship =
        BattleshipState::CreateSavedPlayerBattleship(ShippedBattleship("player-empire"), Difficulty::Normal);
    EXPECT_TRUE(battleship->Squadrons().empty());
    EXPECT_TRUE(battleship->Weapons().empty());
    EXPECT_TRUE(battleship->Officers().empty());
    EXPECT_EQ(battleship->AuxiliarySystems().Count(), 0);
    // The list must exist even when it has no entries; a null pointer here would mean something
    // different from an empty hangar.
    ASSERT_NE(battleship->DeployableSquadrons(), nullptr);
    EXPECT_TRUE(battleship->DeployableSquadrons()->empty());
    EXPECT_TRUE(battleship->SquadronDocks().empty());

    // Loading levels into the upgrade model is what builds the docks: level 2 gives two squadron
    // docks and level 1 gives one weapon dock. Until then a saved ship has none.
    battleship->UpgradeModel()->LoadFromData(
        {{UpgradeType::SquadronDock, 2, -1}, {UpgradeType::WeaponDock, 1, -1}});
    EXPECT_EQ(battleship->SquadronDocks().size(), 2u);
    EXPECT_EQ(battleship->WeaponDocks().size(), 1u);

    LogCapture log;
    // A null definition is reported through an assert message and gives a null ship. The
    // randomizer made inside the call lives until the end of the full expression, long enough for
    // the reference passed in.
    EXPECT_EQ(
        BattleshipState::CreateFromDefinition(
            nullptr, Team::enemy, *std::make_unique<Tools::SeededRandomizer>(1), true, Difficulty::None),
        nullptr);
    EXPECT_EQ(log.TakeAsserts(),
              (std::vector<std::string>{"trying to create Battleship state from a null definition!"}));
}

// --- Units aboard

TEST_F(BattleshipStateTest, DeployablesKeepTheirIdentityAcrossRemovals) {
    const auto battleship = Docked(1, 0);
    AddSquadrons(*battleship, 3);
    // Copies the list on purpose. A reference would follow the removal below and leave nothing to
    // compare with.
    const auto before = *battleship->DeployableSquadrons();
    ASSERT_EQ(before.size(), 3u);

    int removedEvents = 0;
    auto subscription = battleship->OnSquadronRemoved.Subscribe([&](SquadronState&) { ++removedEvents; });
    // Takes out the middle one of three, so both neighbours are checked: the first keeps its place
    // and the third moves from index 2 to index 1.
    ASSERT_TRUE(battleship->TryRemoveSquadron(*battleship->Squadrons()[1]));

    const auto& after = *battleship->DeployableSquadrons();
    ASSERT_EQ(after.size(), 2u);
    // Compares pointers, not contents. The survivors must be the same objects as before, because
    // rebuilding the list would break any dock that holds one of them.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]);
    // `factory.squadrons` keeps creation order and doesn't shrink with the ship's list, so index 1
    // is still the removed squadron. It must be cleaned exactly once, and its neighbour not at
    // all.
    EXPECT_EQ(factory.squadrons[1]->cleaned, 1);
    EXPECT_EQ(factory.squadrons[0]->cleaned, 0);
    EXPECT_EQ(removedEvents, 1);
    EXPECT_EQ(AsFake(battleship->SquadronDocks()[0]).Candidates()->size(), 2u)
        << "the dock sees the new list";
}

TEST_F(BattleshipStateTest, RemovingADockedSquadronEmptiesItsDock) {
    const auto battleship = Docked(2, 0);
    // Here `true` makes the squadron arrive wrecked and 1 names the dock it goes into. That
    // deployment is instant, unlike the timed ones of `InitialDeployments`.
    battleship->AddSquadronState(*ShippedSquadron("fighter-mk1"), true, 1, Engine::Guid());
    FakeDock& dock = AsFake(battleship->SquadronDocks()[1]);
    ASSERT_EQ(dock.CurrentDeployable(), battleship->DeployableSquadrons()->front().get());
    EXPECT_TRUE(dock.deployments.front().instant);
    EXPECT_TRUE(battleship->Squadrons().front()->Wrecked());

    SquadronState& squadron = *battleship->Squadrons().front();
    int listEvents = 0;
    auto subscription = battleship->OnSquadronListChanged.Subscribe([&](BattleshipState&) { ++listEvents; });
    // Goes through the general item call instead of `TryRemoveSquadron`. It has to find the right
    // list by itself, free the dock and raise the list event once. `squadron` isn't used after
    // this point.
    EXPECT_TRUE(battleship->TryRemoveItem(squadron));
    EXPECT_EQ(dock.CurrentDeployable(), nullptr);
    EXPECT_EQ(listEvents, 1);
    EXPECT_TRUE(battleship->Squadrons().empty());

    // Same definition and same ship, but never added to its list, so the removal must return false
    // and raise no further list event.
    auto stranger =
        std::make_shared<SquadronState>(*ShippedSquadron("fighter-mk1"), battleship, false, Engine::Guid());
    EXPECT_FALSE(battleship->TryRemoveSquadron(*stranger));
    EXPECT_EQ(listEvents, 1);
}

TEST_F(BattleshipStateTest, InjuredOfficerThenDeathEmptiesItsDockAndResetsItsGrowth) {
    const auto battleship = Docked(0, 0);
    int outOfCombat = 0;
    auto subscription = battleship->OnOfficerOutOfCombat.Subscribe([&](OfficerState&) { ++outOfCombat; });

    // Here `true` means already hurt on arrival, and 0 is the position among the docks of the
    // given type, the support docks of the weapons room.
    battleship->AddOfficerState(*ShippedOfficer("pirate-smuggler"), true, 0, Fight::DockType::supportWeapon);
    OfficerState& officer = *battleship->Officers().front();
    EXPECT_TRUE(officer.Damaged());
    EXPECT_FALSE(officer.HasDied());
    EXPECT_EQ(outOfCombat, 0) << "the first hurt happens before the battleship listens";
    FakeDock& dock = AsFake(battleship->GetSupportDocksOfRoom(BattleshipRoom::Weapons)->front());
    ASSERT_NE(dock.CurrentDeployable(), nullptr);

    // An officer survives the first hurt as damaged and dies at the second. That one call has to
    // leave the officer list, empty the dock, raise the event once and reset the growth stored in
    // the profile.
    officer.Hurt();
    EXPECT_TRUE(battleship->Officers().empty());
    EXPECT_EQ(dock.CurrentDeployable(), nullptr);
    EXPECT_EQ(outOfCombat, 1);
    EXPECT_EQ(profile.resetGrowths, (std::vector<std::string>{"pirate-smuggler"}));
}

TEST_F(BattleshipStateTest, HangarCapacitiesAndOverflow) {
    const auto battleship = Docked(0, 0);
    // Five officers fill the hangar exactly: nothing overflows yet, but one more would. The two
    // calls differ in this way, as one looks at the present count and the other at the count after
    // an addition.
    for (int i = 0; i < 5; ++i)
        battleship->AddOfficerState(*ShippedOfficer("mara-voss"), false, -1, Fight::DockType::supportHull);
    EXPECT_FALSE(battleship->GetFirstOverflowingPropType().has_value());
    EXPECT_TRUE(battleship->PropWillOverFLow(BufferedListType::Officers));
    battleship->AddOfficerState(*ShippedOfficer("mara-voss"), false, -1, Fight::DockType::supportHull);
    EXPECT_EQ(battleship->GetFirstOverflowingPropType(), BufferedListType::Officers);

    // This mutator raises the officer capacity from 5 to 6, so the six officers aboard fit again
    // without any being removed.
    battleship->SetMutator("MutatorPirate", 0);
    EXPECT_EQ(battleship->MaxOfficerHangarCapacity(), 6);
    EXPECT_FALSE(battleship->GetFirstOverflowingPropType().has_value());

    // Too many weapons and too many squadrons: squadrons are named first.
    AddSquadrons(*battleship, 3);
    battleship->AddBattleshipWeaponState("laser-mk1", -1);
    battleship->AddBattleshipWeaponState("missile-mk1", -1);
    EXPECT_EQ(battleship->GetFirstOverflowingPropType(), BufferedListType::Squadrons);
    EXPECT_TRUE(battleship->HasOverflowingProp());
    // Allowing overflow silences `HasOverflowingProp` only; `GetFirstOverflowingPropType` still
    // names the list that is too long.
    game->Config().ToggleHangarOverflowAllowed();
    EXPECT_FALSE(battleship->HasOverflowingProp());
    EXPECT_TRUE(battleship->GetFirstOverflowingPropType().has_value());
}

TEST_F(BattleshipStateTest, SystemsBeyondCapacityRaiseNoListEventUntilBackUnder) {
    const auto battleship = Docked(0, 0);
    int listEvents = 0;
    int removedEvents = 0;
    auto listed =
        battleship->OnAuxilliarySystemListChanged.Subscribe([&](BattleshipState&) { ++listEvents; });
    auto removed =
        battleship->OnAuxilliarySystemRemoved.Subscribe([&](AuxiliarySystem&) { ++removedEvents; });
    battleship->AddAuxiliarySystem(AuxiliarySystemType::RepairDrones);
    battleship->AddAuxiliarySystem(AuxiliarySystemType::Boomer);
    battleship->AddAuxiliarySystem(AuxiliarySystemType::TacticalLogs);
    battleship->AddAuxiliarySystem(AuxiliarySystemType::PreIgniter);
    // The capacity is 2, so of the four additions only the first two raise the list event.
    EXPECT_EQ(listEvents, 2);

    ASSERT_TRUE(battleship->TryRemoveAuxiliarySystem(
        *battleship->AuxiliarySystems().GetFirstOfType(AuxiliarySystemType::PreIgniter)));
    // One removal goes from four systems to three, still over capacity: the list event fires for
    // the third time, but no removed event. The next goes from three to two, and then both fire.
    EXPECT_EQ(std::pair(listEvents, removedEvents), std::pair(3, 0)) << "still above capacity";
    ASSERT_TRUE(battleship->TryRemoveAuxiliarySystem(
        *battleship->AuxiliarySystems().GetFirstOfType(AuxiliarySystemType::Boomer)));
    EXPECT_EQ(std::pair(listEvents, removedEvents), std::pair(4, 1));
    EXPECT_EQ(battleship->AuxiliarySystemTypeCount(AuxiliarySystemType::RepairDrones), 1);
}

// --- Docks, rooms, heat and critical recovery

TEST_F(BattleshipStateTest, HullCriticalHoldsEverySupportDockAndTheRoomLeavesItCold) {
    const auto battleship = Docked(2, 1);
    std::vector<BattleshipRoom> changes;
    auto subscription = battleship->OnCriticalRecoveryStateChanged.Subscribe(
        [&](BattleshipRoom _room) { changes.push_back(_room); });
    battleship->AddRoomHeat(BattleshipRoom::Hull, 40.0f);

    // A critical in the hull room holds the support docks of all three rooms but leaves squadron
    // and weapon docks working. Passing `None` to `ForEachSupportDock` visits the docks of every
    // room.
    battleship->LockDockForCriticalRecovery(BattleshipRoom::Hull);
    battleship->ForEachSupportDock([](Fight::IDock& _dock) { EXPECT_TRUE(_dock.IsRecoveringFromCritical()); },
                                   BattleshipRoom::None);
    for (const auto& dock : battleship->SquadronDocks()) EXPECT_FALSE(dock->IsRecoveringFromCritical());
    for (const auto& dock : battleship->WeaponDocks()) EXPECT_FALSE(dock->IsRecoveringFromCritical());
    // The percentage counts down: 1 at the start, 0.5 after half the duration, 0 at the end.
    EXPECT_FLOAT_EQ(battleship->GetRoomCriticalRecoveryPercent(BattleshipRoom::Hull), 1.0f);
    EXPECT_TRUE(battleship->IsRoomRecoveringFromCritical(BattleshipRoom::Hull));

    const float duration = BattleshipRoomExtensions::GetCriticalRecoveryDuration(BattleshipRoom::Hull);
    // With a duration of zero the half-way check below would mean nothing, so the test stops here.
    ASSERT_GT(duration, 0.0f);
    battleship->Update(duration / 2.0f);
    EXPECT_NEAR(battleship->GetRoomCriticalRecoveryPercent(BattleshipRoom::Hull), 0.5f, 1e-4f);
    // Heat added during the recovery must be gone as well when it ends. The next update runs half
    // a duration past the end, and the percentage must stop at 0 instead of going below.
    battleship->AddRoomHeat(BattleshipRoom::Hull, 40.0f);
    battleship->Update(duration);

    EXPECT_FALSE(battleship->IsRoomRecoveringFromCritical(BattleshipRoom::Hull));
    EXPECT_FLOAT_EQ(battleship->GetRoomCriticalRecoveryPercent(BattleshipRoom::Hull), 0.0f);
    EXPECT_FLOAT_EQ(battleship->GetRoomHeat(BattleshipRoom::Hull), 0.0f);
    battleship->ForEachSupportDock(
        [](Fight::IDock& _dock) { EXPECT_FALSE(_dock.IsRecoveringFromCritical()); }, BattleshipRoom::None);
    // One event for the start and one for the end, none for the updates in between.
    EXPECT_EQ(changes, (std::vector<BattleshipRoom>{BattleshipRoom::Hull, BattleshipRoom::Hull}));

    // A critical in another room stays within it: the squadron docks are held while the support
    // docks, including that room's own, stay free.
    battleship->LockDockForCriticalRecovery(BattleshipRoom::Squadrons);
    for (const auto& dock : battleship->SquadronDocks()) EXPECT_TRUE(dock->IsRecoveringFromCritical());
    battleship->ForEachSupportDock(
        [](Fight::IDock& _dock) { EXPECT_FALSE(_dock.IsRecoveringFromCritical()); }, BattleshipRoom::None);
}

TEST_F(BattleshipStateTest, ZeroRecoveryDurationGivesAZeroPercent) {
    const auto keep = DefinitionFromJson<DifficultyConfiguration>(
        R"({"id": "instant", "criticalRecoveryDurationFactor": 0, "maxSquadronDockPerSector": [2], "mintFactor": 1})");
    run.difficulty = keep.get();
    const auto battleship = Docked(1, 0);
    battleship->LockDockForCriticalRecovery(BattleshipRoom::Squadrons);
    EXPECT_FALSE(battleship->IsRoomRecoveringFromCritical(BattleshipRoom::Squadrons));
    EXPECT_FLOAT_EQ(battleship->GetRoomCriticalRecoveryPercent(BattleshipRoom::Squadrons), 0.0f);
    battleship->ClearCriticalRecoveries();
    EXPECT_FALSE(battleship->SquadronDocks()[0]->IsRecoveringFromCritical());
}

TEST_F(BattleshipStateTest, HeatStaysWithinZeroAndTheMaximum) {
    const auto battleship = Docked(0, 0);
    const float maximum = battleship->GetRoomMaxHeat(BattleshipRoom::Weapons);
    ASSERT_GT(maximum, 0.0f);
    battleship->AddRoomHeat(BattleshipRoom::Weapons, maximum * 10.0f);
    EXPECT_FLOAT_EQ(battleship->GetRoomHeat(BattleshipRoom::Weapons), maximum);
    EXPECT_FLOAT_EQ(battleship->GetRoomHeatNormalizedPercent(BattleshipRoom::Weapons), 1.0f);

    // Lowering the maximum doesn't touch the heat already stored. The clamp happens in
    // `AddRoomHeat`, where even a change of 0 brings the heat down to 10.
    battleship->SetRoomsMaxHeat(10);
    EXPECT_FLOAT_EQ(battleship->GetRoomHeat(BattleshipRoom::Weapons), maximum)
        << "lowered only at the next change";
    battleship->AddRoomHeat(BattleshipRoom::Weapons, 0.0f);
    EXPECT_FLOAT_EQ(battleship->GetRoomHeat(BattleshipRoom::Weapons), 10.0f);
    battleship->AddRoomHeat(BattleshipRoom::Weapons, -1000.0f);
    EXPECT_FLOAT_EQ(battleship->GetRoomHeat(BattleshipRoom::Weapons), 0.0f);

    battleship->SetRoomsMaxHeat(0);
    EXPECT_FLOAT_EQ(battleship->GetRoomHeatNormalizedPercent(BattleshipRoom::Weapons), 0.0f)
        << "no division by zero";
    LogCapture log;
    // `None` has no heat entry, so the call reports it and falls back to 0.
    EXPECT_FLOAT_EQ(battleship->GetRoomHeatNormalizedPercent(BattleshipRoom::None), 0.0f);
    EXPECT_EQ(log.TakeAsserts(), (std::vector<std::string>{"None key doesn't exist"}));
}

TEST_F(BattleshipStateTest, InitialDeploymentsFillDocksInOrderOncePerRun) {
    const auto battleship = Docked(3, 2);
    AddSquadrons(*battleship, 2);
    battleship->AddBattleshipWeaponState("laser-mk1", -1);

    battleship->InitialDeployments(true);
    // Turns the docks' recorded deployments into a count per dock. A total such as {1, 1, 0} shows
    // both which docks were filled and that none was filled twice.
    const auto deployed = [&](const std::vector<std::shared_ptr<Fight::IDock>>& _docks) {
        std::vector<int> counts;
        for (const auto& dock : _docks) counts.push_back(static_cast<int>(AsFake(dock).deployments.size()));
        return counts;
    };
    // Two squadrons for three docks: each dock takes the squadron at its own index and the last
    // one stays empty. The single weapon likewise goes to the first of two docks.
    EXPECT_EQ(deployed(battleship->SquadronDocks()), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(deployed(battleship->WeaponDocks()), (std::vector<int>{1, 0}));
    EXPECT_EQ(AsFake(battleship->SquadronDocks()[1]).CurrentDeployable(),
              (*battleship->DeployableSquadrons())[1].get());
    EXPECT_FALSE(AsFake(battleship->SquadronDocks()[0]).deployments[0].instant)
        << "ordinary timed deployments";

    // A repeated call must add nothing, although a squadron dock and a weapon dock are still free.
    battleship->InitialDeployments(true);
    EXPECT_EQ(deployed(battleship->SquadronDocks()), (std::vector<int>{1, 1, 0}));

    // A profile that never won a fight: the marks are set and nothing deploys.
    profile.fightWonCount = 0;
    const auto fresh = Docked(1, 1);
    AddSquadrons(*fresh, 1);
    fresh->InitialDeployments(false);
    EXPECT_TRUE(fresh->docksInitialized);
    EXPECT_TRUE(AsFake(fresh->SquadronDocks()[0]).deployments.empty());
}

TEST_F(BattleshipStateTest, StoryPremisesLeaveOnlyTheFirstSquadronDockUsable) {
    profile.inStoryPremises = true;
    const auto battleship = Docked(3, 0);
    AddSquadrons(*battleship, 3);
    // The return value tells whether docks were freed: false while the story premises hold, true
    // on the first call after they end, and false again once there is nothing left to release.
    EXPECT_FALSE(battleship->RefreshDockAvailablity());
    EXPECT_FALSE(battleship->SquadronDocks()[0]->IsLockForTutorial());
    EXPECT_TRUE(battleship->SquadronDocks()[1]->IsLockForTutorial());
    // Dock and squadron indices are both valid and the deployment is instant, so the tutorial lock
    // alone is what refuses it.
    battleship->TryDeployToDock(1, 0, Fight::DockType::squadron, true);
    EXPECT_TRUE(AsFake(battleship->SquadronDocks()[1]).deployments.empty());

    profile.inStoryPremises = false;
    EXPECT_TRUE(battleship->RefreshDockAvailablity());
    for (const auto& dock : battleship->SquadronDocks()) EXPECT_FALSE(dock->IsLockForTutorial());
    EXPECT_FALSE(battleship->RefreshDockAvailablity());
}

TEST_F(BattleshipStateTest, TryDeployToDockRefusesBadIndicesSilently) {
    const auto battleship = Docked(1, 0);
    AddSquadrons(*battleship, 1);
    LogCapture log;
    // With one dock and one squadron, 0 is the only valid index. The first four cases go one below
    // or one above it for each argument; the last two use valid numbers with a type that has no
    // match on this ship.
    for (const auto& [dock, deployable, type] :
         {std::tuple(-1, 0, Fight::DockType::squadron), std::tuple(0, -1, Fight::DockType::squadron),
          std::tuple(1, 0, Fight::DockType::squadron), std::tuple(0, 1, Fight::DockType::squadron),
          std::tuple(0, 0, Fight::DockType::officer), std::tuple(0, 0, Fight::DockType::weapon)}) {
        battleship->TryDeployToDock(dock, deployable, type, true);
    }
    EXPECT_TRUE(AsFake(battleship->SquadronDocks()[0]).deployments.empty());
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(BattleshipStateTest, EnemyDockLocksLengthenAndRestartLockedDocks) {
    const auto enemy = Docked(3, 1, Team::enemy);
    FakeDock& first = AsFake(enemy->SquadronDocks()[0]);
    FakeDock& second = AsFake(enemy->SquadronDocks()[1]);
    FakeDock& third = AsFake(enemy->SquadronDocks()[2]);
    enemy->ApplyDockLock(second);
    // Saved now because the same dock is locked again below, and the later time has to be compared
    // with this one.
    const float firstLock = second.lockTimeLeft;
    enemy->ApplyDockLock(first);
    // The recorded flag tells the two kinds apart: false for the dock's own lock, true for the
    // restart caused when `first` was locked.
    EXPECT_EQ(second.locks, (std::vector<bool>{false, true})) << "a locked dock restarts a full lock";
    EXPECT_TRUE(third.locks.empty()) << "an unlocked dock is left alone";
    enemy->ApplyDockLock(second);
    EXPECT_GT(second.lockTimeLeft, firstLock) << "each lock of a dock lasts longer";
    enemy->ApplyDockLock(AsFake(enemy->WeaponDocks()[0]));
    // The two entries of `first` are its own lock and the restart from the second lock of
    // `second`. The weapon dock's lock must not add a third.
    EXPECT_EQ(first.locks.size(), 2u) << "a weapon dock restarts nothing";

    // On the player's side, locking one squadron dock leaves another locked one as it was, so only
    // its own entry is recorded.
    const auto player = Docked(2, 0);
    FakeDock& mine = AsFake(player->SquadronDocks()[0]);
    player->ApplyDockLock(mine);
    player->ApplyDockLock(AsFake(player->SquadronDocks()[1]));
    EXPECT_EQ(mine.locks, (std::vector<bool>{false}));
}

// --- Update, fight hooks and modifiers

TEST_F(BattleshipStateTest, HangarSquadronsRepairForThePlayerOnly) {
    // Must be set before squadrons are added, since the factory creates their units then.
    factory.withUnits = true;
    for (const Team team : {Team::player, Team::enemy}) {
        const auto battleship = Docked(1, 0, team);
        AddSquadrons(*battleship, 2);
        // The factory's list keeps growing over both passes of the loop, so the ship's two
        // squadrons are always its last two entries.
        FakeDeployableSquadron& hangar = *factory.squadrons[factory.squadrons.size() - 2];
        FakeDeployableSquadron& outside = *factory.squadrons.back();
        hangar.unit->life = 50.0f;
        outside.unit->life = 50.0f;
        outside.unit->onBattlefield = true;

        battleship->Update(0.0f);
        EXPECT_FLOAT_EQ(hangar.unit->life, 50.0f) << "paused";
        battleship->Update(1.0f);
        // Compares two booleans, so one line demands repair for the player and no repair for the
        // enemy. The squadron outside is on the battlefield and is repaired for neither.
        EXPECT_EQ(hangar.unit->life > 50.0f, team == Team::player);
        EXPECT_FLOAT_EQ(outside.unit->life, 50.0f);

        // Back in combat once at full life, for both sides.
        SquadronState& state = hangar.SquadronState();
        state.SetOutOfCombat();
        hangar.unit->life = 100.0f;
        // A step of zero time is enough here: the return to combat depends on full life, not on
        // elapsed time.
        battleship->Update(0.0f);
        EXPECT_FALSE(state.IsOutOfCombat());
    }
}

TEST_F(BattleshipStateTest, UpdateCoolsRoomsStepsDocksAndStopsWhenTheHullIsDead) {
    const auto battleship = Docked(1, 1);
    battleship->AddRoomHeat(BattleshipRoom::Squadrons, 30.0f);
    battleship->Update(0.0f);
    EXPECT_FLOAT_EQ(battleship->GetRoomHeat(BattleshipRoom::Squadrons), 30.0f);
    battleship->Update(2.0f);
    // Cooling is linear, the rate times two seconds, and starts from an untouched 30 because the
    // step of zero time removed nothing.
    EXPECT_FLOAT_EQ(battleship->GetRoomHeat(BattleshipRoom::Squadrons),
                    30.0f - 2.0f * game->Config().FightConfiguration().RoomCoolingBySec());
    // Docks are stepped even when no time passes, so both updates count.
    EXPECT_EQ(AsFake(battleship->SquadronDocks()[0]).updates, 2);

    // The ship has no extra bar, so losing this one kills it. The next update must return before
    // it reaches the docks, which leaves their count at 2.
    battleship->BattleshipLife()->DestroyHullPart();
    EXPECT_TRUE(battleship->ShouldBeRemoved());
    battleship->Update(2.0f);
    EXPECT_EQ(AsFake(battleship->SquadronDocks()[0]).updates, 2);
}

TEST_F(BattleshipStateTest, DyingSquadronLocksItsDockUnlessSpared) {
    factory.withUnits = true;
    const auto battleship = Docked(1, 1, Team::enemy);
    AddSquadrons(*battleship, 1);
    battleship->AddBattleshipWeaponState("laser-mk1", 0);
    battleship->TryDeployToDock(0, 0, Fight::DockType::squadron, true);
    FakeDock& dock = AsFake(battleship->SquadronDocks()[0]);
    FakeSquadronUnit& unit = *factory.squadrons.back()->unit;

    // The ability spares the dock for as long as the unit has it, whereas `preventNextDockLock`
    // works once and is cleared by the death that uses it. The third death therefore locks.
    unit.abilities = {Fight::HcoAbilityName::IsolatedSystems};
    dock.Die();
    EXPECT_TRUE(dock.locks.empty());
    unit.abilities.clear();
    unit.preventNextDockLock = true;
    dock.Die();
    EXPECT_TRUE(dock.locks.empty());
    EXPECT_FALSE(unit.preventNextDockLock);
    dock.Die();
    EXPECT_EQ(dock.locks.size(), 1u);

    FakeDock& weaponDock = AsFake(battleship->WeaponDocks()[0]);
    weaponDock.Die();
    EXPECT_EQ(weaponDock.locks.size(), 1u);
    // The weapon dock's death locks that dock only; the squadron dock still has the single lock
    // from before.
    EXPECT_EQ(dock.locks.size(), 1u);
}

TEST_F(BattleshipStateTest, BrokenBarResetsLockCountsAndTheLastOneDefeats) {
    const auto ship =
        ShipWithUpgrades(Upgrade(UpgradeType::SquadronDock, 1) + "," + Upgrade(UpgradeType::HullBar, 1));
    const auto battleship = Create(*ship, Team::enemy);
    FakeDock& dock = AsFake(battleship->SquadronDocks()[0]);
    battleship->ApplyDockLock(dock);
    int defeats = 0;
    auto subscription = battleship->OnDefeated.Subscribe([&](BattleshipState&) { ++defeats; });

    // The first of two bars breaks: lock counts return to 0, so the next lock is short again, and
    // the ship isn't defeated.
    battleship->BattleshipLife()->DestroyHullPart();
    EXPECT_EQ(dock.lockCount, 0);
    EXPECT_EQ(defeats, 0);
    battleship->ApplyDockLock(dock);
    battleship->BattleshipLife()->DestroyHullPart();
    EXPECT_EQ(defeats, 1);
    // The count is 1 from the lock just applied. The last bar takes the defeat path and skips the
    // reset.
    EXPECT_EQ(dock.lockCount, 1) << "the killing bar defeats instead";
}

TEST_F(BattleshipStateTest, CleanAfterFightLeavesColdUnlockedDocks) {
    const auto battleship = Docked(2, 1);
    AddSquadrons(*battleship, 1);
    FakeDock& dock = AsFake(battleship->SquadronDocks()[0]);
    battleship->ApplyDockLock(dock);
    dock.startupPercent = 0.5f;
    battleship->AddRoomHeat(BattleshipRoom::Weapons, 30.0f);
    battleship->LockDockForCriticalRecovery(BattleshipRoom::Weapons);

    // Undoes in one call what was set up above: the lock and its count, the startup progress, the
    // heat, and the recovery of both the room and its docks. Squadrons are told once as well.
    battleship->CleanAfterFight();
    EXPECT_FALSE(dock.IsLocked());
    EXPECT_EQ(dock.lockCount, 0);
    EXPECT_FLOAT_EQ(dock.startupPercent, 0.0f);
    EXPECT_FLOAT_EQ(battleship->GetRoomHeat(BattleshipRoom::Weapons), 0.0f);
    EXPECT_FALSE(battleship->IsRoomRecoveringFromCritical(BattleshipRoom::Weapons));
    EXPECT_FALSE(battleship->WeaponDocks()[0]->IsRecoveringFromCritical());
    EXPECT_EQ(factory.squadrons.back()->cleanedAfterFight, 1);

    battleship->CleanUponRemoval();
    EXPECT_EQ(battleship->Updatables().Count(), 0);
    EXPECT_EQ(battleship->SquadronDocks().size(), 2u) << "the dock lists keep their docks";
    // On a ship still listening, this upgrade would build a third dock. After `CleanUponRemoval`
    // the list must stay at two.
    battleship->UpgradeModel()->ApplyOneUpgrade(UpgradeType::SquadronDock);
    EXPECT_EQ(battleship->SquadronDocks().size(), 2u) << "no longer listening to upgrades";
}

TEST_F(BattleshipStateTest, WeaponBoostReachesEveryWeaponAndLaterOnes) {
    const auto battleship = Docked(0, 0);
    battleship->AddBattleshipWeaponState("laser-mk1", -1);
    int weaponRoomChanges = 0;
    auto subscription = battleship->OnRoomStateChange.Subscribe([&](BattleshipRoom _room) {
        if (_room == BattleshipRoom::Weapons) ++weaponRoomChanges;
    });
    // Only the address matters: together with the name it identifies who added the modifier, and
    // removal needs the same pair.
    int source = 0;
    battleship->AddWeaponsModifier("officer-weapon-boost", &source,
                                   Fight::WeaponAttributes::ReloadSpeedFactor,
                                   Tools::AttributeModifierType::Multiply, 2.0f, -1.0f);
    // Added after the boost, so the ship has to remember the modifier and apply it to new weapons,
    // not just to those aboard at the time.
    battleship->AddBattleshipWeaponState("missile-mk1", -1);
    for (const auto& weapon : factory.weapons) {
        EXPECT_FLOAT_EQ(weapon->attributes.GetValue(Fight::WeaponAttributes::ReloadSpeedFactor), 2.0f);
    }
    EXPECT_TRUE(battleship->HasWeaponsModifiersFrom("officer-weapon-boost", &source));

    battleship->RemoveWeaponsModifiersFrom("officer-weapon-boost", &source);
    for (const auto& weapon : factory.weapons) {
        EXPECT_FLOAT_EQ(weapon->attributes.GetValue(Fight::WeaponAttributes::ReloadSpeedFactor), 1.0f);
    }
    EXPECT_FALSE(battleship->HasWeaponsModifiersFrom("officer-weapon-boost", &source));
    // One change for adding the modifier and one for removing it; the weapon added in between
    // raises none.
    EXPECT_EQ(weaponRoomChanges, 2);
}

TEST_F(BattleshipStateTest, InhibitedFightsAndRefuelLevels) {
    const auto battleship = Docked(0, 0);
    battleship->AddInhibitedFights(2);
    // Taking 5 from 2 stops at 0 instead of going to -3.
    battleship->RemoveInhibitedFights(5);
    EXPECT_EQ(battleship->InhibitedFightLeft(), 0);
    LogCapture log;
    // Zero isn't accepted as an amount and is reported.
    battleship->RemoveInhibitedFights(0);
    EXPECT_EQ(log.TakeAsserts(),
              (std::vector<std::string>{"RemoveInhibitedFights: value should be positive"}));

    EXPECT_EQ(battleship->MinPossibleRefuel(), 0);
    EXPECT_EQ(battleship->MaxPossibleAdditionalRefuel(), 0);
    // One level lifts the minimum from 0 to 1 and also sets the flag that records the upgrade.
    battleship->UpgradeModel()->ApplyOneUpgrade(UpgradeType::Refuel);
    EXPECT_EQ(battleship->MinPossibleRefuel(), 1);
    EXPECT_TRUE(battleship->hasUpgradedFuel);
}

}  // namespace
}  // namespace Velmora::PlayerStatus::TestSupport
