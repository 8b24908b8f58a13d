/*
 * Drives the static GameState through screen changes, chapter steps, the start and end of runs and
 * the repair of achievements. Its state is shared by the whole process, so the fixtures first
 * bring it to a known point: cleared, with a profile ready for runs, or with a new profile over a
 * small set of defined achievements. A test then calls GameState and reads the effect from the
 * profile, the run, the stored settings or a raised event.
 */
#include "2_rules/profile/ProfileTestSupport.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/definitions/StoryEventItem.h"
#include "1_foundation/engine/StoredSettings.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Velmora {
namespace {

class GameStateScreens : public ::testing::Test {
protected:
    // Reset runs on both sides: before, so that nothing left by an earlier test is seen, and
    // after, so that nothing is passed on.
    void SetUp() override { GameState::Reset(); }
    void TearDown() override { GameState::Reset(); }
};

TEST_F(GameStateScreens, SetCurrentSceneRaisesOnlyOnAChange) {
    std::vector<std::pair<SceneName, SceneName>> raised;
    Engine::Subscription subscription = GameState::OnMainSceneChanged().Subscribe(
        [&](SceneName _previous, SceneName _new) { raised.emplace_back(_previous, _new); });
    GameState::SetCurrentScene(SceneName::Menu);
    GameState::SetCurrentScene(SceneName::Navigation);
    GameState::SetCurrentScene(SceneName::Navigation);  // already shown: nothing
    // The repeated call must not move the previous screen either, or this would read Navigation.
    EXPECT_EQ(GameState::PreviousMainScene(), SceneName::Menu);
    GameState::SetCurrentScene(SceneName::Fight, false);  // silent, both screens move
    EXPECT_EQ(GameState::MainScene(), SceneName::Fight);
    EXPECT_EQ(GameState::PreviousMainScene(), SceneName::Navigation);
    EXPECT_TRUE(GameState::IsInFight());
    // Four calls leave two pairs, since the repeat changed nothing and the fight was set silently.
    // The first screen counts as a change from none.
    EXPECT_EQ(raised, (std::vector<std::pair<SceneName, SceneName>>{
                          {SceneName::none, SceneName::Menu}, {SceneName::Menu, SceneName::Navigation}}));
}

TEST_F(GameStateScreens, ChapterWithoutProfileOrRunIsOne) {
    // Neither a profile nor a run exists after Reset, so these queries have to answer with
    // defaults instead of reading through them.
    EXPECT_EQ(GameState::CurrentChapterNumber(), 1);
    EXPECT_FALSE(GameState::IsEndGame());
    EXPECT_FALSE(GameState::IsEndOfChapter());
    EXPECT_FALSE(GameState::HasPlayerState());
}

class GameStateRuns : public ::testing::Test {
protected:
    TestSupport::RunGame game;
    Velmora::TestSupport::LogCapture log;
};

TEST_F(GameStateRuns, NextChapterNeverLowersNorPassesTheLast) {
    struct Case {
        int profileChapter;
        int currentChapter;
        int expected;
    };
    // The profile moves to the chapter after the one finished, if that is higher: finishing 4
    // takes a profile at 3 to 5, while finishing 2 leaves one at 5 alone. Chapter 6 is the last
    // and has no next, so finishing it changes nothing, and a profile at 4 stays at 4 instead of
    // being raised to 6.
    for (const Case& c : {Case{1, 1, 2}, Case{5, 2, 5}, Case{3, 4, 5}, Case{6, 6, 6}, Case{4, 6, 4}}) {
        SCOPED_TRACE(c.currentChapter);
        game.Profile().SetChapterNumber(c.profileChapter);
        GameState::NextChapter(c.currentChapter);
        EXPECT_EQ(game.Profile().ChapterNumber(), c.expected);
    }
}

TEST_F(GameStateRuns, CurrentChapterIsTheRunsThenTheProfiles) {
    game.Profile().SetChapterNumber(4);
    EXPECT_EQ(GameState::CurrentChapterNumber(), 4);
    GameState::StartNewRun(11, false);
    // The run's chapter hides the profile's: with 4 in the profile and 2 in the run, the answer is
    // 2.
    game.Run().SetChapterNumber(2);
    EXPECT_EQ(GameState::CurrentChapterNumber(), 2);
}

TEST_F(GameStateRuns, StartNewRunCountsATryAndHoldsTheRun) {
    log.Allow("Time span between two immediate saves");
    const int tried = game.Profile().sectorTried;
    // True has the map built as part of the start. With false, as in the second start below, the
    // run has none yet, and the first run's map does not carry over.
    GameState::StartNewRun(21, true);
    EXPECT_EQ(game.Profile().sectorTried, tried + 1);
    EXPECT_TRUE(GameState::HasCurrentRunState());
    EXPECT_TRUE(GameState::HasGraphGenerated());
    EXPECT_EQ(game.Run().CurrentRunRandomizer().Seed(), 21);
    GameState::StartNewRun(22, false);
    EXPECT_FALSE(GameState::HasGraphGenerated());
}

TEST_F(GameStateRuns, EndRunByGameOverType) {
    log.Allow("No fight-side factory registered: no ");
    log.Allow("Time span between two immediate saves");
    using T = GameState::GameOverType;
    struct Case {
        T type;
        // A victory needs a battleship to count. Without one the sector, the won flag and the
        // stored chapter stay as they were, though the run is still dropped.
        bool withBattleship;
        bool keepsRun;
        bool wonLastRun;
        int sectorDoneDelta;
        int chapterWon;  // the stored setting, -2 when untouched
    };
    // A counted victory stores the chapter in force, 3, while defeat and restart store -1.
    // Returning to the menu is the one ending here that keeps the run and stores nothing.
    const std::vector<Case> cases = {
        {T::victory, true, false, true, 1, 3},       {T::victory, false, false, false, 0, -2},
        {T::defeat, true, false, false, 0, -1},      {T::restart, true, false, false, 0, -1},
        {T::returnToMenu, true, true, false, 0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new profile and a deleted key for each case, or the first victory's flag and stored
        // chapter would show through in the later ones.
        GameState::NewSaveState();
        Engine::StoredSettings::DeleteKey("chapterWonDuringLastSession");
        // Taken after NewSaveState, which replaces the profile; a reference from before it would
        // not be to the one EndRun changes.
        SaveState& profile = game.Profile();
        profile.SetChapterNumber(3);
        GameState::StartNewRun(31, false);
        if (c.withBattleship) game.Run().SetBattleShip("player-empire", {});
        const int done = profile.sectorDone;
        GameState::EndRun(c.type);
        EXPECT_EQ(GameState::HasCurrentRunState(), c.keepsRun);
        EXPECT_EQ(profile.hasWonLastRun, c.wonLastRun);
        EXPECT_EQ(profile.sectorDone, done + c.sectorDoneDelta);
        // The default of -2 differs from the -1 that a defeat writes, so an untouched setting can
        // be told from a written one.
        EXPECT_EQ(Engine::StoredSettings::GetInt("chapterWonDuringLastSession", -2), c.chapterWon);
    }
}

TEST_F(GameStateRuns, VictoryGrowsTheStartingSpecialOfficerToTheMaximum) {
    log.Allow("No fight-side factory registered: no ");
    log.Allow("Time span between two immediate saves");
    GameState::StartNewRun(41, false);
    game.Run().SetBattleShip("player-empire", {});
    const auto battleship = game.Run().PlayerState().Battleship();
    ASSERT_NE(battleship, nullptr);
    // The growth goes to the officer named here as the one the ship started with. The id is set
    // and the profile given its entry before EndRun, which works from both.
    battleship->initialSpecialOfficerId = "special-officer";
    game.Profile().AddSpecialOfficerGrowthIfNeeded("special-officer");
    GameState::EndRun(GameState::GameOverType::victory);
    EXPECT_EQ(game.Profile().GetSpecialOfficerGrowth("special-officer"),
              SaveState::MaxSpecialOfficerGrowthLevel());
}

class GameStateAchievements : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears first and then makes a profile, so CurrentSaveState is there for the accessor
        // below.
        GameState::Reset();
        GameState::NewSaveState();
    }
    void TearDown() override { GameState::Reset(); }
    // Looked up on each call and not kept, because a test may swap the model or drop the profile.
    PlayerStatus::AchievementsModel& Achievements() {
        return GameState::CurrentSaveState()->AchievementsModel();
    }

