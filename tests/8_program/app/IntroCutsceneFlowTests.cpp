#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace Velmora::App::Testing {
namespace {

// The intro behind the main menu, in the executable. On a first start ("FirstStart", no profile
// yet) the travelling shot plays until the skip key (Escape) at 50 s jumps to the menu point,
// where the menu comes up over the breeding tower; "New run" (Return, the button the keys start
// on) resumes the intro into the awakening, whose animation ends in the introduction dialog, told
// in full (Return every 60 frames); its end starts the run set-up. Played alone from "Replay the
// intro" of a returning player's menu ("WithRun"), the intro's skip goes back to the menu.
class IntroCutsceneFlowTest : public ScriptedPlayTest {
protected:
    IntroCutsceneFlowTest() : ScriptedPlayTest("velmora-intro-") {}

    static constexpr int kSkipFrame = 3000;                   // 50 s of the travelling shot
    static constexpr int kMenuShownFrame = kSkipFrame + 200;  // the menu has faded in
    static constexpr int kNewRunFrame = kMenuShownFrame + 10;
    static constexpr int kDialogFrame = kNewRunFrame + 2040;       // 30 s to the awakening, its animations
    static constexpr int kDialogEndFrame = kDialogFrame + 6 * 60;  // the dialog's lines, one by one
    // Chapter five's first start from the chapter panel: the narrator's line in the pod's scene, read
    // on from here; Dididod speaks a hundred frames later.
    static constexpr int kDididodFirstLine = 1000;

