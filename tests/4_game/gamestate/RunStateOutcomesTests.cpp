/*
 * These tests apply outcomes to a live run and check what changes, who is told of it and how fight
 * rewards and fight costs are worked out. The fixture builds a fresh seeded run in a scratch
 * directory and installs a telemetry sink, so a test can compare the player's state, the
 * listeners' calls and the reported outcomes after ApplyOutcome. Expected rewards are rebuilt from
 * a second randomizer with the same seed, which holds only while both sides draw in the same
 * order. The fight's cost needs SavePreFightState before the damage and GetPostFightResults after
 * it.
 */
#include "1_foundation/engine/FilesTestSupport.h"
#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "support/LogCapture.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/DataDirectories.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/save/SerializableRunState.h"
#include "3_services/platform/AnalyticsHooks.h"
#include "4_game/gamestate/FightResults.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Velmora {
namespace {

using Outcomes::OutcomeContext;
using Outcomes::OutcomeItem;
using Outcomes::OutcomeResult;
using Type = Outcomes::OutcomeItemType;

// A new run of the shipped content with the player's battleship, held by the game state.
class RunOutcomesTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    void SetUp() override {
        BattleshipTest::SetUp();
        // Starting the run saves: into a scratch data directory, never the player's.
        Engine::DataDirectories::SetOverride(dataDirectory.Path());
        GameState::Reset();
        // Telemetry hears of every applied outcome: its context and item count are kept here.
        Platform::AnalyticsHooks::Sink sink;
        // The lambda captures the fixture, so the sink must not outlive it; TearDown resets the
        // hooks for that reason. It keeps the item count rather than the items.
        sink.outcomeResult = [this](const OutcomeResult& _result) {
            reportedOutcomes.emplace_back(_result.OutcomeResultContext(), _result.OutcomeItems().size());
        };
        // Installed before the run starts, so outcomes applied during setup may be recorded too.
        // Tests therefore read the last entry and not the total.
        Platform::AnalyticsHooks::Install(std::move(sink));
        GameState::NewSaveState();
        GameState::StartNewRun(7);
        // This raw pointer is fetched once. A test that starts another run has to fetch it again.
        run = GameState::CurrentRunState();
        ASSERT_NE(run, nullptr);
        run->SetBattleShip("player-empire", {});
        ASSERT_NE(RunState::PlayerBattleship(), nullptr);
    }
    void TearDown() override {
        // The game state is reset while the scratch directory is still in force; the directory
        // override is lifted only afterwards.
        GameState::Reset();
        Platform::AnalyticsHooks::Reset();
        Engine::DataDirectories::Reset();
        BattleshipTest::TearDown();
    }

    // The outcome the filter picks with the seed, rolled in the victory context.
    static OutcomeResult Rolled(const std::string& _filterId, int _seed) {
        // One randomizer serves the filter's pick first and the roll second, so swapping the two
        // steps would change the result for the same seed.
        Tools::SeededRandomizer randomizer(_seed);
        const auto* outcome = GameConfig::GetDefinitionFromFilterId<Outcomes::OutcomeDefinition>(
            DatabaseType::Outcomes, _filterId, randomizer);
        EXPECT_NE(outcome, nullptr) << _filterId;
        return outcome->ComputeResult(randomizer, OutcomeContext::FightVictory);
    }

    Engine::Testing::ScratchDir dataDirectory;
    std::vector<std::pair<OutcomeContext, std::size_t>> reportedOutcomes;
    RunState* run = nullptr;
};

