/*
 * Takes a player and battleship through the saved run and back, and checks what a load does when
 * definitions named in the save no longer exist. A PlayerState is built first and written into a
 * SerializableRunState; the load tests then turn that record into JSON text, read it back and hand
 * it to PlayerState::CreateFromData. Comparing whole JSON trees stands in for checking fields one
 * by one. The fixture's run has to exist before a player gets its ship, because its factories
 * build real PlayerBattleship objects.
 */
#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "2_rules/playerstatus/PlayerRunTestSupport.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/PlayerBattleship.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/save/SerializableRunState.h"

#include <gtest/gtest.h>

namespace Velmora::PlayerStatus::TestSupport {
namespace {

using Serialization::SerializableRunState;
using Velmora::TestSupport::LogCapture;

// The run as the player state sees it, building real battleships.
class SavingRun : public FakePlayerRun {
public:
    // Hands on the caller's randomizer by reference, so a seeded one, such as the 42 in
    // PlayedPlayer, keeps the starting ship repeatable.
    std::shared_ptr<IPlayerBattleship> CreateInitialPlayerBattleship(
        const Fight::BattleshipDefinition& _definition, Tools::SeededRandomizer& _randomizer) override {
        return std::make_shared<PlayerBattleship>(
            BattleshipState::CreateInitialPlayerBattleship(&_definition, _randomizer));
    }
    // The difficulty arrives as an int and is turned back into the enum here. No randomizer is
    // involved, unlike for a new ship.
    std::shared_ptr<IPlayerBattleship> CreateSavedPlayerBattleship(
        const Fight::BattleshipDefinition& _definition, int _difficulty) override {
        return std::make_shared<PlayerBattleship>(
            BattleshipState::CreateSavedPlayerBattleship(&_definition, static_cast<Difficulty>(_difficulty)));
    }
};

// The reports of a load; the shipped content has tuning reports of its own.
std::vector<std::string> LoadReports(const LogCapture& _log) {
    std::vector<std::string> reports;
    // Keeps the order of logging. A message without the phrase, such as "Save error:
    // battleshipId", is left out, so the tests check that one by other means.
    for (const std::string& report : _log.asserts)
        if (report.find("loading save") != std::string::npos) reports.push_back(report);
    return reports;
}

class PlayerSaveMappingTest : public BattleshipTest {
protected:
    // The shipped starting ship played a little: a generated squadron and officer join, a hull
    // support dock holds an officer, docks are filled, a hull bar breaks, fights are inhibited,
    // a system carries a parameter and a mutator is set.
    std::unique_ptr<PlayerState> PlayedPlayer() {
        auto player = std::make_unique<PlayerState>();
        Tools::SeededRandomizer randomizer(42);
        // Has to come before the first use of Battleship() below, which is dereferenced at once.
        player->CreateInitialPlayerBattleship(*ShippedBattleship("player-empire"), randomizer);
        // The arguments are fuel, scrap and commandos, in that order.
        player->RestoreResources(7, 130, 3);
        player->totalSectorDifferentPoiVisited = 4;
        BattleshipState& ship = *player->Battleship();
        // Applied before the officer goes to place 0 of the supportHull docks further down.
        ship.UpgradeModel()->ApplyOneUpgrade(UpgradeType::HullSupportDock);

        // The seed 1234 must turn up in the record, since the load has to rebuild this squadron
        // from it.
        auto squadron = ShippedSquadron("fighter-procedural")->CreateRandomSquadronDefinition(1234, false);
        // AddSquadronState receives a plain reference, while the shared pointer is local to this
        // function. Giving the ship the pointer keeps the definition alive after the return; the
        // generated officer needs the same.
        ship.KeepGeneratedDefinition(squadron);
        // Dock index -1 puts the squadron in no dock. The new guid gives it an identity that can
        // be compared after the load.
        ship.AddSquadronState(*squadron, false, -1, Engine::Guid::NewGuid());
        auto officer = ShippedOfficer("officer-procedural-1")->CreateRandomOfficerDefinition(77);
        ship.KeepGeneratedDefinition(officer);
        // Added next to last, which is how the test finds this officer again. The true comes back
        // as isInjured and the 0 as the dock index.
        ship.AddOfficerState(*officer, true, 0, Fight::DockType::supportHull);
        ship.AddOfficerState(*ShippedOfficer("mara-voss"), false, -1, Fight::DockType::supportWeapon);

        // Runs once the whole crew and all squadrons are aboard. The two starting squadrons then
        // hold docks 0 and 1, and the generated one stays at -1.
        ship.InitialDeployments(true);
        ship.BattleshipLife()->DestroyHullPart();
        ship.AddInhibitedFights(2);
        ship.AuxiliarySystems().GetAuxiliarySystemAt(0)->SetParamInt1(3);
        ship.SetMutator("MutatorPhalanx", 1);
        ship.hasUpgradedFuel = true;
        return player;
    }