    static ScriptWriter FirstStartScript() {
        ScriptWriter script;
        script.Key(kSkipFrame, "Escape").Key(kNewRunFrame, "Return");
        for (int frame = kDialogFrame; frame < kDialogEndFrame; frame += 60) script.Key(frame, "Return");
        return script;
    }
    void UseLanguage(const std::string& _language) {
        if (_language == "EN") return;
        std::string text = ReadWhole(Settings());
        text.insert(text.find('{') + 1, " \"SelectedLanguage\": \"" + _language + "\",");
        std::ofstream(Settings(), std::ios::trunc) << text;
    }
    // No error and no assertion, no cutscene without its dialog and no scene tag naming no scene.
    static void ExpectCleanLog(const RunResult& _run) {
        for (const std::string& line : UnexplainedFaults(_run)) ADD_FAILURE() << line;
        EXPECT_EQ(_run.err.find("No dialog to start in cutscene !"), std::string::npos);
        EXPECT_EQ(_run.err.find("The Scene tag"), std::string::npos);
        EXPECT_EQ(_run.err.find("is not loaded beside the main menu"), std::string::npos);
    }
};

// The menu point (the menu over the tower, after the skip) and the awakening's dialog, in
// English, French, German, Japanese, Russian, Spanish and Chinese: both pictures from one play of
// each language.
TEST_F(IntroCutsceneFlowTest, TheMenuPointAndTheAwakeningDialogLookAsDesigned) {
    struct Language {
        const char* name;
        const char* menuReference;
        const char* dialogReference;
    };
    for (const Language& language : {Language{"EN", "IntroMenuPoint.png", "IntroAwakeningDialog.png"},
                                     Language{"FR", "IntroMenuPointFR.png", "IntroAwakeningDialogFR.png"},
                                     Language{"DE", "IntroMenuPointDE.png", "IntroAwakeningDialogDE.png"},
                                     Language{"JA", "IntroMenuPointJA.png", "IntroAwakeningDialogJA.png"},
                                     Language{"RU", "IntroMenuPointRU.png", "IntroAwakeningDialogRU.png"},
                                     Language{"ES", "IntroMenuPointES.png", "IntroAwakeningDialogES.png"},
                                     Language{"ZH", "IntroMenuPointZH.png", "IntroAwakeningDialogZH.png"}}) {
        SCOPED_TRACE(language.name);
        CopyFixture("FirstStart");
        UseLanguage(language.name);
        const RunResult run = PlayWithShots(kDialogFrame + 30, FirstStartScript(), {kMenuShownFrame});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectCleanLog(run);
        for (const auto& [picture, reference] : {std::pair{ShotAt(kMenuShownFrame), language.menuReference},
                                                 std::pair{LastFrame(), language.dialogReference}}) {
            std::filesystem::rename(picture, folder / reference);
            std::filesystem::rename(TextReportOf(picture), TextReportOf(folder / reference));
            std::filesystem::rename(LayoutReportOf(picture), LayoutReportOf(folder / reference));
            ExpectLooksLike(folder / reference, reference);
        }
    }
}

// The whole first start: the introduction is told to its end, then the run set-up opens, and the
// profile saved records the first start as done.
TEST_F(IntroCutsceneFlowTest, AFirstStartSkipsToTheMenuThenTellsTheAwakeningAndReachesTheRunSetUp) {
    CopyFixture("FirstStart");
    const RunResult run = Play(kDialogEndFrame + 400, FirstStartScript());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectCleanLog(run);
    const std::size_t dialog = run.err.find("Start Dialog: introduction_localizer");
    ASSERT_NE(dialog, std::string::npos) << run.err;
    const std::size_t newRun = run.err.find("StartNewRun");
    ASSERT_NE(newRun, std::string::npos);
    EXPECT_LT(dialog, newRun);
    const ScreenReached reached = ScreenReached::From(run);
    EXPECT_TRUE(reached.Shows("RunCustomization")) << reached;
    const Engine::Json profile = ReadJson(Profile());
    ASSERT_TRUE(profile.is_object());
    EXPECT_TRUE(profile.value("firstStartDone", false));
}

// "Replay the intro" on a returning player's menu: the intro plays alone from its first shot,
// the skip key ends it and the menu is back, the run in progress still there to continue.
TEST_F(IntroCutsceneFlowTest, ReplayingTheIntroPlaysItAloneAndTheSkipKeyReturnsToTheMenu) {
    CopyFixture("WithRun");
    const std::string runBefore = ReadWhole(RunFile());
    ScriptWriter script;
    // The intro button, between the credits and quitting: the sixth button of the column.
    script.Click(200, -440.0f, -40.0f + 164.0f - 5 * 56.0f).Key(600, "Escape");
    const RunResult alone = Play(400, script);
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    ExpectCleanLog(alone);
    const ScreenReached playing = ScreenReached::From(alone);
    EXPECT_TRUE(playing.Shows("CS001_Rurirav_TheAwakening")) << playing;
    EXPECT_FALSE(playing.Shows("Menu")) << playing;

    CopyFixture("WithRun");
    const RunResult back = Play(900, script);
    ASSERT_EQ(back.exitCode, 0) << back.err;
    ExpectCleanLog(back);
    const ScreenReached menu = ScreenReached::From(back);
    EXPECT_TRUE(menu.Shows("Menu")) << menu;
    EXPECT_TRUE(menu.Shows("CS001_Rurirav_TheAwakening")) << menu;
    EXPECT_EQ(ReadWhole(RunFile()), runBefore);
}

// The first start of chapter five, chosen from the chapter panel of a profile that finished the
// story ("FinishedUnlocked", in chapter four, chapter five never started): the panel opened by the
// keys, turned to chapter five and started; the skip key jumps to the awakening, whose dialog is
// Dididod's, told in a scene of its own launched over the menu: the admiral's pod open in the
// tower, Dididod beside it, drawn as designed. Its end starts the run as the awakening's would,
// and the profile records chapter five's first start as done, so it is told once.
TEST_F(IntroCutsceneFlowTest, ChapterFivesFirstStartWakesTheAdmiralBesideDididodInAPodOfItsOwn) {
    ScriptWriter script;
    script.Key(200, "DownArrow")
        .Key(206, "Return")
        .Key(300, "RightArrow")
        .Key(360, "Return")
        .Key(440, "Escape");
    for (int frame = kDididodFirstLine; frame < kDididodFirstLine + 8 * 60; frame += 60)
        script.Key(frame, "Return");
    CopyFixture("FinishedUnlocked");
    const RunResult mid = PlayWithShots(kDididodFirstLine + 100, script, {});
    ASSERT_EQ(mid.exitCode, 0) << mid.err;
    ExpectCleanLog(mid);
    const ScreenReached pod = ScreenReached::From(mid);
    EXPECT_TRUE(pod.Shows("CS000_Vadar_Cryopod_Awakening")) << pod;
    EXPECT_TRUE(pod.Shows("Menu")) << pod;
    const std::filesystem::path shot = folder / "VadarCryopodAwakening.png";
    std::filesystem::rename(LastFrame(), shot);
    std::filesystem::rename(TextReportOf(LastFrame()), TextReportOf(shot));
    std::filesystem::rename(LayoutReportOf(LastFrame()), LayoutReportOf(shot));
    ExpectLooksLike(shot, "VadarCryopodAwakening.png");

    CopyFixture("FinishedUnlocked");
    const RunResult run = Play(kDididodFirstLine + 8 * 60 + 400, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectCleanLog(run);
    const std::size_t told = run.err.find("Start Dialog: dididod-tells-the-truth_localizer");
    ASSERT_NE(told, std::string::npos) << run.err;
    const std::size_t newRun = run.err.find("StartNewRun");
    ASSERT_NE(newRun, std::string::npos);
    EXPECT_LT(told, newRun);
    const ScreenReached reached = ScreenReached::From(run);
    EXPECT_TRUE(reached.Shows("RunCustomization")) << reached;
    const Engine::Json profile = ReadJson(Profile());
    EXPECT_EQ(profile.value("chapterNumber", 0), 5);
    EXPECT_TRUE(profile.value("firstStartChapter5Done", false));
}

// Content whose intro scene is missing: the root reports the scene it could not load, the menu
// says it starts without its intro and comes up by itself, and its new run goes straight on.
TEST_F(IntroCutsceneFlowTest, WithoutItsIntroSceneTheMenuStillComesUpAndStartsARun) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::copy(VELMORA_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "scenes" / "CS001_Rurirav_TheAwakening.json");
    CopyFixture("FirstStart");
    ScriptWriter script;
    script.Key(200, "Return");
    const RunResult run = Play(600, script, content);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("is not loaded beside the main menu: the menu starts without it"),
              std::string::npos)
        << run.err;
    for (const std::string& line : UnexplainedFaults(run, {"CS001_Rurirav_TheAwakening"}))
        ADD_FAILURE() << line;
    const ScreenReached reached = ScreenReached::From(run);
    EXPECT_TRUE(reached.Shows("RunCustomization")) << reached;
}

}  // namespace
}  // namespace Velmora::App::Testing