    // The defined achievements, in place before SetUp runs because members are built first. An id
    // outside this list can be held by a profile but does not count as a victory.
    TestSupport::ProfileGame game{TestSupport::MakeAchievement("achievement_story_meet_dazadad"),
                                  TestSupport::MakeAchievement("achievement_win_run_with_phalanx"),
                                  TestSupport::MakeAchievement("achievement_win_run_with_zavozad"),
                                  TestSupport::MakeAchievement("achievement_win_chapter_2_phalanx_hard"),
                                  TestSupport::MakeAchievement("achievement_story_ending_earth")};
    Velmora::TestSupport::LogCapture log;
};

TEST_F(GameStateAchievements, FactionVictoriesAndTheMeetingAreRepaired) {
    // A chapter victory names its faction, and the refresh derives that faction's run victory from
    // it. Zavozad has no such victory and stays locked.
    Achievements().Achieve("achievement_win_chapter_2_phalanx_hard");
    GameState::RefreshAchievements();
    EXPECT_TRUE(Achievements().IsAchievementUnlocked("achievement_win_run_with_phalanx"));
    EXPECT_FALSE(Achievements().IsAchievementUnlocked("achievement_win_run_with_zavozad"));
    EXPECT_FALSE(Achievements().IsAchievementUnlocked("achievement_story_meet_dazadad"));

    // Reaching chapter 6 is enough for the meeting to be granted afterwards, but not for the game
    // to count as finished: that takes an ending achievement.
    GameState::CurrentSaveState()->SetChapterNumber(6);
    GameState::FixMissingAchievements();
    EXPECT_TRUE(Achievements().IsAchievementUnlocked("achievement_story_meet_dazadad"));
    EXPECT_FALSE(GameState::HasFinishedGameOnce());
    Achievements().Achieve("achievement_story_ending_earth");
    EXPECT_TRUE(GameState::HasFinishedGameOnce());
}

