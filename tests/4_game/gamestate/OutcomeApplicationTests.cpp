/*
 * Applies lists of outcome items to a player's resources or battleship and checks what they
 * change. Result wraps the items, and Apply hands them to ApplyToBattleship together with the
 * fixture's battleship, profile and second-tier officer count, all of which carry over from one
 * Apply to the next within a test. Resources take a separate path through ApplyResources, which
 * works on a PlayerState and needs no ship. An item that cannot be read is reported and skipped,
 * and the rest of its list still applies.
 */
#include "4_game/gamestate/OutcomeApplication.h"

#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "support/LogCapture.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/SaveState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora {
namespace {

using Outcomes::OutcomeContext;
using Outcomes::OutcomeItem;
using Outcomes::OutcomeResult;
using PlayerStatus::BattleshipState;
using PlayerStatus::Team;
using Type = Outcomes::OutcomeItemType;

// As the tests fill them, an item's fields are its kind, an amount, a definition id and a text.
// The text is read according to the kind: an officer's seed, a squadron's index or the name of an
// upgrade.
OutcomeResult Result(const std::vector<OutcomeItem>& _items) {
    OutcomeResult result(OutcomeContext::EventOutcome);
    for (const OutcomeItem& item : _items) result.OutcomeItems().push_back(item);
    return result;
}

class OutcomeApplicationTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base one is called by hand, before the
        // shipped definitions are used.
        BattleshipTest::SetUp();
        // A fixed seed builds the same ship each time, which tests that name a squadron index
        // depend on.
        Tools::SeededRandomizer randomizer(42);
        battleship = BattleshipState::CreateFromDefinition(ShippedBattleship("player-empire"), Team::player,
                                                           randomizer, true, Difficulty::Normal);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the ship
        // without a null check.
        ASSERT_NE(battleship, nullptr);
        profile.Initialize();
    }

    // The profile is a pointer because it may be absent: the ship is still changed, without one to
    // record unlocks in.
    void Apply(const OutcomeResult& _result, SaveState* _profile) {
        OutcomeApplication::ApplyToBattleship(_result, *battleship, _profile, tier2Count);
    }
    void Apply(const OutcomeResult& _result) { Apply(_result, &profile); }

    int OfficersWithId(const std::string& _id) const {
        int count = 0;
        // Adds one for each match. Counting, unlike a lookup, would also show an officer that came
        // aboard twice.
        for (const auto& officer : battleship->Officers()) count += officer->GetDefinition()->Id() == _id;
        return count;
    }

    std::shared_ptr<BattleshipState> battleship;
    SaveState profile;
    int tier2Count = 0;
};

TEST_F(OutcomeApplicationTest, ResourcesChangeOncePerKindAndScrapKindsTogether) {
    PlayerStatus::PlayerState player;
    // Fuel 5, scrap 20 and commandos 2, restored before the handlers are attached so that this is
    // not recorded as a change.
    player.RestoreResources(5, 20, 2);
    std::vector<int> scrapDeltas, fuelDeltas, commandoDeltas;
    auto scrap = player.OnScrapChanged.Subscribe([&](int _delta, int) { scrapDeltas.push_back(_delta); });
    auto fuel = player.OnFuelChanged.Subscribe([&](int _delta, int) { fuelDeltas.push_back(_delta); });
    auto commandos =
        player.OnCommandosChanged.Subscribe([&](int _delta, int) { commandoDeltas.push_back(_delta); });

    // The three scrap kinds are summed before the player is touched: 10 - 4 + 2 gives one change
    // of 8, and 20 becomes 28. A listener therefore sees one event and no steps in between. A sum
    // of zero, as for fuel, raises no event at all.
    OutcomeApplication::ApplyResources(Result({{Type::Scrap, 10},
                                               {Type::ScrapStolen, -4},
                                               {Type::ScrapScrapper, 2},
                                               {Type::Commando, -1},
                                               {Type::Fuel, 0}}),
                                       player);
    EXPECT_EQ(scrapDeltas, std::vector<int>{8});
    EXPECT_EQ(commandoDeltas, std::vector<int>{-1});
    EXPECT_TRUE(fuelDeltas.empty());
    EXPECT_EQ(player.Scrap(), 28);

    OutcomeApplication::ApplyResources(Result({{Type::Fuel, 0}}), player);
    EXPECT_TRUE(fuelDeltas.empty());
    EXPECT_EQ(scrapDeltas.size(), 1u);
    EXPECT_EQ(player.Fuel(), 5);
}

