#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// The game as a player meets it, played by a committed script with its step checks from a fresh
// data folder ("FreshProfileSeed29": nothing but the seed of new runs, 29, another run than the
// chapter script's on seed 11). ScriptedDefeatRun.json: the
// consent question answered by keys (its first step holds the start of the main menu), the intro
// skipped by its key, a new run from the menu (the awakening's dialog read by keys) and run
// customisation by the mouse (the officer window, two roster cards, the start), the arrival's
// story dialog over the star map (keys, then the mouse on "Hold position."; the profile then counts
// the arrival as ended), the star map by the pad (the neighbour, jumped to), the next story step at
// that system's sun answered by keys (the lost patrol's call), the fuel lesson read, the system map
// opened by the mouse and its beacon (opened by that story step) chosen there, the beacon's story
// dialog read by keys into its fight, announced by the outcome panel. The fight opens paused on its
// squadrons' lesson, read by keys (no officers' lesson: the battleship has no officer dock); the game menu's
// key shows the run summary, the fight's help is opened from it by keys (its recap pages built) and
// closed by Escape, and the menu's key closes it; Space resumes and Tab, held, fast-forwards while the
// admiral gives no order: the lessons the fight offers (weapons, the pause, then the heat, the critical
// hit as the hull breaks, and the first of the battleship's three hull parts lost) each stop it, Tab held
// or not, and are answered by keys; Space resumes it and Tab is held again, and the raider scout breaks
// the other two parts. The script waits for the defeat screen, whose "Main
// menu" is clicked by name once the admiral has read it, and waits for the main menu to open with no run. The
// opening, up to the beacon's fight, is the chapter script's (ScriptedOpening.json, included by both). Each
// step the script names is checked by the game at its frame (the script waits for each screen, dialog and
// fight it needs rather than padding frames); a mismatch ends the run with the step's name.
class ScriptedRunTest : public ScriptedPlayTest {
protected:
    ScriptedRunTest() : ScriptedPlayTest("velmora-scripted-") {}

    // Frames asked of the process: the last wait, for the main menu, holds at frame 11401.
    static constexpr int kFrames = 11466;

    // The committed script, every step of it, on a fresh copy of the fixture.
    static ScriptWriter Script() { return ScriptWriter::Read(TestDataPath("ScriptedDefeatRun.json")); }
    std::filesystem::path Saves() const { return data / "saves" / "save0"; }
};

// Two processes play the same script from the same fresh folder and save the same profile and run,
// byte for byte: every draw that reaches a save comes from a seeded source. The first also draws
// each screen the script passes, at the frame of its step. The defeat ends the run: its file is
// gone and the one kept beside it is the run as saved at the beacon, before its fight.
TEST_F(ScriptedRunTest, TheDefeatScriptPlayedTwiceSavesTheSameProfileAndRunByteForByteAndLooksAsDesigned) {
    // The main menu is still fading in over the intro when the script clicks "New run"; its look is
    // MainMenuFirstStart.png's.
    const std::vector<ScriptShot> shots = {
        {60, "ConsentQuestion.png"},
        {2875, "ScriptedRunCustomization.png"},
        {3627, "ScriptedArrivalStory.png"},
        {4238, "ScriptedStarMap.png"},
        {4549, "ScriptedPatrolCall.png"},
        {5200, "ScriptedFuelLesson.png"},
        {5471, "ScriptedSystemMap.png"},
        {6926, "ScriptedRunSummary.png"},
        // The hull struck: its losses rising from the struck part; the first hull part lost, on its lesson,
        // its top view's module broken with it and the two parts left whole on the hull's gauge; then the
        // defeat screen, with no loading card after the black screen.
        {8562, "FightHit.png"},
        {9060, "ScriptedHullPartLesson.png"},
        {11205, "ScriptedDefeat.png"}};
    // The defeat beat: the lost battleship's hull parts blown up and its top view's modules blowing up
    // one by one as the black screen comes up over the fight, which covers every text.
    const ScriptShot defeatBeat = {10884, "FightDefeat.png"};
    std::vector<ScriptShot> taken = shots;
    taken.push_back(defeatBeat);
    std::string profiles[2];
    std::string runs[2];
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const bool drawn = round == 0;
        CopyFixture("FreshProfileSeed29");
        const RunResult run = drawn ? PlayTakingShots(kFrames, Script(), taken) : Play(kFrames, Script());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectEveryStepMatched(run);
        if (drawn) {
            ExpectShotsLookAsDesigned(shots);
            ExpectCleanLayout(ShotAt(defeatBeat.frame), defeatBeat.reference);
            ExpectPictureLooksLike(ShotAt(defeatBeat.frame), defeatBeat.reference);
        }
        EXPECT_FALSE(std::filesystem::exists(Saves() / "runstate_data_unobfuscated"))
            << "the lost run is over";
        profiles[round] = ReadWhole(Saves() / "saved_data_unobfuscated");
        runs[round] = ReadWhole(Saves() / "runstate_data_unobfuscated_previous");
    }
    ASSERT_FALSE(profiles[0].empty());
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(profiles[0], profiles[1]);
    EXPECT_EQ(runs[0], runs[1]);
    const Engine::Json saved = Engine::Json::parse(runs[0]);
    EXPECT_EQ(saved.value("fuelAmount", 0), 18) << "one jump and one move in the system";
    EXPECT_EQ(saved.value("currentPOIIndex", -1), 1) << "at the beacon";
    EXPECT_EQ(saved["officers"].size(), 2u);
    EXPECT_EQ(saved["runRandomizer"]["seed"], 29) << "the run's own seed";
    const Engine::Json profile = Engine::Json::parse(profiles[0]);
    EXPECT_EQ(profile["storyEventsData"]["storyEventsEnded"],
              Engine::Json::array({"story-c1-arrival", "story-c1-star"}));
    EXPECT_EQ(profile["storyEventsData"]["storyEventsInProgress"][0]["eventId"], "story-c1-signal")
        << "the raider scout's step is met again by the next run";
    EXPECT_EQ(profile.value("firstGameOver", false), true);
    EXPECT_EQ(profile.value("fightWonCount", -1), 0);
    EXPECT_EQ(profile.value("lastClosedRunNumber", 0), 1) << "the lost run is closed";
    EXPECT_EQ(profile["achievements"], Engine::Json::array({"achievement_first_death"}));
    EXPECT_EQ(profile["endedTutorialKeys"], Engine::Json::array({"refuel", "squadron_deploy", "weapon_deploy",
                                                                 "pause", "heat", "critical", "hull"}))
        << "no officers' lesson without an officer dock";
}

}  // namespace
}  // namespace Velmora::App::Testing