    // Works on a const player, so a record can be taken before and after a load and the two
    // compared.
    static SerializableRunState Saved(const PlayerState& _player) {
        SerializableRunState record;
        _player.FillSerialisableData(record);
        return record;
    }

    // As a fixture member it exists before the test body makes a player and is destroyed after
    // that player is gone.
    SavingRun playerRun;
};

TEST_F(PlayerSaveMappingTest, PlayerAndBattleshipSurviveTheRunDocument) {
    LogCapture log;
    const auto player = PlayedPlayer();
    SerializableRunState record = Saved(*player);

    // What the record says of the ship.
    EXPECT_EQ(record.battleshipId, "player-empire");
    EXPECT_EQ(record.hullBarLost, 1);
    EXPECT_EQ(record.inhibitedFightLeft, 2);
    // Two starting squadrons plus the generated one. The fatal check guards the indexing that
    // follows.
    ASSERT_EQ(record.squadrons.size(), 3u);
    EXPECT_EQ(record.squadrons[0].dockIndex, 0);  // the starting squadrons fill the docks in order
    EXPECT_EQ(record.squadrons[1].dockIndex, 1);
    const auto& generated = record.squadrons[2];
    EXPECT_EQ(generated.dockIndex, -1);
    EXPECT_EQ(generated.seed, 1234);
    const auto abilities = player->Battleship()->Squadrons()[2]->GetDefinition()->Abilities();
    ASSERT_FALSE(abilities.empty());
    // A generated squadron stores its first ability as a number next to the seed; a shipped one
    // stores -1, meaning no override.
    EXPECT_EQ(generated.ability1OverrideIndex, static_cast<int>(abilities[0]));
    EXPECT_EQ(record.squadrons[0].ability1OverrideIndex, -1);
    // The text form of a guid: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(generated.guid->size(), 36u);
    const auto& crew = record.officers;
    ASSERT_GE(crew.size(), 2u);
    // Counted from the end, because the starting officers come first and their number is left open
    // here.
    const Core::SerializableOfficerState& docked = crew[crew.size() - 2];
    EXPECT_EQ(docked.dockType, static_cast<int>(Fight::DockType::supportHull));
    EXPECT_EQ(docked.dockIndex, 0);
    EXPECT_EQ(docked.seed, 77);
    EXPECT_TRUE(docked.isInjured);
    EXPECT_EQ(docked.abilityOverrideIndex,
              static_cast<int>(
                  player->Battleship()->Officers()[crew.size() - 2]->GetDefinition()->OfficerAbillity()));
    const Core::SerializableOfficerState& free = crew.back();
    EXPECT_EQ(free.officerKey, "mara-voss");
    EXPECT_EQ(free.dockType, static_cast<int>(Fight::DockType::supportWeapon));  // in no support dock
    EXPECT_EQ(free.dockIndex, -1);
    EXPECT_EQ(free.abilityOverrideIndex, -1);
    ASSERT_TRUE(record.mutator.has_value());
    EXPECT_EQ(record.mutator->paramInt1, 1);

    // Loaded and saved again, through the document's text, the record is the same.
    const auto read = SerializableRunState::DeserializeFromJson(record.ToJsonTree().dump());
    ASSERT_EQ(read->Condition(), Core::SerializableStateCondition::Complete);
    int scrapEvents = 0;
    const auto loaded = PlayerState::CreateFromData(*read);
    ASSERT_NE(loaded, nullptr);
    // Subscribed after the load, so the count covers what happens from here on: saving the loaded
    // player must not raise a scrap change.
    auto subscription = loaded->OnScrapChanged.Subscribe([&](int, int) { ++scrapEvents; });
    // A value that is saved but lost on loading, such as the broken hull bar going from 1 back to
    // 0, makes the trees differ.
    EXPECT_EQ(Saved(*loaded).ToJsonTree(), record.ToJsonTree());
    EXPECT_EQ(loaded->Scrap(), 130);
    // Restored scrap is not counted as scrap won: 130 in hand, 0 won.
    EXPECT_EQ(loaded->totalScrapWon, 0);
    EXPECT_EQ(scrapEvents, 0);

    const BattleshipState& ship = *loaded->Battleship();
    // The generated definition was built anew during the load, so its ability is compared by
    // value, not by pointer.
    EXPECT_EQ(ship.Squadrons()[2]->GetDefinition()->Abilities()[0], abilities[0]);
    EXPECT_EQ(ship.Squadrons()[2]->Guid(), player->Battleship()->Squadrons()[2]->Guid());
    EXPECT_EQ(ship.DockLockTimeFactor(), player->Battleship()->DockLockTimeFactor());
    EXPECT_EQ(ship.SquadronDocks().size(), player->Battleship()->SquadronDocks().size());
    EXPECT_EQ(LoadReports(log), std::vector<std::string>{});
}

TEST_F(PlayerSaveMappingTest, WithoutABattleshipOnlyTheResourcesAreWritten) {
    PlayerState player;
    player.RestoreResources(2, 9, 1);
    player.totalSectorDifferentPoiVisited = 3;
    // Starts as a default record with just these four values set, so anything else the player
    // writes without a ship shows up as a difference.
    SerializableRunState expected;
    expected.fuelAmount = 2;
    expected.scrapAmount = 9;
    expected.commandoAmount = 1;
    expected.totalSectorDifferentPoiVisited = 3;
    EXPECT_EQ(Saved(player).ToJsonTree(), expected.ToJsonTree());
    // An empty upgrade list is still written as an object holding an empty array, not as null.
    EXPECT_EQ(expected.ToJsonTree()["upgrades"].dump(), R"({"items":[]})");
}

TEST_F(PlayerSaveMappingTest, MissingDefinitionsAreSkippedButTheShipIsRequired) {
    LogCapture log;
    // The first three messages belong to the load with missing parts, the last two to the load
    // without a ship.
    log.Expect("Unable to find definition \"squadron-gone\" when loading save");
    log.Expect("Unable to find definition \"officer-gone\" when loading save");
    log.Expect("Unable to find auxiliary system definition \"SystemGone\" when loading save");
    log.Expect("Save error: battleshipId");
    log.Expect("Unable to find battleship definition \"battleship-gone\" when", 2);
    Engine::Json tree = Saved(*PlayedPlayer()).ToJsonTree();
    tree["officers"][0]["officerKey"] = "officer-gone";
    tree["squadrons"][0]["squadronKey"] = "squadron-gone";
    tree["auxiliarySystems"][0]["auxSysKey"] = "SystemGone";
    const auto read = SerializableRunState::DeserializeFromJson(tree.dump());
    const auto loaded = PlayerState::CreateFromData(*read);
    ASSERT_NE(loaded, nullptr);
    // Exactly the entry with the unknown key is dropped; the rest of the crew is kept.
    EXPECT_EQ(loaded->Battleship()->Officers().size(), tree["officers"].size() - 1);
    EXPECT_EQ(loaded->Battleship()->Squadrons().size(), 2u);
    // The order shows how the load proceeds: squadrons, then officers, then auxiliary systems,
    // although the tree was edited with the officer first.
    EXPECT_EQ(LoadReports(log),
              (std::vector<std::string>{
                  "Unable to find definition \"squadron-gone\" when loading save",
                  "Unable to find definition \"officer-gone\" when loading save",
                  "Unable to find auxiliary system definition \"SystemGone\" when loading save"}));

    // A missing ship ends the load with a null player instead of being skipped, and the reason
    // goes out through the optional error string.
    tree["battleshipId"] = "battleship-gone";
    const auto orphan = SerializableRunState::DeserializeFromJson(tree.dump());
    std::string error;
    EXPECT_EQ(PlayerState::CreateFromData(*orphan, &error), nullptr);
    EXPECT_EQ(error, "Unable to find battleship definition \"battleship-gone\" when loading save");
    // Fatal, because back() on an empty list would be undefined behaviour.
    ASSERT_TRUE(orphan->HasErrors());
    EXPECT_EQ(orphan->LoggedErrors()->back().message, "battleshipId");
}

}  // namespace
}  // namespace Velmora::PlayerStatus::TestSupport