TEST_F(OutcomeApplicationTest, HullLossStopsOnceTheBattleshipIsDead) {
    // The loops below bring the ship to at least three hull parts with one unbroken, so that a
    // loss of 3 asks for more than is left.
    PlayerStatus::BattleshipLife& life = *battleship->BattleshipLife();
    while (life.GetHullPartCount() < 3) life.AddLifeBar(100.0f);
    while (life.GetNonBrokenHullPartCount() > 1) life.DestroyHullPart();

    // Captured from here on, so that the log holds what the outcome does and not the preparation
    // above.
    Velmora::TestSupport::LogCapture log;
    Apply(Result({{Type::HullChange, -3}}));
    EXPECT_FALSE(life.IsAlive());
    EXPECT_EQ(life.GetNonBrokenHullPartCount(), 0);
    // The first lost part kills the ship, and the other two must be dropped quietly instead of
    // being taken from a dead ship.
    EXPECT_TRUE(log.asserts.empty()) << ::testing::PrintToString(log.asserts);

    // Repair also works from zero: two of the broken parts become whole, which is why at least
    // three were set up.
    Apply(Result({{Type::HullChange, 2}}));
    EXPECT_EQ(life.GetNonBrokenHullPartCount(), 2);
}

TEST_F(OutcomeApplicationTest, OfficersAreHurtKilledAndHealedByIdAndSeed) {
    battleship->AddOfficerState(*ShippedOfficer("pirate-smuggler"), false, -1, Fight::DockType::supportHull);
    battleship->AddOfficerState(*ShippedOfficer("church-evangelist"), false, -1,
                                Fight::DockType::supportHull);

    // An officer is found by id and seed together. Those added from a shipped definition answer to
    // the seed "0".
    Apply(Result(
        {{Type::HurtOfficer, 1, "pirate-smuggler", "0"}, {Type::HurtOfficer, 1, "church-evangelist", "0"}}));
    ASSERT_EQ(OfficersWithId("pirate-smuggler"), 1);
    EXPECT_TRUE(battleship->GetOfficer("pirate-smuggler")->Damaged());

    // A second hurt kills; healing the other one leaves it aboard and well.
    Apply(Result(
        {{Type::HurtOfficer, 1, "pirate-smuggler", "0"}, {Type::HealOfficer, 1, "church-evangelist", "0"}}));
    EXPECT_EQ(OfficersWithId("pirate-smuggler"), 0);
    EXPECT_FALSE(battleship->GetOfficer("church-evangelist")->Damaged());

    // A kill removes the officer outright, even one just healed, with no damaged step between.
    Apply(Result({{Type::KillOfficer, 1, "church-evangelist", "0"}}));
    EXPECT_EQ(OfficersWithId("church-evangelist"), 0);
}

TEST_F(OutcomeApplicationTest, BadSeedsAndIndexesAreReportedAndSkipped) {
    battleship->AddOfficerState(*ShippedOfficer("pirate-smuggler"), false, -1, Fight::DockType::supportHull);
    // The ship starts with two squadrons, so this count used as an index is the first one past the
    // end and gives the "index 2" message below.
    const int squadrons = static_cast<int>(battleship->Squadrons().size());
    ASSERT_GE(squadrons, 1);

    Velmora::TestSupport::LogCapture log;
    log.Expect("Outcome type : HurtOfficer - Unable to parse officer seed");
    log.Expect("Outcome type : WreckSquadron - squadron index 2 is outside");
    log.Expect("Outcome type : WreckSquadron - squadron index -1 is outside");
    log.Expect("Outcome type : HealSquadron - Unable to parse squadron");
    // Numbers have to be readable as a whole: "0x1" is refused, though a lenient reader would stop
    // after the 0 and heal squadron 0.
    Apply(Result({{Type::HurtOfficer, 1, "pirate-smuggler", "one"},
                  {Type::WreckSquadron, 1, "", std::to_string(squadrons)},
                  {Type::WreckSquadron, 1, "", "-1"},
                  {Type::HealSquadron, 1, "", "0x1"},
                  {Type::WreckSquadron, 1, "", "0"}}));
    EXPECT_EQ(log.asserts.size(), 4u) << ::testing::PrintToString(log.asserts);
    EXPECT_FALSE(battleship->GetOfficer("pirate-smuggler")->Damaged());
    // The good item after the bad ones still applies.
    EXPECT_TRUE(battleship->Squadrons()[0]->Wrecked());
    // The refused indexes must not have been clamped to a neighbour, so the other squadrons are
    // checked as well.
    for (int i = 1; i < squadrons; ++i)
        EXPECT_FALSE(battleship->Squadrons()[static_cast<std::size_t>(i)]->Wrecked());

    Apply(Result({{Type::HealSquadron, 1, "", "0"}}));
    EXPECT_FALSE(battleship->Squadrons()[0]->Wrecked());
}

