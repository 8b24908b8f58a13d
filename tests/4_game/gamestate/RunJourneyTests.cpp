#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/events/SimulationGameState.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SerializableRunState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
namespace {

using Outcomes::OutcomeContext;
using Outcomes::OutcomeItemType;
using Outcomes::OutcomeResult;

// The docks and deployables of a battleship are made by the fight's factories, which the headless
// game does not have yet: every player battleship built reports its two weapon docks, its two
// squadron docks and its four deployables (two weapons, two squadrons) once.
constexpr std::string_view MISSING_FIGHT_FACTORY = "No fight-side factory registered: no ";
constexpr int MISSING_FIGHT_FACTORY_LINES_PER_BATTLESHIP = 8;

// A whole run played headless through the game state: started from a seed, given outcomes and a
// fight reward, saved and loaded back, moved to the next sector and ended.
class RunJourney : public TestSupport::SavedRunTest {
protected:
    // Playing takes time: the game reports two immediate saves (a run's start and end) closer
    // than half a second apart, which a headless run would otherwise give.
    static void PlayForAMinute() {
        Engine::DateTime::SetNowOverride(
            Engine::DateTime::UtcNow().AddTicks(60 * Engine::DateTime::ticksPerSecond));
        Engine::Time::BeginFrame(60.0f, 60.0);
    }

    static RunState& StartRun(int _seed) {
        PlayForAMinute();
        GameState::StartNewRun(_seed, false);
        RunState& run = *GameState::CurrentRunState();
        run.SetBattleShip("player-empire", {});
        run.Initialize();
        // The sector map screen puts the player at the entrance when it first opens.
        run.ResetPlayerPosition(true);
        return run;
    }

