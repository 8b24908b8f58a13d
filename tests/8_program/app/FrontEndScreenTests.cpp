#include "8_program/app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The screens around a run, reached by scripted keys from committed data folders: "FirstStart"
// (consent given, nothing saved), "WithRun" (a profile and a run just launched, its player not yet
// at the entrance), "AtLaunchPoint" (a run waiting at its launch point, its event played),
// "WithLostRun" (the same run with every hull bar lost), "Finished" (the
// story finished once, chapter 4, the chapter selection not yet announced) and "FinishedUnlocked"
// (the same, announced). Every fixture fixes the seed of new runs ("testRunSeed"), so the frames
// repeat.
class FrontEndScreenTest : public ScriptedPlayTest {
protected:
    FrontEndScreenTest() : ScriptedPlayTest("velmora-frontend-") {}

    RunResult Run(const std::string& fixture, int frames, const std::string& script,
                  const std::filesystem::path& shot = {}, const std::string& language = "EN") {
        CopyFixture(fixture);
        // The language the player chose is a stored setting.
        if (language != "EN") UseLanguage(language);
        return PlayWith(frames, {.script = script.empty() ? std::filesystem::path() : TestDataPath(script),
                                 .shot = shot});
    }
};

TEST_F(FrontEndScreenTest, ARunInProgressIsContinuedAndSaveAndQuitKeepsIt) {
    // Continue has the keys (frame 200), the loading screen brings the run back, the game menu
    // opens with its key (700) and Q saves and quits before the frames run out.
    const RunResult run = Run("WithRun", 1500, "ContinueAndQuit.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("User SaveAndQuit"));
    EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
    EXPECT_THAT(run.err, Not(HasSubstr("StartNewRun")));
    EXPECT_TRUE(std::filesystem::exists(RunFile()));
}

TEST_F(FrontEndScreenTest, TheScreensAroundARunLookAsDesigned) {
    struct Shot {
        const char* fixture;
        int frame;
        const char* script;
        const char* language;
        const char* reference;
    };
    const Shot shots[] = {
        // A first start skips the intro's travelling shot (Escape, frame 5): the menu over the
        // intro's menu point.
        {"FirstStart", 240, "SkipIntro.json", "EN", "MainMenuFirstStart.png"},
        {"FirstStart", 240, "SkipIntro.json", "FR", "MainMenuFirstStartFR.png"},
        {"FirstStart", 240, "SkipIntro.json", "DE", "MainMenuFirstStartDE.png"},
        {"FirstStart", 240, "SkipIntro.json", "JA", "MainMenuFirstStartJA.png"},
        {"FirstStart", 240, "SkipIntro.json", "ZH", "MainMenuFirstStartZH.png"},
        {"FirstStart", 240, "SkipIntro.json", "RU", "MainMenuFirstStartRU.png"},
        // The pointer rests on continue from frame 200: the run summary slides out and types in.
        {"WithRun", 270, "HoverContinue.json", "EN", "MainMenuRunSummary.png"},
        {"WithRun", 270, "HoverContinue.json", "FR", "MainMenuRunSummaryFR.png"},
        {"WithRun", 270, "HoverContinue.json", "DE", "MainMenuRunSummaryDE.png"},
        {"WithRun", 270, "HoverContinue.json", "JA", "MainMenuRunSummaryJA.png"},
        {"WithRun", 270, "HoverContinue.json", "ZH", "MainMenuRunSummaryZH.png"},
        {"WithRun", 270, "HoverContinue.json", "RU", "MainMenuRunSummaryRU.png"},
        {"Finished", 260, "", "EN", "UnlockPopup.png"},
        {"FinishedUnlocked", 260, "OpenChapters.json", "EN", "ChapterSelection.png"},
        {"AtLaunchPoint", 760, "ContinueAndPause.json", "EN", "GameMenu.png"},
        // A run continued before its player reached the entrance opens on the star map, which in
        // the story's opening frames the launch point and its one neighbour about the centre.
        {"WithRun", 780, "Continue.json", "EN", "StarMapOpening.png"},
        {"FirstStart", 700, "OpenCredits.json", "EN", "Credits.png"},
        // A continued run whose battleship has lost every hull bar ends in defeat once it waits.
        {"WithLostRun", 960, "ContinueAndLose.json", "EN", "Defeat.png"},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.reference);
        const std::filesystem::path file = folder / shot.reference;
        const RunResult run = Run(shot.fixture, shot.frame, shot.script, file, shot.language);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
        EXPECT_THAT(run.err, Not(HasSubstr("Unable to find key")));
        // The lost run ends as an event's kill would, which the game reports.
        const std::vector<std::string> explained =
            std::string(shot.fixture) == "WithLostRun"
                ? std::vector<std::string>{"[Assert] Player got Killed by an event: this should never happen"}
                : std::vector<std::string>{};
        EXPECT_THAT(UnexplainedFaults(run, explained), ::testing::IsEmpty()) << run.err;
        ExpectLooksLike(file, shot.reference);
    }
}

