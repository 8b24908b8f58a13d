/*
 * Starts runs through GameState and checks what RunState and its player state do with them: seeds,
 * sectors, shops, quests, difficulty, story events and the profile they write to. The tests share
 * one fixture that loads the configuration, creates a new profile and captures log messages. Most
 * tests call StartNewRun first and then read the run back through the game state, while a few
 * construct a RunState directly to look at its constructor alone. The profile and the current run
 * are reached through static accessors, so a step that replaces either one changes what later
 * lines of the same test see. Reported asserts are part of the expected results, and lists of them
 * are emptied just before the step under test.
 */
#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeRun.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "2_rules/events/SimulationGameState.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopDatabase.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/SystemType.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/ICurrentProfile.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SerializableSaveState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Velmora {
namespace {

// Used wherever a test needs a run with a battleship, both for directly started runs and for the
// scratch run of a simulation.
constexpr const char* kBattleshipId = "player-empire";

// Members are built in order and destroyed in reverse: the game is set up before the log capture
// begins, and the capture ends before the game is torn down.
class RunStateTest : public ::testing::Test {
protected:
    TestSupport::RunGame game;
    Velmora::TestSupport::LogCapture log;
};

// What a new run from a seed made: its sources, its first map and its starting crew.
struct RunFingerprint {
    int runSeed = 0;
    int sectorSeed = 0;
    std::string map;
    std::vector<std::string> roster;
};

// Replaces the current run with one from the given seed and flattens it into plain values. These
// stay valid after the next call has replaced the run again, which is what lets two runs be
// compared. The battleship is set before Initialize, so the description includes its crew.
RunFingerprint StartAndDescribe(int _seed) {
    GameState::StartNewRun(_seed, false);
    RunState& run = *GameState::CurrentRunState();
    run.SetBattleShip(kBattleshipId, {});
    run.Initialize();
    RunFingerprint print;
    print.runSeed = run.CurrentRunRandomizer().Seed();
    print.sectorSeed = run.CurrentSectorRandomizer().Seed();
    // The map is compared as JSON text, so a difference in any serialized value makes two maps
    // unequal, and no graph comparison is needed.
    print.map = Engine::JsonRecord::ToJson(run.CurrentSectorNavigationModel()->ToSerializableData()).dump();
    const auto battleship = run.PlayerState().Battleship();
    // Without a battleship the roster stays empty. The caller checks for that, because two empty
    // rosters would otherwise count as equal.
    if (battleship != nullptr) {
        // Officers come first, then squadrons, in the order the battleship holds them, so the same
        // crew in another order counts as a different roster.
        for (const auto& officer : battleship->Officers())
            print.roster.push_back(officer->GetDefinition()->Id());
        for (const auto& squadron : battleship->Squadrons())
            print.roster.push_back(squadron->GetDefinition()->Id());
    }
    return print;
}

TEST_F(RunStateTest, SameSeedGivesSameSourcesMapAndRoster) {
    // These messages come with starting several runs in quick succession without the fight code,
    // and say nothing about the seeds.
    log.Allow("No fight-side factory registered: no ");
    log.Allow("Time span between two immediate saves");
    const RunFingerprint first = StartAndDescribe(1234);
    const RunFingerprint second = StartAndDescribe(1234);
    EXPECT_EQ(first.runSeed, 1234);
    EXPECT_EQ(first.sectorSeed, second.sectorSeed);
    EXPECT_EQ(first.map, second.map);
    EXPECT_FALSE(first.roster.empty());
    EXPECT_EQ(first.roster, second.roster);
    // Guards against a map that ignores the seed: without it, a constant map would pass the
    // comparisons above.
    const RunFingerprint other = StartAndDescribe(99);
    EXPECT_NE(first.map, other.map);
}

TEST_F(RunStateTest, SourcesChainFromRunToSectorToMap) {
    GameState::StartNewRun(77, true);
    RunState& run = game.Run();
    // The first sector's source is the run source's first child.
    Tools::SeededRandomizer replay(77);
    // The replay source has to be asked for children in the same order as the run asks its own,
    // because the next child taken from it below is compared with the second sector.
    EXPECT_EQ(run.CurrentSectorRandomizer().Seed(), replay.CreateChild(0).Seed());
    EXPECT_EQ(run.CurrentRunRandomizer().GenerationCount(), 1);
    ASSERT_NE(run.CurrentSectorNavigationModel(), nullptr);
    // Built anew from the sector's seed, so it starts at its first child whatever the run has
    // already drawn from its own sector source. The map's seed must be that first child.
    Tools::SeededRandomizer sector(run.CurrentSectorRandomizer().Seed());
    EXPECT_EQ(run.CurrentSectorNavigationModel()->Graph().Seed(), sector.CreateChild().Seed());

    // Predicted before the run moves on; the run then has to arrive at the same seed by itself,
    // with its generation count going from 1 to 2.
    const int nextSeed = replay.CreateChild().Seed();
    run.NextSector();
    EXPECT_EQ(run.CurrentSectorRandomizer().Seed(), nextSeed);
    EXPECT_EQ(run.CurrentRunRandomizer().GenerationCount(), 2);
}

TEST_F(RunStateTest, NextSectorCountsAndMovesThePlayerToTheEntrance) {
    GameState::StartNewRun(5, true);
    RunState& run = game.Run();
    SaveState& profile = game.Profile();
    // Read after the run has started, so the checks below measure only what the NextSector calls
    // add.
    const int done = profile.sectorDone;
    const int tried = profile.sectorTried;
    const int prototypeSeed = profile.StartingBattleshipPrototypeSeed();
    int sectorChanges = 0;
    // Declared after the counter its handler captures by reference, so it is destroyed before the
    // counter.
    Engine::Subscription subscription = run.OnSectorChanged.Subscribe([&] { ++sectorChanges; });

    run.NextSector();
    EXPECT_EQ(run.SectorNumber(), 2);
    EXPECT_NE(profile.StartingBattleshipPrototypeSeed(), prototypeSeed);  // sector 2 reached
    EXPECT_EQ(profile.sectorDone, done + 1);
    EXPECT_EQ(profile.sectorTried, tried + 1);
    EXPECT_EQ(sectorChanges, 1);
    EXPECT_EQ(run.PlayerState().CurrentSystem(), run.CurrentSectorNavigationModel()->Graph().RootSystem());
    EXPECT_EQ(run.PlayerState().totalSectorDifferentPoiVisited, 0);

    const int seedAtTwo = profile.StartingBattleshipPrototypeSeed();
    // With an explicit number the run goes to that sector, here back from 2 to 1. It still counts
    // as one more sector done and tried, but the prototype seed stays as it was when sector 2 was
    // reached.
    run.NextSector(1);
    EXPECT_EQ(run.SectorNumber(), 1);
    EXPECT_EQ(profile.StartingBattleshipPrototypeSeed(), seedAtTwo);
    EXPECT_EQ(profile.sectorDone, done + 2);
    EXPECT_EQ(profile.sectorTried, tried + 2);
}

TEST_F(RunStateTest, GraphZoneFollowsTheScreenUpToSixteenByNine) {
    struct Case {
        int width, height;
        float zoneWidth;
    };
    // The zone is 10 high and follows the screen's ratio: 1600x1200 gives 10 * 1600 / 1200 =
    // 13.333. 2560x1080 would give about 23.7 but is held at 10 * 16 / 9 = 17.778, the same width
    // as 1920x1080.
    for (const Case& c : {Case{1600, 1200, 13.333f}, Case{2560, 1080, 17.778f}, Case{1920, 1080, 17.778f}}) {
        SCOPED_TRACE(c.width);
        // The screen size is a global setting; the fixture's game resets the device when the test
        // ends.
        Engine::Device::SetScreenSize(c.width, c.height);
        const Engine::Rect zone = RunState::ComputeGraphZone();
        EXPECT_NEAR(zone.width, c.zoneWidth, 0.001f);
        EXPECT_FLOAT_EQ(zone.height, 10.0f);
        // The inner zone starts at the left and bottom padding and loses the padding of both sides
        // in each direction, so its origin is not zero even though only sizes seem to shrink.
        const Engine::Rect inner = RunState::ComputeGraphZonePaddingRemoved();
        const Padding padding = game.Config().NavigationConfiguration().mapPadding;
        EXPECT_FLOAT_EQ(inner.x, padding.left);
        EXPECT_FLOAT_EQ(inner.y, padding.bottom);
        EXPECT_NEAR(inner.width, c.zoneWidth - padding.Horizontal(), 0.001f);
        EXPECT_FLOAT_EQ(inner.height, 10.0f - padding.Vertical());
    }
}

TEST_F(RunStateTest, NextShopExcludesKindsOnlyAfterARepeat) {
    GameState::StartNewRun(8, false);
    RunState& run = game.Run();
    // A history of shop kinds with the newest last, the kinds that may not come next, and the part
    // of the history that must remain in front of the new pick.
    struct Case {
        std::vector<std::string> history;
        std::vector<std::string> excluded;
        std::vector<std::string> kept;
    };
    // Only the last three entries matter. Three different kinds exclude nothing; ArmyDepot,
    // Mecano, ArmyDepot holds a repeat and excludes both of its kinds. In the five-entry case the
    // two old Mecano entries are dropped, so Mecano is allowed again and the list ends with four
    // entries, three kept and one new.
    const std::vector<Case> cases = {
        {{"ArmyDepot", "Mecano", "SlavePost"}, {}, {"ArmyDepot", "Mecano", "SlavePost"}},
        {{"ArmyDepot", "Mecano", "ArmyDepot"}, {"ArmyDepot", "Mecano"}, {"ArmyDepot", "Mecano", "ArmyDepot"}},
        {{"Mecano", "Mecano", "ArmyDepot", "SlavePost", "ArmyDepot"},
         {"ArmyDepot", "SlavePost"},
         {"ArmyDepot", "SlavePost", "ArmyDepot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.history.size());
        // A single draw could miss an excluded kind by luck, so the same history is tried with
        // twelve seeds.
        for (int seed = 0; seed < 12; ++seed) {
            // GetNextShop changes this list, so it has to be put back before each draw; otherwise
            // later seeds would start from a different history.
            run.LastShopsSeen() = c.history;
            Tools::SeededRandomizer randomizer(seed);
            const Shop* shop = run.GetNextShop(randomizer);
            ASSERT_NE(shop, nullptr);
            for (const std::string& kind : c.excluded) EXPECT_NE(shop->Type(), kind);
            std::vector<std::string> expected = c.kept;
            expected.push_back(shop->Type());
            EXPECT_EQ(run.LastShopsSeen(), expected);
        }
    }
}

TEST_F(RunStateTest, NextShopFallsBackToThePlainFilterAndNeverFails) {
    log.Expect("No shop definition passes the \"shop\" filter");
    GameState::StartNewRun(8, false);
    RunState& run = game.Run();
    Definitions& definitions = game.Config().GameDefinitions();
    // Two kinds only: a repeat among the last three excludes both.
    definitions.SetDatabase(DatabaseType::Shops,
                            TestSupport::MakeDatabase<Events::ShopDatabase>(
                                {TestSupport::MakeDefinition<Shop>("depot", {"type=ArmyDepot"}),
                                 TestSupport::MakeDefinition<Shop>("garage", {"type=Mecano"})}));
    Tools::SeededRandomizer randomizer(3);
    run.LastShopsSeen() = {"ArmyDepot", "Mecano", "ArmyDepot"};
    // Both kinds are excluded here, so a strict filter would leave nothing. A shop must still come
    // back, and it joins the three kept entries.
    const Shop* shop = run.GetNextShop(randomizer);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(run.LastShopsSeen().size(), 4u);

    // With no shops at all even the fallback finds nothing: the result is null, so callers have to
    // check it, and the history stays unchanged because there is no pick to add.
    definitions.SetDatabase(DatabaseType::Shops, TestSupport::MakeDatabase<Events::ShopDatabase>({}));
    run.LastShopsSeen() = {"ArmyDepot"};
    EXPECT_EQ(run.GetNextShop(randomizer), nullptr);
    EXPECT_EQ(run.LastShopsSeen(), std::vector<std::string>{"ArmyDepot"});
}

TEST_F(RunStateTest, QuestsAreCheckedAndKeptOnce) {
    GameState::StartNewRun(3, false);
    RunState& run = game.Run();
    const std::string questId = "quest-salvage-run";
    // The definition needs the quest tag as well as the id, since AddQuest checks for both and
    // would otherwise report an assert on the first add.
    game.Config().GameDefinitions().SetDatabase(
        DatabaseType::Events,
        TestSupport::MakeDatabase<Events::EventDatabase>(
            {TestSupport::MakeDefinition<Events::EventDefinition>(questId, {"special=quest"})}));

    // Drops what starting the run may have reported, so that the list holds only asserts from
    // AddQuest.
    log.asserts.clear();
    run.AddQuest(questId);
    EXPECT_TRUE(log.asserts.empty());
    run.AddQuest(questId);
    EXPECT_EQ(run.QuestsInProgressList(), std::vector<std::string>{questId});
    EXPECT_EQ(log.asserts, std::vector<std::string>{"Each quest should appear only once"});

    log.asserts.clear();
    // An unknown quest is reported but still added, which is why the list grows to two. The check
    // warns; it does not refuse.
    run.AddQuest("no-such-quest");
    EXPECT_EQ(log.asserts,
              std::vector<std::string>{"added quests should have a definition with the right tag"});
    EXPECT_EQ(run.QuestsInProgressList().size(), 2u);

    run.CleanQuests();
    // Sector 3 is the last one. As with the unknown id, adding a quest there is reported and the
    // quest is kept anyway. The list was emptied first so that the known quest is not a duplicate.
    run.NextSector(3);
    log.asserts.clear();
    run.AddQuest(questId);
    EXPECT_EQ(log.asserts, std::vector<std::string>{"quests should not be added during the last sector"});
    EXPECT_EQ(run.QuestsInProgressList(), std::vector<std::string>{questId});

    log.asserts.clear();
    // Of two equal entries the later one stays: the first "a" goes, leaving b, a, c. The order of
    // the result therefore depends on which duplicate is removed.
    const std::vector<std::string> saved = {"a", "b", "a", "c"};
    run.LoadQuestsInProgress(saved);
    EXPECT_EQ(run.QuestsInProgressList(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(log.TakeAsserts(), std::vector<std::string>{"Quests in Progress should never have duplicates"});
}

TEST_F(RunStateTest, ChapterRaisesTheProfileButNeverLowersIt) {
    game.Profile().SetChapterNumber(5);
    // The constructor alone writes the chapter to the profile, and only upwards: 3 leaves the
    // profile's 5 in place, while 6 below raises it.
    RunState atThree(Tools::SeededRandomizer(1), 3);
    EXPECT_EQ(atThree.ChapterNumber(), 3);
    EXPECT_EQ(game.Profile().ChapterNumber(), 5);
    RunState atSix(Tools::SeededRandomizer(1), 6);
    EXPECT_EQ(game.Profile().ChapterNumber(), 6);
}

TEST_F(RunStateTest, DifficultyReachesTheProfileAndTheStartingScrap) {
    log.Expect("Unknown difficulty None", 2);
    GameState::StartNewRun(2, false);
    RunState& run = game.Run();
    run.SetDifficulty(Difficulty::Hard);
    EXPECT_EQ(game.Profile().Difficulty(), Difficulty::Hard);
    ASSERT_NE(run.CurrentDifficultyConfiguration(), nullptr);
    EXPECT_EQ(run.PlayerState().Scrap(), run.CurrentDifficultyConfiguration()->StartingScrap());
    // Compares addresses, not values: the run must point at the entry of the hard set for its own
    // chapter.
    EXPECT_EQ(run.CurrentDifficultyConfiguration(),
              game.Config().HardDifficultyConfiguration().GetDifficultyForChapter(run.ChapterNumber()));

    // None has no set of its own. It is reported and the run falls back to the normal set, so a
    // configuration is still available.
    run.SetDifficulty(Difficulty::None);
    EXPECT_EQ(run.CurrentDifficultyConfiguration(),
              game.Config().NormalDifficultyConfiguration().GetDifficultyForChapter(run.ChapterNumber()));
    EXPECT_EQ(log.asserts.back(), "Unknown difficulty None");
}

// The battleship chosen for a run carries the hull-bar and hull upgrades its difficulty gives,
// whoever chooses it (the customization screen, a simulation, the bot): one level more each than
// the definition's own for every extra the difficulty names.
TEST_F(RunStateTest, TheChosenBattleshipCarriesItsDifficultysHullUpgrades) {
    log.Allow("No fight-side factory registered: no ");
    // Each new run saves at once.
    log.Allow("Time span between two immediate saves");
    // Starts a new run with the same seed for each difficulty, so that only the difficulty can
    // change the levels. It is set before the battleship, which takes its extra hull levels from
    // it. Returns the hull-bar level first, then the hull level.
    auto levels = [](Difficulty _difficulty) {
        GameState::StartNewRun(3, false);
        RunState& run = *GameState::CurrentRunState();
        run.SetDifficulty(_difficulty);
        run.SetBattleShip(kBattleshipId, {});
        const auto battleship = run.PlayerState().Battleship();
        const PlayerStatus::UpgradeModel* upgrades =
            battleship != nullptr ? battleship->UpgradeModel() : nullptr;
        // An ASSERT would return without a value, which a lambda returning a pair cannot do, so
        // the failure is recorded here and -1, -1 is returned.
        EXPECT_NE(upgrades, nullptr);
        if (upgrades == nullptr) return std::pair{-1, -1};
        return std::pair{upgrades->GetUpgradeCurrentLevel(PlayerStatus::UpgradeType::HullBar),
                         upgrades->GetUpgradeCurrentLevel(PlayerStatus::UpgradeType::Hull)};
    };
    // Normal may give extras too, so the checks compare differences, which cancels the
    // definition's own levels. If Normal gave 1 extra level and Hard 3, the hard battleship would
    // have to be 2 levels higher, whatever level it starts from.
    const auto base = levels(Difficulty::Normal);
    const DifficultyConfiguration* normal =
        game.Config().NormalDifficultyConfiguration().GetDifficultyForChapter(1);
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Hard}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        const auto& set = difficulty == Difficulty::Easy ? game.Config().EasyDifficultyConfiguration()
                                                         : game.Config().HardDifficultyConfiguration();
        const DifficultyConfiguration* chosen = set.GetDifficultyForChapter(1);
        const auto got = levels(difficulty);
        EXPECT_EQ(got.first - base.first,
                  chosen->AdditionaPlayerHullBarUpgrade() - normal->AdditionaPlayerHullBarUpgrade());
        EXPECT_EQ(got.second - base.second,
                  chosen->AdditionaPlayerHullLifeUpgrade() - normal->AdditionaPlayerHullLifeUpgrade());
    }
}

TEST_F(RunStateTest, VictoryUnlockKeyByChapter) {
    struct Case {
        int chapter;
        std::optional<std::string> key;
    };
    // Chapter 6 has no key at first, because its reward depends on an achievement as well as on
    // the chapter.
    for (const Case& c : {Case{1, "battleship-player-scrapper"}, Case{2, "battleship-player-church"},
                          Case{5, "battleship-player-pirate"}, Case{6, std::nullopt}}) {
        SCOPED_TRACE(c.chapter);
        RunState run(Tools::SeededRandomizer(1), c.chapter);
        EXPECT_EQ(run.VictoryUnlockKey(), c.key);
    }
    // With the achievement in the profile, the same chapter 6 that gave no key in the loop now
    // gives the skin.
    game.Profile().AchievementsModel().Achieve("achievement_win_all_chapers_with_all_bs_hard");
    RunState last(Tools::SeededRandomizer(1), 6);
    EXPECT_EQ(last.VictoryUnlockKey(), std::optional<std::string>("skin-vadar-grand-admiral"));
}

TEST_F(RunStateTest, HistoriesOfANewRun) {
    RunState run(Tools::SeededRandomizer(1), 1);
    EXPECT_EQ(run.SaveVersionHistory(), std::vector<std::string>{"3.0.1"});
    EXPECT_EQ(run.PlayModeHistory(), std::vector<std::string>{"Normal"});
    // Only the number of entries is checked, so the test does not depend on the game version it is
    // built with.
    EXPECT_EQ(run.GameVersionHistory().size(), 1u);
    EXPECT_FALSE(run.IsBeforeBigUpdate());
    EXPECT_FALSE(run.IsBeforeBrenvaleUpdate());
}

TEST_F(RunStateTest, CurrentRunAnswersTheSeamsUntilDropped) {
    GameState::StartNewRun(4, true);
    RunState* run = GameState::CurrentRunState();
    // The run is handed out through several interfaces. Each comparison converts the pointer to
    // the interface type first, so it holds even where a base lies at another address inside the
    // object.
    EXPECT_EQ(CurrentRun::Get(), run);
    EXPECT_EQ(Outcomes::OutcomeRun::Get(), run);
    EXPECT_EQ(&Navigation::NavigationContext::Get(), run);
    EXPECT_EQ(PlayerStatus::StoryContext::Get(), run);
    EXPECT_EQ(PlayerStatus::IPlayerRun::Get(), run);
    EXPECT_NE(CurrentProfile::Get(), nullptr);
    EXPECT_NE(Dialogs::SimulationGameState::Get(), nullptr);

    // The raw pointer is not used after this, as dropping the run may free it. The navigation
    // context is returned by reference and cannot be null, so its absence is asked for with
    // HasContext instead.
    GameState::SetCurrentRunState(nullptr);
    EXPECT_EQ(CurrentRun::Get(), nullptr);
    EXPECT_EQ(Outcomes::OutcomeRun::Get(), nullptr);
    EXPECT_FALSE(Navigation::NavigationContext::HasContext());
    EXPECT_EQ(PlayerStatus::StoryContext::Get(), nullptr);
    EXPECT_EQ(PlayerStatus::IPlayerRun::Get(), nullptr);
}

TEST_F(RunStateTest, ADroppedRunsGraphHearsNoMoreStory) {
    GameState::StartNewRun(4, true);
    // Holding the shared pointer keeps the run alive after it is dropped. The handler count of
    // zero at the end must then come from dropping the run, not from its destruction.
    std::shared_ptr<RunState> run = GameState::CurrentRunStatePtr();
    auto& storyEvent = game.Profile().StoryProgression().OnStoryProgressionChanged();
    EXPECT_EQ(storyEvent.HandlerCount(), 1u);
    run->NextSector();  // a new graph replaces the old one's subscription
    EXPECT_EQ(storyEvent.HandlerCount(), 1u);
    GameState::SetCurrentRunState(nullptr);
    EXPECT_EQ(storyEvent.HandlerCount(), 0u);
}

// The last-fuel warning waits for the player's answer; without a panel the test answers it, as the
// player would. Only in confined mode does a panel with a confirm button answer yes by itself.
// The map's choice of the event seen longest ago is the profile's: an event never seen first,
// else the entry whose seen mark lies deepest in the list (seen lists can hold an event twice
// once new faction events are spread over them).
TEST_F(RunStateTest, TheOldestEventIsTheProfilesPick) {
    // The seen list is set by writing the profile out, editing that data and creating a new
    // profile from it. The new profile becomes the current one before the run starts.
    std::unique_ptr<Serialization::SerializableSaveState> document = game.Profile().ToSerialisableData();
    document->lastSeenEvents = {"x", "y", "x"};  // the most recent first
    GameState::SetCurrentSaveState(SaveState::CreateFromData(*document));
    GameState::StartNewRun(4, false);
    const auto x = TestSupport::MakeDefinition<Events::EventDefinition>("x");
    const auto y = TestSupport::MakeDefinition<Events::EventDefinition>("y");
    const auto z = TestSupport::MakeDefinition<Events::EventDefinition>("z");
    const Navigation::INavigationContext& map = Navigation::NavigationContext::Get();
    using List = std::vector<const Events::EventDefinition*>;
    // The deepest mark counts, not the first: x lies at positions 0 and 2, y at 1. So x is the
    // oldest although it is also the most recent.
    EXPECT_EQ(map.GetOldestEvent(List{x.get(), y.get()}), x.get());
    // Null candidates are skipped, and z wins over x because it is not in the seen list. A list
    // with nothing but null gives null.
    EXPECT_EQ(map.GetOldestEvent(List{nullptr, x.get(), z.get()}), z.get());
    EXPECT_EQ(map.GetOldestEvent(List{nullptr}), nullptr);
}

TEST_F(RunStateTest, TheLastFuelWarningWaitsForTheAnswer) {
    GameState::StartNewRun(4, false);
    PlayerStatus::PlayerState& player = game.Run().PlayerState();
    // A stock of 1 and a consumption of 1 leave nothing, which is the case the warning is for.
    player.RestoreResources(1, 0, 0);
    std::vector<bool> answers;
    const auto ask = [&] {
        player.CheckFuelBeforeConsumption([&](bool _go) { answers.push_back(_go); }, 1, true);
    };

    // The stock is not refilled between rounds, yet the question comes up again, so the check only
    // asks and does not consume. The callback must stay silent until Answer is called, then run
    // once with that answer.
    for (const bool answer : {false, true}) {
        ask();
        EXPECT_TRUE(answers.empty());
        ASSERT_TRUE(UI::ConfirmPanel::HasPendingQuestion());
        EXPECT_EQ(UI::ConfirmPanel::PendingMessage(),
                  Tools::Internationalization::i18n::t("velx.exploration.fuel.lastWarning"));
        UI::ConfirmPanel::Answer(answer);
        EXPECT_EQ(answers, std::vector<bool>{answer});
        EXPECT_FALSE(UI::ConfirmPanel::HasPendingQuestion());
        answers.clear();
    }

    // Confined mode answers by itself only in a development build; a release build still asks.
    GameConfig::SetGameInConfinedMode(true);
    ask();
    // Switched off before the results are checked, so this global setting cannot outlast the test.
    GameConfig::SetGameInConfinedMode(false);
    if (Engine::Device::IsDevelopmentBuild()) {
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_FALSE(UI::ConfirmPanel::HasPendingQuestion());
    } else {
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(UI::ConfirmPanel::HasPendingQuestion());
    }
    // A build that still asks leaves its question open, and the panel's state is static; resetting
    // it keeps the question from reaching the next test.
    UI::ConfirmPanel::Reset();
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

TEST_F(RunStateTest, PlayerMovesCountFirstVisitsOnly) {
    GameState::StartNewRun(6, true);
    RunState& run = game.Run();
    PlayerStatus::PlayerState& player = run.PlayerState();
    std::vector<Navigation::NavigationSystem*> systems;
    std::vector<Navigation::POI*> pois;
    Engine::Subscription systemChanges = player.OnCurrentSystemChanged.Subscribe(
        [&](Navigation::NavigationSystem* _s) { systems.push_back(_s); });
    Engine::Subscription poiChanges =
        player.OnCurrentPoiChanged.Subscribe([&](Navigation::POI* _p) { pois.push_back(_p); });

    // Both subscriptions are in place by now, so the move to the entrance is recorded. It sets the
    // system and then its sun as the current point.
    run.ResetPlayerPosition(true);
    Navigation::NavigationSystem* root = run.CurrentSectorNavigationModel()->Graph().RootSystem();
    ASSERT_EQ(systems, std::vector<Navigation::NavigationSystem*>{root});
    EXPECT_TRUE(root->IsVisited());
    EXPECT_EQ(player.CurrentPOI(), root->Sun());
    const int counted = player.totalSectorDifferentPoiVisited;
    // Arriving at the sun counts as one visited point, except in the story premises, where it is
    // not counted.
    EXPECT_EQ(counted, run.IsInStoryPremises() ? 0 : 1);

    run.ResetPlayerPosition(true);  // already there: nothing moves
    EXPECT_EQ(systems.size(), 1u);
    EXPECT_EQ(pois.size(), 1u);
    // Leaving for no point raises no change event: the two events counted at the end are the first
    // arrival and the return.
    player.ChangeCurrentPOI(nullptr);
    player.ChangeCurrentPOI(root->Sun());  // a known point: no new count, the event again
    EXPECT_EQ(player.totalSectorDifferentPoiVisited, counted);
    EXPECT_EQ(pois.size(), 2u);
}

// Arriving at a point gives it its story event and saves at once; the story's dialog starts a
// moment later with the same event, which must not save at once again (two immediate saves that
// close together are a fault the save spacing check reports), but leaves it to the next save.
TEST_F(RunStateTest, AStoryEventThePointAlreadyHoldsIsNotSavedTwiceAtOnce) {
    GameState::StartNewRun(6, true);
    RunState& run = game.Run();
    run.ResetPlayerPosition(true);
    Navigation::POI* point = run.PlayerState().CurrentPOI();
    ASSERT_NE(point, nullptr);
    run.SetCurrentPoiEventIdAndSave("story-c1-star");
    // Empties the list of the asserts from the saves so far, which follow each other closely, so
    // the next check sees only what the repeated event reports.
    log.TakeAsserts();
    run.SetCurrentPoiEventIdAndSave("story-c1-star");
    EXPECT_TRUE(log.TakeAsserts().empty());
    EXPECT_TRUE(SaveFiles::IsSavePending());
    EXPECT_EQ(point->EventId().value_or(""), "story-c1-star");
    run.SetCurrentPoiEventIdAndSave("story-c1-signal");  // another event is saved at once
    // The immediate save also settles the one left pending by the repeated event, so nothing
    // remains to be written.
    EXPECT_FALSE(SaveFiles::IsSavePending());
    EXPECT_EQ(point->EventId().value_or(""), "story-c1-signal");
    log.TakeAsserts();
}

TEST_F(RunStateTest, ScratchRunPutsTheLiveProfileAndRunAside) {
    log.Allow("No fight-side factory registered: no ");
    GameState::StartNewRun(9, true);
    // Kept as plain addresses, to prove afterwards that the very same objects return and not
    // copies of them.
    SaveState* liveProfile = GameState::CurrentSaveState();
    RunState* liveRun = GameState::CurrentRunState();
    auto& liveStory = liveProfile->StoryProgression().OnStoryProgressionChanged();
    {
        // The scope sets up its own profile and run for as long as the block lasts; leaving the
        // block puts the live ones back. Its run has a battleship but no generated map.
        Dialogs::ScratchRunScope scratch(123, kBattleshipId);
        EXPECT_TRUE(Dialogs::SimulationGameState::IsSimulationRunning());
        EXPECT_NE(GameState::CurrentSaveState(), liveProfile);
        ASSERT_NE(GameState::CurrentRunState(), nullptr);
        EXPECT_NE(GameState::CurrentRunState(), liveRun);
        EXPECT_TRUE(GameState::HasBattleship());
        EXPECT_FALSE(GameState::HasGraphGenerated());
        // While set aside, the live run's graph no longer listens to its profile's story. It must
        // be subscribed again exactly once afterwards, since a second handler would react twice to
        // one change.
        EXPECT_EQ(liveStory.HandlerCount(), 0u);
    }
    EXPECT_FALSE(Dialogs::SimulationGameState::IsSimulationRunning());
    EXPECT_EQ(GameState::CurrentSaveState(), liveProfile);
    EXPECT_EQ(GameState::CurrentRunState(), liveRun);
    EXPECT_EQ(PlayerStatus::IPlayerRun::Get(), liveRun);
    EXPECT_EQ(liveStory.HandlerCount(), 1u);
}

}  // namespace
}  // namespace Velmora
