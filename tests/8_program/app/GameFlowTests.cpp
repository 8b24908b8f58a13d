#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The game walked through its screens by scripted keys, in a folder of its own with its saves.
// FirstLaunch.json agrees to data processing at frame 70 (the question comes before the menu and
// its intro), skips the intro's travelling shot to the menu point (Escape, 100) and starts a new
// run from the menu (its new-run button has the keys) at 260; the awakening's dialog is read line by line
// from 2320. On run customization (every frame below from here on is kFirstStartAwakeningFrames later) it
// keeps the first battleship, raises the difficulty to Hard (E, 530), opens the officer window (F, 560),
// takes the first roster officer (Return, 660) and the next one (Right and Return, 680 and 700) and starts
// the run (C, 740); it opens the game menu in the command centre at 1100 and asks for the main menu with M at
// 1160.
class GameFlowTest : public ScriptedPlayTest {
protected:
    GameFlowTest() : ScriptedPlayTest("velmora-flow-") {}

    RunResult Run(int frames, const std::string& script, const std::filesystem::path& shot = {},
                  const std::vector<std::string>& extraArgs = {}) {
        return PlayWith(frames, {.script = script.empty() ? std::filesystem::path() : TestData(script),
                                 .shot = shot,
                                 .args = extraArgs});
    }

    static std::filesystem::path TestData(const std::string& name) { return TestDataPath(name); }

    // FirstLaunch.json up to its game menu (F10, 3560, as the run's map is still opening), played
    // on: the menu's navigation help (the third button, 3660) opens "RecapNavigation" and Escape
    // (3800) closes it, which gives the menu back; M (3900) returns to the main menu, whose
    // continue button has the keys (Return, 4240) and takes the run up again through the loading
    // screen.
    std::filesystem::path FirstLaunchBackAndOn() const {
        Engine::Json script = Engine::Json::parse(ReadWhole(TestData("FirstLaunch.json")));
        Engine::Json events = Engine::Json::array();
        for (const Engine::Json& event : script["events"])
            if (event["frame"].get<int>() < 3620) events.push_back(event);
        auto key = [&events](int _frame, const char* _key) {
            events.push_back({{"frame", _frame}, {"key", _key}, {"state", "down"}});
            events.push_back({{"frame", _frame + 1}, {"key", _key}, {"state", "up"}});
        };
        auto step = [&events](int _frame, const char* _step, Engine::Json _expect) {
            events.push_back({{"frame", _frame}, {"step", _step}, {"expect", std::move(_expect)}});
        };
        step(3620, "the new run's game menu is open over the star map",
             {{"main", "Navigation"}, {"open", "game menu"}});
        key(3640, "DownArrow");
        key(3646, "DownArrow");
        key(3660, "Return");
        step(3760, "the navigation help is open", {{"screen", "RecapNavigation"}});
        key(3800, "Escape");
        step(3880, "the help closed and gave the game menu back",
             {{"screen", "CommandCenter"}, {"open", "game menu"}});
        key(3900, "M");
        step(4220, "the main menu is up with the run to continue",
             {{"main", "Menu"}, {"selected", "Continue"}});
        key(4240, "Return");
        step(kBackAndOnFrames - 20, "the run is taken up again",
             {{"main", "Exploration"},
              {"screen", "CommandCenter"},
              {"run", {{"/battleshipId", "player-empire"}}}});
        script["events"] = events;
        const std::filesystem::path file = folder / "FirstLaunchBackAndOn.json";
        std::ofstream(file, std::ios::trunc) << script.dump(1);
        return file;
    }
    static constexpr int kBackAndOnFrames = 4880;
};

TEST_F(GameFlowTest, AFirstLaunchAsksForConsentThenWalksToARunAndBackAndTheNextLaunchAsksNothing) {
    // Until the player answers, the game waits on the question and goes nowhere.
    const std::filesystem::path question = folder / "question.png";
    RunResult run = Run(60, "", question);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(Profile()));
    ExpectLooksLike(question, "ConsentQuestion.png");

    run = Run(kBackAndOnFrames, FirstLaunchBackAndOn().string());
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_THAT(run.err, HasSubstr("StartNewRun"));
    // The main menu of the game menu left the run for the continue button, which took it up again.
    EXPECT_TRUE(std::filesystem::exists(RunFile()));
    EXPECT_THAT(run.err, Not(HasSubstr("[Assert]")));
    EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
    EXPECT_THAT(run.err, Not(HasSubstr("could not be loaded")));
    EXPECT_THAT(ReadWhole(data / "config" / "settings.json"), HasSubstr("\"dataProcessingOn\": 1"));
    ASSERT_TRUE(std::filesystem::exists(Profile()));
    EXPECT_THAT(ReadWhole(Profile()), HasSubstr("\"PromotedSaveVersion\""));

    // The profile is read back and the consent remembered: the menu comes up with no question.
    run = Run(240, "");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("Error")));
    EXPECT_THAT(run.err, Not(HasSubstr("dataProcessing")));
}