// The game menu, the credits, the chapters and a question (the first launch's consent) name their buttons for
// the device in use: the keys' once the keys opened them (or before any device was used), the pad's
// after a press of the pad's left stick (it acts on nothing there).
TEST_F(FrontEndScreenTest, TheMenusPanelsAndQuestionsNameTheirButtonsForTheDeviceInUse) {
    struct Case {
        const char* fixture;
        const char* script;
        int frame;
        const char* keys;
        const char* pad;
    };
    const Case cases[] = {
        {"AtLaunchPoint", "ContinueAndPause.json", 740, "Return: Select | Esc: Resume",
         "A: Select | B: Resume"},
        {"FirstStart", "OpenCredits.json", 400, "Return: Skip | X: Hold to speed up",
         "A: Skip | RT: Hold to speed up"},
        {"FinishedUnlocked", "OpenChapters.json", 250,
         "\u2190\u2191\u2193\u2192: Pick | Return: Select | Esc: Back", "D-pad: Pick | A: Select | B: Back"},
        {"", "", 60, "\u2190\u2191\u2193\u2192: Pick | Return: Select | Esc: Back",
         "D-pad: Pick | A: Select | B: Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::filesystem::remove_all(data);
        if (*c.fixture != '\0') CopyFixture(c.fixture);
        ScriptWriter script = *c.script != '\0' ? ScriptWriter::Read(TestDataPath(c.script)) : ScriptWriter();
        script.Step(c.frame, "the keys' hints", {{"hints", c.keys}});
        script.Pad(c.frame + 4, "LeftStick");
        script.Step(c.frame + 10, "the pad's hints", {{"hints", c.pad}});
        const RunResult run = PlayUndrawn(c.frame + 12, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
    }
}

TEST_F(FrontEndScreenTest, TheDefeatScreenEndsTheRunAndTheMenuAnnouncesTheChapterSelectionOnce) {
    RunResult run = Run("WithLostRun", 960, "ContinueAndLose.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(RunFile()));
    const std::filesystem::path profile = Profile();
    EXPECT_THAT(ReadWhole(profile), HasSubstr("\"firstGameOver\": true"));

    run = Run("Finished", 260, "");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(ReadWhole(profile), HasSubstr("\"unlockKey\": \"chapter-selection\""));
}

// The chapter selection's announcement over the main menu of a profile that has finished the
// story: while it is up its OK is selected and it is the one thing open; a click on its OK, Return
// or Escape, the pad's A or B close it, and the press goes no further (no new run behind it). The
// main menu is back, alone, with its keys.
TEST_F(FrontEndScreenTest, TheUnlockPopupClosesByEveryDeviceAndKeepsThePressToItself) {
    struct Case {
        const char* how;
        std::function<void(ScriptWriter&, int)> press;
    };
    const Case cases[] = {
        {"a click on OK",
         [](ScriptWriter& _s, int _at) {
             _s.Add(_at - ScriptWriter::kHoverFrames, {{"hover", "Close"}});
             _s.Add(_at, {{"click", "Close"}});
         }},
        {"Return", [](ScriptWriter& _s, int _at) { _s.Key(_at, "Return"); }},
        {"Escape", [](ScriptWriter& _s, int _at) { _s.Key(_at, "Escape"); }},
        {"the pad's A", [](ScriptWriter& _s, int _at) { _s.Pad(_at, "A"); }},
        {"the pad's B", [](ScriptWriter& _s, int _at) { _s.Pad(_at, "B"); }},
    };
    constexpr int kPress = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::filesystem::remove_all(data);
        CopyFixture("Finished");
        ScriptWriter script;
        script.Step(kPress - 30, "the announcement is up with its OK selected",
                    {{"main", "Menu"}, {"open", "unlock popup"}, {"selected", "Close"}});
        c.press(script, kPress);
        script.Step(kPress + 60, "the announcement is gone, the menu alone",
                    {{"main", "Menu"}, {"open", Engine::Json::array()}, {"text", "New run"}});
        const RunResult run = PlayUndrawn(kPress + 120, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("StartNewRun")));
        const ScreenReached reached = ScreenReached::From(run);
        EXPECT_EQ(reached.main, "Menu") << reached.main;
        EXPECT_FALSE(reached.HasOpen("unlock popup")) << reached.open;
        EXPECT_THAT(ReadWhole(Profile()), HasSubstr("\"unlockKey\": \"chapter-selection\""));
        EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty()) << run.err;
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