TEST_F(RunOutcomesTest, ListenersHearOfTheOutcomeBeforeAnythingChanges) {
    PlayerStatus::PlayerState& player = *GameState::PlayerState();
    const int scrap = player.Scrap();
    std::vector<std::string> heard;
    // The text records the scrap at the moment of the call, which is how the test tells a notice
    // sent before the change from one sent after it.
    auto resources = run->OnResourcesGenerated.Subscribe(
        [&](const OutcomeResult&) { heard.push_back("resources, scrap " + std::to_string(player.Scrap())); });
    auto fight =
        run->OnFightGenerated.Subscribe([&](const std::string& _data) { heard.push_back("fight " + _data); });
    auto event =
        run->OnEventGenerated.Subscribe([&](const std::string& _id) { heard.push_back("event " + _id); });

    OutcomeResult result(OutcomeContext::EventOutcome);
    // The event stands first and there are two fights, so the check below shows that notices
    // follow a fixed order (resources, fight, event) and not the item order, and that only the
    // first fight is announced.
    result.OutcomeItems() = {{Type::Event, 1, "ambush-event"},
                             {Type::Fight, 1, "", "ambushed"},
                             {Type::Scrap, 10},
                             {Type::Fight, 1, "", "second"}};
    run->ApplyOutcome(result);
    EXPECT_EQ(heard, (std::vector<std::string>{"resources, scrap " + std::to_string(scrap), "fight ambushed",
                                               "event ambush-event"}));
    EXPECT_EQ(player.Scrap(), scrap + 10);

    // Fuel 0 alone is no resource.
    heard.clear();
    // An outcome without items must be silent as well. The list is not cleared between the two
    // calls, so the one check at the end covers both.
    run->ApplyOutcome(OutcomeResult(OutcomeContext::EventOutcome));
    OutcomeResult nothing(OutcomeContext::EventOutcome);
    nothing.Add(Type::Fuel, 0);
    run->ApplyOutcome(nothing);
    EXPECT_TRUE(heard.empty());
}

TEST_F(RunOutcomesTest, AlertChangesAreCountedAndEveryOutcomeIsReported) {
    // The flag has to start true, or finding it false later would prove nothing.
    ASSERT_TRUE(run->alertChangesSeen);
    OutcomeResult result(OutcomeContext::EventOutcome);
    result.Add(Type::AlertChange, 2);
    result.Add(Type::Quest, 1, "quest-event");
    result.Add(Type::InhibitedFight, 1);
    run->ApplyOutcome(result);
    // The counter grows by the item's amount, not by the number of items: one AlertChange of 2
    // gives 2.
    EXPECT_EQ(run->alertChangesRegistered, 2);
    EXPECT_FALSE(run->alertChangesSeen);
    ASSERT_FALSE(reportedOutcomes.empty());
    EXPECT_EQ(reportedOutcomes.back().second, 3u);

    // A single change goes through the same application.
    const int fuel = GameState::PlayerState()->Fuel();
    run->CreateSimpleOutcomeAndApply(OutcomeContext::MoveBetweenSystem, Type::Fuel, -1);
    EXPECT_EQ(GameState::PlayerState()->Fuel(), fuel - 1);
    EXPECT_EQ(reportedOutcomes.back().first, OutcomeContext::MoveBetweenSystem);
}