TEST_F(OutcomeApplicationTest, GainedOfficersCountTheirTierAndUnlockThemOnce) {
    PlayerStatus::UnlocksModel& unlocks = profile.UnlocksModel();
    // Unlock keys are the officer's id with "officer-" in front. One officer is prepared as
    // unlockable and the other as already unlocked, to tell a first unlock from a repeat.
    unlocks.AddUnlockable("officer-church-evangelist");
    unlocks.AddUnlocked("officer-pirate-smuggler", Engine::DateTime::UtcNow());
    int unlockEvents = 0;
    // Attached after the unlock made by hand above, which is therefore not counted.
    auto counting = unlocks.OnUnlocked().Subscribe([&](const PlayerStatus::UnlockItem&) { ++unlockEvents; });
    const int before = static_cast<int>(battleship->Officers().size());

    Velmora::TestSupport::LogCapture log;
    // All three come aboard, but just one unlock is raised: pirate-smuggler is unlocked already,
    // and the generated officer raises none. The "17" is the generated officer's seed, needed with
    // the id to find it again.
    Apply(Result({{Type::Officer, 1, "pirate-smuggler"},
                  {Type::Officer, 1, "church-evangelist"},
                  {Type::Officer, 1, "officer-procedural-2", "17"}}));
    EXPECT_EQ(static_cast<int>(battleship->Officers().size()), before + 3);
    EXPECT_EQ(tier2Count, 2);  // church-evangelist and the generated second-tier officer
    EXPECT_EQ(unlockEvents, 1);
    EXPECT_TRUE(unlocks.IsUnlocked("officer-church-evangelist"));
    EXPECT_EQ(profile.GetSpecialOfficerGrowth("church-evangelist"), 0);
    EXPECT_TRUE(log.asserts.empty()) << ::testing::PrintToString(log.asserts);
    // The generated officer keeps its definition with the battleship.
    EXPECT_NE(battleship->GetOfficer("officer-procedural-2", 17), nullptr);

    // An officer whose key the profile does not list is still unlocked, with a report.
    Apply(Result({{Type::Officer, 1, "mara-voss"}}));
    EXPECT_TRUE(unlocks.IsUnlocked("officer-mara-voss"));
    EXPECT_EQ(log.TakeAsserts(),
              std::vector<std::string>{"Officer unlock key \"officer-mara-voss\" is not unlockable !"});

    // Without a profile the officer still comes aboard.
    Apply(Result({{Type::Officer, 1, "sable-orin"}}), nullptr);
    EXPECT_EQ(OfficersWithId("sable-orin"), 1);
}

TEST_F(OutcomeApplicationTest, UpgradesAreNamedIgnoringCase) {
    PlayerStatus::UpgradeModel& upgrades = *battleship->UpgradeModel();
    // The starting level is read from the ship, and the check is on the rise: "hull" and "HULL"
    // add one level each, while "Hul" is refused and not taken as a short form.
    const int hull = upgrades.GetUpgradeCurrentLevel(PlayerStatus::UpgradeType::Hull);
    Velmora::TestSupport::LogCapture log;
    Apply(Result(
        {{Type::Upgrade, 1, "", "hull"}, {Type::Upgrade, 1, "", "Hul"}, {Type::Upgrade, 1, "", "HULL"}}));
    EXPECT_EQ(upgrades.GetUpgradeCurrentLevel(PlayerStatus::UpgradeType::Hull), hull + 2);
    EXPECT_EQ(log.TakeAsserts(),
              std::vector<std::string>{
                  "Hul is not a valid upgrade type. Change the outcome 'additionnal information' "
                  "field with a value from the UpgradeType enum"});
}

TEST_F(OutcomeApplicationTest, TheScrapperMutatorWrecksGainedWreckableSquadrons) {
    const auto* wreckable = ShippedSquadron("fighter-mk1");
    // With a squadron that cannot be wrecked, the checks below would say nothing about the
    // mutator.
    ASSERT_TRUE(wreckable->IsWreckable());
    // The same gain without the mutator comes first and arrives whole, so the wreck further down
    // is the mutator's doing.
    Apply(Result({{Type::Squadron, 1, "fighter-mk1"}}));
    EXPECT_FALSE(battleship->Squadrons().back()->Wrecked());

    battleship->SetMutator("MutatorScrapper", 0);
    ASSERT_TRUE(battleship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorScrapper));
    const std::size_t before = battleship->Squadrons().size();
    // The weapon and the auxiliary system come in the same list to show that the mutator leaves
    // other gains in place and wrecks the squadron alone.
    Apply(Result({{Type::Squadron, 1, "fighter-mk1"},
                  {Type::BattleshipWeapon, 1, "laser-mk1"},
                  {Type::AuxiliarySystem, 1, "RepairDrones"}}));
    ASSERT_EQ(battleship->Squadrons().size(), before + 1);
    EXPECT_TRUE(battleship->Squadrons().back()->Wrecked());
    EXPECT_EQ(battleship->Weapons().back()->Id(), "laser-mk1");
    EXPECT_TRUE(battleship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::RepairDrones));
}

}  // namespace
}  // namespace Velmora