TEST_F(GameFlowTest, TheLoadingScreenOfANewRunLooksAsDesigned) {
    // The loading screen of a new run, 40 frames after the awakening's dialog ended (its last
    // line read at 2620).
    CopyFixture("FirstStart");
    const std::filesystem::path file = folder / "LoadingScreen.png";
    const RunResult run = Run(2660, "FirstLaunch.json", file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectLooksLike(file, "LoadingScreen.png");
}

// The same first launch played twice from nothing makes the same choice: the roster the profile
// keeps (names, skills and abilities come back from the stored seeds), the battleship, its two
// officers and the difficulty of the run and of the profile.
TEST_F(GameFlowTest, TheFirstLaunchPlayedTwiceKeepsTheSameRosterBattleshipOfficersAndDifficulty) {
    struct Kept {
        Engine::Json roster;
        Engine::Json officers;
        Engine::Json battleship;
        Engine::Json difficulty;
        Engine::Json profileDifficulty;
    };
    std::vector<Kept> kept;
    for (int round = 0; round < 2; ++round) {
        std::filesystem::remove_all(data);
        const RunResult run = Run(1000 + kFirstStartAwakeningFrames, "FirstLaunch.json");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
        EXPECT_THAT(run.err, Not(HasSubstr("[Assert]")));
        ASSERT_TRUE(std::filesystem::exists(RunFile()));
        const Engine::Json profile = Engine::Json::parse(ReadWhole(Profile()));
        const Engine::Json saved = Engine::Json::parse(ReadWhole(RunFile()));
        kept.push_back({profile.value("officerStartingRoster", Engine::Json()),
                        saved.value("officers", Engine::Json()), saved.value("battleshipId", Engine::Json()),
                        saved.value("difficulty", Engine::Json()),
                        profile.value("difficulty", Engine::Json())});
    }
    ASSERT_EQ(kept[0].roster.size(), 4u);
    ASSERT_EQ(kept[0].officers.size(), 2u);
    EXPECT_EQ(kept[0].battleship, "player-empire");
    EXPECT_EQ(kept[0].difficulty, 3);
    EXPECT_EQ(kept[0].profileDifficulty, 3);
    EXPECT_EQ(kept[0].roster.dump(), kept[1].roster.dump());
    EXPECT_EQ(kept[0].officers.dump(), kept[1].officers.dump());
    EXPECT_EQ(kept[0].battleship, kept[1].battleship);
    EXPECT_EQ(kept[0].difficulty, kept[1].difficulty);
}

// Run customization from a new run ("FirstStart", RunCustomizationWindows.json: Return on the
// menu's new-run button at 260, the officer window opened with F at 570): the ship window once its
// opening is over (frame 560) and the officer window with its roster, legends and DNA list (665),
// in English, French, German, Russian, Japanese and Chinese.
TEST_F(GameFlowTest, TheRunCustomizationWindowsLookAsDesigned) {
    struct Shot {
        std::string fixture;
        int frame;
        std::string reference;
    };
    for (const Shot& shot : {Shot{"FirstStart", 560, "RunCustomizationShips.png"},
                             Shot{"FirstStartFR", 560, "RunCustomizationShipsFR.png"},
                             Shot{"FirstStartDE", 560, "RunCustomizationShipsDE.png"},
                             Shot{"FirstStartJA", 560, "RunCustomizationShipsJA.png"},
                             Shot{"FirstStartZH", 560, "RunCustomizationShipsZH.png"},
                             Shot{"FirstStart", 665, "RunCustomizationOfficers.png"},
                             Shot{"FirstStartFR", 665, "RunCustomizationOfficersFR.png"},
                             Shot{"FirstStartDE", 665, "RunCustomizationOfficersDE.png"},
                             Shot{"FirstStartJA", 665, "RunCustomizationOfficersJA.png"},
                             Shot{"FirstStartZH", 665, "RunCustomizationOfficersZH.png"},
                             Shot{"FirstStartRU", 560, "RunCustomizationShipsRU.png"},
                             Shot{"FirstStartRU", 665, "RunCustomizationOfficersRU.png"}}) {
        SCOPED_TRACE(shot.reference);
        CopyFixture(shot.fixture);
        const std::filesystem::path file = folder / shot.reference;
        const RunResult run =
            Run(shot.frame + kFirstStartAwakeningFrames, "RunCustomizationWindows.json", file);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
        EXPECT_THAT(run.err, Not(HasSubstr("[Assert]")));
        ExpectLooksLike(file, shot.reference);
    }
}

TEST_F(GameFlowTest, ABrokenProfileIsReplacedByThePreviousOneOnTheConfirmPanel) {
    ASSERT_EQ(Run(1300 + kFirstStartAwakeningFrames, "FirstLaunch.json").exitCode, 0);
    const std::filesystem::path previous = Profile().string() + "_previous";
    ASSERT_TRUE(std::filesystem::exists(previous));
    std::ofstream(Profile(), std::ios::trunc) << "{ not a profile";

    // The menu's load finds the broken profile and asks; Return takes the previous profile.
    const RunResult run = Run(400, "AnswerQuestion.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("LoadSaveStateError"));
    EXPECT_THAT(ReadWhole(Profile()), HasSubstr("\"PromotedSaveVersion\""));
    // The broken file went to a backup folder, not lost.
    bool backedUp = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.path().string().find("backup_") != std::string::npos) backedUp = true;
    }
    EXPECT_TRUE(backedUp);
}