    Velmora::TestSupport::LogCapture log;
    TestSupport::RunGame game;
};

TEST_F(RunJourney, ARunIsPlayedSavedLoadedAdvancedAndWon) {
    RunState& run = StartRun(2024);
    PlayerStatus::PlayerState& player = run.PlayerState();
    ASSERT_TRUE(GameState::HasBattleship());
    ASSERT_TRUE(GameState::HasGraphGenerated());
    ASSERT_NE(player.CurrentSystem(), nullptr);

    // An event's outcome, then a fight's reward drawn from the point of interest's source.
    const int scrapBefore = player.Scrap();
    OutcomeResult outcome(OutcomeContext::EventOutcome);
    outcome.Add(OutcomeItemType::Scrap, 12);
    outcome.Add(OutcomeItemType::Fuel, -1);
    outcome.Add(OutcomeItemType::AlertChange, 1);
    run.ApplyOutcome(outcome);
    EXPECT_EQ(player.Scrap(), scrapBefore + 12);
    Tools::SeededRandomizer fightSource(77);
    run.ApplyOutcome(run.GetFightOutcomeResult(fightSource, {}));
    const std::string beforeSave = run.ToSerializableData().ToJson();

    // The run survives the process: what is loaded writes the same document.
    ASSERT_TRUE(GameState::Save());
    log.Expect(MISSING_FIGHT_FACTORY, MISSING_FIGHT_FACTORY_LINES_PER_BATTLESHIP);
    log.Verify();
    ASSERT_TRUE(GameState::LoadFromFiles());
    // The battleship read back has its four docks and six deployables (the reward added two).
    // The deployable lists are rebuilt once after the load: one line per unit kept.
    log.Expect(MISSING_FIGHT_FACTORY, MISSING_FIGHT_FACTORY_LINES_PER_BATTLESHIP);
    log.Verify();
    RunState& loaded = *GameState::CurrentRunState();
    EXPECT_EQ(loaded.ToSerializableData().ToJson(), beforeSave);

    // The next sector has its own map from the run's next source.
    const int sectorDone = game.Profile().sectorDone;
    const int seedOfSector1 = loaded.CurrentSectorRandomizer().Seed();
    loaded.NextSector();
    EXPECT_EQ(loaded.SectorNumber(), 2);
    EXPECT_NE(loaded.CurrentSectorRandomizer().Seed(), seedOfSector1);
    EXPECT_EQ(game.Profile().sectorDone, sectorDone + 1);
    ASSERT_NE(loaded.PlayerState().CurrentSystem(), nullptr);
    EXPECT_EQ(loaded.PlayerState().CurrentSystem(),
              loaded.CurrentSectorNavigationModel()->Graph().RootSystem());

    // A victory counts in the profile and leaves no run on disk.
    PlayForAMinute();
    GameState::EndRun(RunState::GameOverType::victory);
    EXPECT_FALSE(GameState::HasCurrentRunState());
    EXPECT_TRUE(game.Profile().hasWonLastRun);
    EXPECT_EQ(game.Profile().sectorDone, sectorDone + 2);
    EXPECT_FALSE(GameState::RunStateFileExists());
    EXPECT_TRUE(GameState::SaveStateFileExists());
}

TEST_F(RunJourney, OneSeedPlaysTheSameRunTwice) {
    // Units carry fresh identifiers and the run its number among the profile's runs; everything
    // else comes from the seed.
    auto play = [](int _seed) {
        RunState& run = StartRun(_seed);
        run.NextSector();
        const std::string json =
            std::regex_replace(run.ToSerializableData().ToJson(), std::regex("\"guid\": \"[^\"]*\""), "");
        return std::regex_replace(json, std::regex("\"runNumber\": [0-9]+"), "");
    };
    const std::string first = play(31337);
    const std::string second = play(31337);
    EXPECT_EQ(first, second);
    EXPECT_NE(play(31338), first);
    log.Expect(MISSING_FIGHT_FACTORY, 3 * MISSING_FIGHT_FACTORY_LINES_PER_BATTLESHIP);
}

// A dialog simulation walks a scratch profile: a save asked for meanwhile must not write it over
// the player's files.
TEST_F(RunJourney, NothingIsSavedWhileADialogSimulationWalks) {
    StartRun(5);
    game.Profile().SetLaunchCount(4);
    ASSERT_TRUE(GameState::Save());
    SaveFiles::WaitForSaves();
    const std::optional<std::string> profileBefore =
        Engine::Files::ReadAllText(GameState::GetSaveStateFullPath());
    ASSERT_TRUE(profileBefore.has_value());
    {
        Dialogs::ScratchRunScope scratch(8, "player-empire");
        ASSERT_TRUE(GameState::HasScratchRun());
        EXPECT_FALSE(GameState::ImmediateSave());
        EXPECT_FALSE(GameState::Save());
        GameState::ScheduleSave();
        EXPECT_FALSE(SaveFiles::IsSavePending());
    }
    SaveFiles::WaitForSaves();
    EXPECT_EQ(Engine::Files::ReadAllText(GameState::GetSaveStateFullPath()), profileBefore);
    EXPECT_TRUE(GameState::Save());
    // The run's battleship and the scratch run's.
    log.Expect(MISSING_FIGHT_FACTORY, 2 * MISSING_FIGHT_FACTORY_LINES_PER_BATTLESHIP);
}

// A new profile's first fight is the tutorial's scrapper, whatever battleship the point showed or
// the fight data asked for: no failed pick and no livery of another faction.
TEST_F(RunJourney, TheFirstFightFieldsItsOwnScrapperWhateverThePointShows) {
    StartRun(2024);
    for (const std::string_view cosmetic : {"pirate", "church", "housekb", "scrapper"}) {
        SCOPED_TRACE(cosmetic);
        Tools::SeededRandomizer parent(9);
        PlayerStatus::FightDescriptor descriptor(parent, "cosmetic=" + std::string(cosmetic));
        ASSERT_NE(descriptor.FightDefinition(), nullptr);
        EXPECT_EQ(descriptor.FightDefinition()->Id(), "tier-0-1");
        ASSERT_NE(descriptor.EnemyBattleshipDefinition(), nullptr);
        EXPECT_EQ(descriptor.EnemyBattleshipDefinition()->Id(), "enemy-scrapper-tutorial");
        ASSERT_NE(descriptor.EnemyCosmetics(), nullptr);
        EXPECT_EQ(descriptor.EnemyCosmetics()->Id(), "scrapper-hull-t1");
        std::vector<std::string> asserts = log.TakeAsserts();
        std::erase_if(asserts,
                      [](const std::string& _line) { return _line.starts_with(MISSING_FIGHT_FACTORY); });
        EXPECT_THAT(asserts, ::testing::IsEmpty());
    }
}

// The end of a point's event: it is done, a threat at the point is overcome by it, and only an
// overcome threat's event that tells no story counts as an anomaly event done on the profile (the
// count shapes later anomaly picks).
TEST_F(RunJourney, AnEventEndedCountsAsAnAnomalyOnlyAtAThreat) {
    RunState& run = StartRun(9);
    struct Case {
        const char* name;
        bool threat;
        bool overcome;
        int counted;
    };
    const std::vector<Case> cases = {{"no threat", false, false, 0},
                                     {"threat met by the event", true, false, 1},
                                     {"threat overcome", true, true, 1}};
    std::vector<Navigation::POI*> points;
    Navigation::NavigationGraph& graph = run.CurrentSectorNavigationModel()->Graph();
    std::vector<Navigation::NavigationSystem*> systems{graph.RootSystem()};
    for (std::size_t next = 0; next < systems.size() && points.size() < cases.size(); ++next) {
        for (Navigation::NavigationSystem* connected : systems[next]->ConnectedSystems())
            if (std::find(systems.begin(), systems.end(), connected) == systems.end())
                systems.push_back(connected);
        // A point's event is drawn when the fleet arrives at it.
        run.ChangeCurrentSystem(systems[next]);
        for (const auto& poi : systems[next]->PointsOfInterest()) {
            if (poi != nullptr) run.ChangeCurrentPOI(poi.get());
            if (poi == nullptr || !poi->HasEvent() || poi->EventDefinition() == nullptr ||
                poi->EventDefinition()->HasStoryTag())
                continue;
            if (points.size() < cases.size()) points.push_back(poi.get());
        }
    }
    ASSERT_EQ(points.size(), cases.size());
    SaveState& profile = *GameState::CurrentSaveState();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].name);
        Navigation::POI& poi = *points[index];
        const std::optional<std::string> event = poi.EventId();
        poi.SetPotentialThreat(cases[index].threat);
        if (cases[index].overcome) poi.MarkThreatAsOvercome();
        // The threat does not change the point's event.
        ASSERT_EQ(poi.EventId(), event);
        const int before = profile.anomalyEventDoneCount;
        run.EndPointEvent(poi);
        EXPECT_TRUE(poi.EventWasDone());
        EXPECT_FALSE(poi.HasPotentialThreat());
        EXPECT_EQ(profile.anomalyEventDoneCount - before, cases[index].counted);
    }
    std::vector<std::string> asserts = log.TakeAsserts();
    std::erase_if(asserts, [](const std::string& _line) { return _line.starts_with(MISSING_FIGHT_FACTORY); });
    EXPECT_THAT(asserts, ::testing::IsEmpty());
}

}  // namespace
}  // namespace Velmora