TEST_F(RunOutcomesTest, FightRewardsComeFromTheSectorsFiltersRaisedOrFromTheExitsFixedReward) {
    EXPECT_EQ(run->OutcomeFilterId(), "fight-outcome-sector-1");
    // The static call takes a zero-based sector index, so 0 names sector 1, while the run's own
    // filter ids carry the sector number.
    EXPECT_EQ(RunState::GetSurrenderOutcomeId(0), "fight-surrender-outcome-sector-1");
    run->NextSector(3);
    ASSERT_EQ(run->SurrenderOutcomeFilterId(), "fight-surrender-outcome-sector-3");
    const float factor = GameConfig::Configuration()->FightConfiguration().AdditionalRewardFactorBySector();
    ASSERT_GT(factor, 0.0f);

    Tools::SeededRandomizer randomizer(5);
    const OutcomeResult victory = run->GetFightOutcomeResult(randomizer, "");
    // Seed 5 is used afresh here, because the first randomizer has already advanced. The match
    // also requires that the run draws nothing before the pick.
    const OutcomeResult expected =
        FightResults::AdaptOutcomeForSector(Rolled("fight-outcome-sector-3", 5), 3, factor);
    EXPECT_EQ(victory.OutcomeResultContext(), OutcomeContext::FightVictory);
    EXPECT_EQ(victory.OutcomeItems(), expected.OutcomeItems());
    EXPECT_EQ(victory.Ids, expected.Ids);

    Tools::SeededRandomizer surrenderRandomizer(5);
    const OutcomeResult surrender = run->GetSurrenderOutcomeResult(surrenderRandomizer, "");
    EXPECT_EQ(surrender.OutcomeItems(),
              FightResults::AdaptOutcomeForSector(Rolled("fight-surrender-outcome-sector-3", 5), 3, factor)
                  .OutcomeItems());

    // In the exit system: the sector's own reward, as rolled.
    Navigation::NavigationGraph& graph = run->CurrentSectorNavigationModel()->Graph();
    run->ChangeCurrentSystem(graph.EndSystem());
    ASSERT_TRUE(run->CurrentSystemIsExit());
    Tools::SeededRandomizer exitRandomizer(5);
    const OutcomeResult exit = run->GetFightOutcomeResult(exitRandomizer, "");
    Tools::SeededRandomizer rollRandomizer(5);
    // The definition is fetched by its id, so no draw is spent on a pick and the roll gets the
    // first one. Rolled would shift the sequence, and no sector raise is applied here.
    const OutcomeResult rolled =
        GameConfig::GetDefinition<Outcomes::OutcomeDefinition>(DatabaseType::Outcomes, "sector-reward-3")
            ->ComputeResult(rollRandomizer, OutcomeContext::FightVictory);
    EXPECT_EQ(exit.Ids, std::optional<std::string>("sector-reward-3"));
    EXPECT_EQ(exit.OutcomeItems(), rolled.OutcomeItems());
}

TEST_F(RunOutcomesTest, TheFightsCostIsReadAgainstTheSnapshotTakenAtItsSetUp) {
    {
        Velmora::TestSupport::LogCapture log;
        log.Allow("The fight's cost is asked without a snapshot taken when it");
        // Without a snapshot the cost is empty and exactly one report is logged.
        EXPECT_TRUE(run->GetPostFightResults().Empty());
        EXPECT_EQ(log.asserts.size(), 1u);
    }
    PlayerStatus::BattleshipState& battleship = *RunState::PlayerBattleship();
    battleship.AddSquadronState(*ShippedSquadron("fighter-mk1"), false, -1, Engine::Guid());
    battleship.AddOfficerState(*ShippedOfficer("pirate-smuggler"), false, -1, Fight::DockType::supportHull);
    const Fight::OfficerDefinition& officer = *battleship.Officers().back()->GetDefinition();
    const std::string seed = "0";
    // The new squadron's zero-based position as text: with three squadrons it is "2".
    const std::string index = std::to_string(battleship.Squadrons().size() - 1);
    // The snapshot must come after the squadron and officer are added and before the damage, since
    // the cost is the difference between the two states.
    run->SavePreFightState();
    ASSERT_NE(run->preFightState, nullptr);

    // What the fight does to the battleship.
    OutcomeResult fight(OutcomeContext::Unknown);
    fight.OutcomeItems() = {{Type::WreckSquadron, 1, "", index},
                            {Type::HurtOfficer, 1, officer.Id(), seed},
                            {Type::HullChange, -1}};
    run->ApplyOutcome(fight);

    const OutcomeResult cost = run->GetPostFightResults();
    // The wreck was applied with an empty id, yet the cost names "fighter-mk1": the items are
    // derived from the battleship, not copied from the applied outcome.
    const std::vector<OutcomeItem> expected = {
        {Type::WreckSquadron, 1, "fighter-mk1", index},
        {Type::HurtOfficer, 1, officer.Id(), seed},
        {Type::HullChange, -1},
    };
    EXPECT_EQ(cost.OutcomeItems(), expected);
}

}  // namespace
}  // namespace Velmora