// The options screen opened from the main menu's Options button (the "FirstStart" folder: down
// once from the new-run button at frame 200, Return at 206): at rest, in French, German, Japanese,
// Chinese, Russian or Spanish once the language is picked from its list (the game goes back to
// the main menu, where the button opens the screen again at frame 506), and with a frame limit and
// an aspect ratio picked from the video lists, which the store keeps once the screen is closed.
TEST_F(GameFlowTest, TheOptionsScreenLooksAsDesignedAtRestInAnotherLanguageAndWithItsVideoListsChanged) {
    struct Shot {
        std::string script;
        int frame;
        std::string reference;
    };
    for (const Shot& shot : {Shot{"OptionsScreen.json", 256, "OptionsScreen.png"},
                             Shot{"OptionsLanguage.json", 556, "OptionsScreenFR.png"},
                             Shot{"OptionsLanguageDE.json", 556, "OptionsScreenDE.png"},
                             Shot{"OptionsLanguageJA.json", 556, "OptionsScreenJA.png"},
                             Shot{"OptionsLanguageZH.json", 556, "OptionsScreenZH.png"},
                             Shot{"OptionsLanguageRU.json", 556, "OptionsScreenRU.png"},
                             Shot{"OptionsLanguageES.json", 556, "OptionsScreenES.png"},
                             Shot{"OptionsVideo.json", 326, "OptionsScreenVideo.png"}}) {
        SCOPED_TRACE(shot.reference);
        std::filesystem::remove_all(data);
        CopyFixture("FirstStart");
        const std::filesystem::path file = folder / shot.reference;
        const RunResult run = Run(shot.frame, shot.script, file);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
        EXPECT_THAT(run.err, Not(HasSubstr("[Assert]")));
        ExpectLooksLike(file, shot.reference);
    }
    EXPECT_THAT(ReadWhole(data / "config" / "settings.json"), Not(HasSubstr("fps_limiter")));

    // Closing the screen keeps the choices, and Escape closed the screen, not the game: the main
    // menu is back on screen a second later. This run's profile ("VadarSkinUnlocked") has unlocked
    // the grand admiral's skin for Vadar and its settings wear it: open and at rest (frame 232,
    // before the first click on the video lists) the screen shows the skin's row, its toggle on
    // and the preview in the skin's gold.
    std::filesystem::remove_all(data);
    CopyFixture("VadarSkinUnlocked");
    const std::filesystem::path closed = folder / "closed.png";
    const std::filesystem::path skin = folder / "OptionsScreenVadarSkin.png";
    const RunResult run = Run(396, "OptionsVideo.json", closed, {"--shot", "232:" + skin.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
    EXPECT_THAT(run.err, Not(HasSubstr("[Assert]")));
    ExpectLooksLike(skin, "OptionsScreenVadarSkin.png");
    const std::string settings = ReadWhole(data / "config" / "settings.json");
    EXPECT_THAT(settings, HasSubstr("\"fps_limiter\": 30"));
    EXPECT_THAT(settings, HasSubstr("\"screenAspectRatio\": \"21:9\""));
    ExpectLooksLike(closed, "OptionsClosed.png");
}

TEST_F(GameFlowTest, AMissingScreenEndsTheStartUpWithItsName) {
    // A content folder whose menu screen is missing.
    const std::filesystem::path content = CopyContent();
    std::filesystem::remove(content / "scenes" / "Menu.json");
    const RunResult run = PlayWith(300, {.script = TestData("FirstLaunch.json"), .content = content});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("velmora: the screen \"Menu\" could not be loaded"));
}

// The main menu fades in after the intro's last shot. The first press a player makes on seeing it
// (the pad's A, the keys' Return) takes the focused button at once, rather than being swallowed while
// the menu is still fading in.
TEST_F(GameFlowTest, TheMainMenuTakesThePressMadeOnTheFrameItFirstShows) {
    for (const bool pad : {true, false}) {
        SCOPED_TRACE(pad ? "pad" : "keys");
        CopyFixture("WithRun");
        ScriptWriter script;
        if (pad) script.Add(0, {{"gamepadAdded", 0}});
        script.Wait("the menu is first drawn, the saved run's button focused",
                    {{"main", "Menu"}, {"text", "Continue"}, {"selected", "Continue"}}, 600);
        if (pad) {
            script.Add(0, {{"gamepad", "A"}, {"state", "down"}});
            script.Add(1, {{"gamepad", "A"}, {"state", "up"}});
        } else {
            script.Key(0, "Return");
        }
        script.Wait("the press continues the run", {{"screen", "CommandCenter"}}, 900);
        const RunResult run = Play(1500, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectEveryStepMatched(run);
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