TEST_F(GameStateAchievements, TheMeetingIsRepairedOnceItsStoryEventStarted) {
    PlayerStatus::StoryProgression& story = GameState::CurrentSaveState()->StoryProgression();
    StoryEventItem meeting;
    meeting.firstEventId = "dazadad_event";
    // Loading the event is not enough. The first repair finds it not yet started and leaves the
    // achievement locked; the chapter is not touched, so the start alone makes the difference.
    story.LoadStoryEvents({meeting});
    GameState::FixMissingAchievements();
    EXPECT_FALSE(Achievements().IsAchievementUnlocked("achievement_story_meet_dazadad"));
    story.EventStarted("dazadad_event");
    GameState::FixMissingAchievements();
    EXPECT_TRUE(Achievements().IsAchievementUnlocked("achievement_story_meet_dazadad"));
}

TEST_F(GameStateAchievements, AVictoryTheDatabaseNoLongerHoldsDoesNotCount) {
    // Loaded from an older save: the id is held but no longer defined.
    auto saved = std::vector<std::string>{"achievement_win_chapter_1_zavozad_easy"};
    // The accessor returns a reference, so this replaces the model inside the current profile.
    GameState::CurrentSaveState()->AchievementsModel() =
        PlayerStatus::AchievementsModel::CreateFromData(&saved);
    GameState::FixMissingAchievements();
    EXPECT_FALSE(Achievements().IsAchievementUnlocked("achievement_win_run_with_zavozad"));
}

TEST_F(GameStateAchievements, RefreshWithoutProfileOnlyReports) {
    GameState::CleanSaveState();
    GameState::RefreshAchievements();
    // Equality with a one-item list also shows that the refresh stopped at its report and raised
    // nothing further.
    EXPECT_EQ(
        log.TakeAsserts(),
        std::vector<std::string>{"CurrentSaveState should be loaded when trying to refresh achievements"});
}

}  // namespace
}  // namespace Velmora
