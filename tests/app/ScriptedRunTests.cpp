#include "app/ScriptedPlay.h"

#include "engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The game as a player meets it, played by a committed script with its step checks from a fresh
// data folder ("FreshProfile": nothing but the seed of new runs, 11). ScriptedDefeatRun.json: the
// consent question answered by keys (its first step holds the start of the main menu), the intro
// skipped by its key, a new run from the menu (the awakening's dialog read by keys) and run
// customisation by the mouse (the officer window, two roster cards, the start), the arrival's
// story dialog over the star map (keys, then the mouse on "Hold position."; the profile then counts
// the arrival as ended), the star map by the pad (the neighbour, jumped to), the next story step at
// that system's sun answered by keys (the lost patrol's call), the fuel lesson read, the system map
// opened by the mouse and its beacon (opened by that story step) chosen there, the beacon's story
// dialog read by keys into its fight, announced by the outcome panel. The fight opens paused on its
// officers' lesson, read by keys; the game menu's key shows the run summary and its key closes it;
// Space resumes and Tab, held, fast-forwards while the admiral gives no order: the lessons the
// fight offers (squadrons, weapons, the pause, then the heat as the hull breaks) are answered by
// keys, so nothing holds the fight, and the raider scout breaks the hull. The defeat screen's
// "Main menu" is clicked, and the main menu opens with no run. Each step the script names is
// checked by the game at its frame; a mismatch ends the run with the step's name.
class ScriptedRunTest : public GameFolderTest {
protected:
    ScriptedRunTest() : GameFolderTest("velmora-scripted-") {}

    static constexpr int kLastStep = 8800;

    // Plays the script up to `_frames` (the steps past it left out) on a fresh copy of the
    // fixture, the last frame drawn to `_shot`.
    RunResult Play(int _frames, const std::filesystem::path& _shot) {
        CopyFixture("FreshProfile");
        Engine::Json script = Engine::Json::parse(ReadWhole(TestDataPath("ScriptedDefeatRun.json")));
        Engine::Json kept = Engine::Json::array();
        for (const Engine::Json& entry : script["events"])
            if (entry["frame"].get<int>() < _frames) kept.push_back(entry);
        script["events"] = kept;
        const std::filesystem::path file = folder / "script.json";
        std::ofstream(file, std::ios::trunc) << script.dump(1);
        RunRequest request;
        request.args = {"--headless", "--frames", std::to_string(_frames), "--data-dir", data.string(), "--replay", file.string()};
        AddScreenshotArgs(request.args, _shot);
        request.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        return RunVelmora(request, folder);
    }
    std::filesystem::path Saves() const { return data / "saves" / "save0"; }
};

// Two processes play the same script from the same fresh folder and save the same profile and run,
// byte for byte: every draw that reaches a save comes from a seeded source. The defeat ends the run:
// its file is gone and the one kept beside it is the run as saved at the beacon, before its fight.
TEST_F(ScriptedRunTest, TheDefeatScriptPlayedTwiceSavesTheSameProfileAndRunByteForByte) {
    std::string profiles[2];
    std::string runs[2];
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const RunResult run = Play(kLastStep + 1, folder / "last.png");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("Replay step")));
        EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty()) << run.err;
        EXPECT_FALSE(std::filesystem::exists(Saves() / "runstate_data_unobfuscated")) << "the lost run is over";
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
    const Engine::Json profile = Engine::Json::parse(profiles[0]);
    EXPECT_EQ(profile["storyEventsData"]["storyEventsEnded"],
              Engine::Json::array({"story-c1-arrival", "story-c1-star"}));
    EXPECT_EQ(profile["storyEventsData"]["storyEventsInProgress"][0]["eventId"], "story-c1-signal")
        << "the raider scout's step is met again by the next run";
    EXPECT_EQ(profile.value("firstGameOver", false), true);
    EXPECT_EQ(profile.value("fightWonCount", -1), 0);
    EXPECT_EQ(profile.value("lastClosedRunNumber", 0), 1) << "the lost run is closed";
    EXPECT_EQ(profile["achievements"], Engine::Json::array({"achievement_first_death"}));
    EXPECT_EQ(profile["endedTutorialKeys"],
              Engine::Json::array({"refuel", "officer_deploy", "squadron_deploy", "weapon_deploy", "pause", "heat"}));
}

// Each screen the script passes, at the frame of its step.
TEST_F(ScriptedRunTest, TheScreensTheDefeatScriptPassesLookAsDesigned) {
    struct Shot {
        int frame;
        const char* reference;
    };
    // The main menu is still fading in over the intro when the script clicks "New run"; its look is
    // MainMenuFirstStart.png's.
    for (const Shot shot : {Shot{60, "ConsentQuestion.png"}, Shot{2981, "ScriptedRunCustomization.png"}, Shot{3761, "ScriptedArrivalStory.png"},
                            Shot{4151, "ScriptedStarMap.png"}, Shot{4461, "ScriptedPatrolCall.png"},
                            Shot{5111, "ScriptedFuelLesson.png"}, Shot{5431, "ScriptedSystemMap.png"}}) {
        SCOPED_TRACE(shot.reference);
        const std::filesystem::path picture = folder / shot.reference;
        const RunResult run = Play(shot.frame, picture);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty()) << run.err;
        ExpectLooksLike(picture, shot.reference);
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
