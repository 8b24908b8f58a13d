#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

// A story cutscene in the executable, on the committed fixture "BeforeTheJail": the run of
// "CrewAtNormalSun" with the story event of the prison hulk waiting at the beacon QC-47, whose
// dialog carries "scene" = "cs002-jail". The script (JailCutscene.json) continues the run at frame
// 200, opens the system map at 960 and clicks the beacon's line at 1200. Arrived, the dialog leaves
// the bridge for its cutscene: the jail loads beside the hub and tells the dialog (Return every 100
// frames from 1800); its end brings the run back to the system view, where the dialog's follow-up
// is told on the bridge, and the system view waits at the beacon.
class CutsceneFlowTest : public ScriptedPlayTest {
protected:
    // The cradle hall's narrator line, its scene open beside the hub.
    static constexpr int kCradleHallFrame = 2600;

    CutsceneFlowTest() : ScriptedPlayTest("velmora-cutscene-") {}

    RunResult PlayJail(int _frames, const std::filesystem::path& _shot, const std::string& _language = "EN") {
        CopyFixture("BeforeTheJail");
        if (_language != "EN") UseLanguage(_language);
        return PlayWith(_frames, {.script = TestDataPath("JailCutscene.json"), .shot = _shot});
    }
    Engine::Json RunDocument() const { return Engine::Json::parse(ReadWhole(RunFile())); }
    // No error and no assertion (the French pack still lacks the run set-up stand-in's texts), and
    // neither a cutscene without its dialog nor a scene tag that names no scene.
    static void ExpectCleanLog(const RunResult& _run) {
        for (const std::string& line : UnexplainedFaults(_run)) ADD_FAILURE() << line;
        EXPECT_EQ(_run.err.find("No dialog to start in cutscene !"), std::string::npos);
        EXPECT_EQ(_run.err.find("The Scene tag"), std::string::npos);
    }
};

// The jail mid-dialog, its prisoner speaking behind the bars, in English and in French.
TEST_F(CutsceneFlowTest, TheJailTellsItsDialogAmongItsCharactersLookingAsDesigned) {
    for (const char* language : {"EN", "FR"}) {
        SCOPED_TRACE(language);
        const std::string reference =
            std::string("JailCutsceneMidDialog") + (std::string(language) == "EN" ? "" : "FR") + ".png";
        const std::filesystem::path shot = folder / reference;
        const RunResult run = PlayJail(2000, shot, language);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectCleanLog(run);
        // Mid-cutscene, the hub is still loaded under the jail.
        const ScreenReached reached = ScreenReached::From(run);
        EXPECT_TRUE(reached.Shows("CS002_Jail")) << reached;
        EXPECT_TRUE(reached.Shows("CommandCenter")) << reached;
        ExpectLooksLike(shot, reference);
    }
}

// The whole cutscene: the follow-up (kept in memory by the hub that stayed loaded under the
// cutscene) is told on the bridge, and the saved run has the beacon's event done, the player at
// the beacon.
TEST_F(CutsceneFlowTest, TheJailPlaysBesideTheHubAndTheRunGoesOnWithTheFollowUp) {
    const RunResult run = PlayJail(3300, folder / "last-frame.png");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectCleanLog(run);
    const std::size_t cutscene = run.err.find("Start Dialog: jail-cell_localizer");
    const std::size_t followUp = run.err.find("Start Dialog: jail-aftermath_localizer");
    ASSERT_NE(cutscene, std::string::npos);
    ASSERT_NE(followUp, std::string::npos);
    EXPECT_LT(cutscene, followUp);
    const Engine::Json document = RunDocument();
    EXPECT_EQ(document["currentPOIIndex"].get<int>(), 2);
    const Engine::Json& beacon =
        document["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][2];
    EXPECT_EQ(beacon["eventId"], "jail-cell_localizer");
    EXPECT_TRUE(beacon["eventWasDone"].get<bool>());
}

// The story's other cutscenes on the same road: the fixture's beacon given each cutscene's dialog.
// Its scene loads beside the hub and tells the dialog; its end brings the run back to the system
// view, where the dialog's follow-up is told on the bridge, and the scene is unloaded.
TEST_F(CutsceneFlowTest, EachStoryCutscenePlaysBesideTheHubAndHandsItsFollowUpToTheBridge) {
    struct Cutscene {
        const char* dialog;
        const char* scene;
        const char* followUp;
    };
    const Cutscene cutscenes[] = {
        {"master-node-terminal_localizer", "CS004_Master_Node_Terminal", "master-node-aftermath_localizer"},
        {"master-node-terminal-part-2_localizer", "CS004_Master_Node_Terminal_part_2",
         "master-node-deep-aftermath_localizer"},
        {"dedirir-cryoprison_localizer", "CS005_Dedirir_Cryoprison", "dedirir-aftermath_localizer"},
    };
    for (const Cutscene& cutscene : cutscenes) {
        SCOPED_TRACE(cutscene.scene);
        CopyFixture("BeforeTheJail");
        Engine::Json document = RunDocument();
        document["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][2]["eventId"] =
            cutscene.dialog;
        std::ofstream(RunFile()) << document.dump(2);
        const RunResult mid = PlayWith(1900, {.script = TestDataPath("JailCutscene.json")});
        ASSERT_EQ(mid.exitCode, 0) << mid.err;
        ExpectCleanLog(mid);
        const ScreenReached reached = ScreenReached::From(mid);
        EXPECT_TRUE(reached.Shows(cutscene.scene)) << reached;
        EXPECT_TRUE(reached.Shows("CommandCenter")) << reached;

        CopyFixture("BeforeTheJail");
        std::ofstream(RunFile()) << document.dump(2);
        const RunResult run = PlayWith(3300, {.script = TestDataPath("JailCutscene.json")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectCleanLog(run);
        const std::size_t started = run.err.find(std::string("Start Dialog: ") + cutscene.dialog);
        const std::size_t followUp = run.err.find(std::string("Start Dialog: ") + cutscene.followUp);
        ASSERT_NE(started, std::string::npos);
        ASSERT_NE(followUp, std::string::npos);
        EXPECT_LT(started, followUp);
        EXPECT_FALSE(ScreenReached::From(run).Shows(cutscene.scene)) << "the scene is unloaded";
    }
}

// The three endings on the same road: the fixture's beacon given each ending's dialog. Its scene
// loads beside the hub, drawn as designed, and tells the dialog among its speakers; the dialog's
// end leaves for the credits instead of the run (an ending ends the story), the profile keeps the
// ending's achievement, and the credits, skipped, come back to the main menu, which opens chapter
// selection to a profile that has seen an ending.
TEST_F(CutsceneFlowTest, EachEndingPlaysItsSceneThenTheCreditsAndTheMainMenu) {
    struct Ending {
        const char* dialog;
        const char* scene;
        const char* reference;
        const char* achievement;
    };
    const Ending endings[] = {
        {"vidiza-ending_localizer", "CS101_Vidiza_Ending", "EndingVidiza.png",
         "achievement_story_ending_dedirir"},
        {"emperor-ending_localizer", "CS101_Emperor_Ending", "EndingEmperor.png",
         "achievement_story_ending_emperor"},
        {"earth-ending_localizer", "CS006_Earth_Ending", "EndingEarth.png", "achievement_story_ending_earth"},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.scene);
        CopyFixture("BeforeTheJail");
        Engine::Json document = RunDocument();
        document["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][2]["eventId"] =
            ending.dialog;
        const auto play = [&](int _frames, const std::filesystem::path& _shot) {
            CopyFixture("BeforeTheJail");
            std::ofstream(RunFile()) << document.dump(2);
            const RunResult run =
                PlayWith(_frames, {.script = TestDataPath("JailCutscene.json"), .shot = _shot});
            EXPECT_EQ(run.exitCode, 0) << run.err;
            ExpectCleanLog(run);
            return run;
        };
        const std::filesystem::path shot = folder / ending.reference;
        const ScreenReached mid = ScreenReached::From(play(1900, shot));
        EXPECT_TRUE(mid.Shows(ending.scene)) << mid;
        ExpectLooksLike(shot, ending.reference);

        const RunResult credits = play(2100, folder / "credits.png");
        EXPECT_NE(credits.err.find(std::string("Start Dialog: ") + ending.dialog), std::string::npos);
        EXPECT_EQ(ScreenReached::From(credits).main, "Credits") << ScreenReached::From(credits);

        const ScreenReached menu = ScreenReached::From(play(2450, folder / "menu.png"));
        EXPECT_EQ(menu.main, "Menu") << menu;
        const Engine::Json profile = ReadJson(Profile());
        bool achieved = false;
        for (const Engine::Json& id : profile["achievements"])
            achieved = achieved || id == ending.achievement;
        EXPECT_TRUE(achieved) << profile["achievements"].dump();
        EXPECT_NE(profile["unlocksData"].dump().find("chapter-selection"), std::string::npos)
            << profile["unlocksData"].dump();
    }
}

// Vidiza's voice on the last chapter's relay, answered: her scene opens beside the hub, the relay's
// table showing her throne hall while Marrow speaks, and its end brings the run back to the system
// view with the beacon's event done and the scene unloaded.
TEST_F(CutsceneFlowTest, VidizasVoiceShowsHerThroneOnTheRelayAndTheRunGoesOn) {
    CopyFixture("BeforeTheJail");
    Engine::Json document = RunDocument();
    document["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][2]["eventId"] =
        "vidiza-voice_localizer";
    std::ofstream(RunFile()) << document.dump(2);
    const std::filesystem::path shot = folder / "VidizaVoiceCutscene.png";
    const RunResult mid = PlayWith(1900, {.script = TestDataPath("JailCutscene.json"), .shot = shot});
    ASSERT_EQ(mid.exitCode, 0) << mid.err;
    ExpectCleanLog(mid);
    EXPECT_TRUE(ScreenReached::From(mid).Shows("CS100_Vidiza")) << ScreenReached::From(mid);
    ExpectLooksLike(shot, "VidizaVoiceCutscene.png");

    CopyFixture("BeforeTheJail");
    std::ofstream(RunFile()) << document.dump(2);
    const RunResult run = PlayWith(3300, {.script = TestDataPath("JailCutscene.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectCleanLog(run);
    const ScreenReached last = ScreenReached::From(run);
    EXPECT_FALSE(last.Shows("CS100_Vidiza")) << last;
    EXPECT_EQ(last.main, "Exploration") << last;
    const Engine::Json after = RunDocument();
    const Engine::Json& beacon = after["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][2];
    EXPECT_TRUE(beacon["eventWasDone"].get<bool>());
}

// Chapter five's tower of Rurirav, its story event at the fixture's beacon: on the bridge Marrow
// offers the shuttle to the cradle hall (Return takes the first answer), and the hall opens as a
// cutscene beside the hub, drawn as designed: rows of empty cradles under the tower's dim crystal,
// and the one that holds an admiral with the player's face. Its end brings the run back to the
// system view with the beacon's event done and the scene unloaded.
TEST_F(CutsceneFlowTest, TheTowersCradleHallOpensFromTheBridgeAsACutsceneAndTheRunGoesOn) {
    CopyFixture("BeforeTheJail");
    Engine::Json document = RunDocument();
    document["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][2]["eventId"] =
        "story-c5-tower";
    const auto play = [&](int _frames, const std::filesystem::path& _shot) {
        CopyFixture("BeforeTheJail");
        std::ofstream(RunFile()) << document.dump(2);
        const RunResult run = PlayWith(_frames, {.script = TestDataPath("JailCutscene.json"), .shot = _shot});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        ExpectCleanLog(run);
        return run;
    };
    const std::filesystem::path shot = folder / "CradleHallCutscene.png";
    const RunResult mid = play(kCradleHallFrame, shot);
    const ScreenReached reached = ScreenReached::From(mid);
    EXPECT_TRUE(reached.Shows("CS003_Awakening_Scene")) << reached;
    EXPECT_TRUE(reached.Shows("CommandCenter")) << reached;
    EXPECT_NE(mid.err.find("Start Dialog: cradle-hall_localizer"), std::string::npos) << mid.err;
    ExpectLooksLike(shot, "CradleHallCutscene.png");

    const RunResult run = play(3300, folder / "last-frame.png");
    const std::size_t bridge = run.err.find("Start Dialog: story-c5-tower");
    const std::size_t hall = run.err.find("Start Dialog: cradle-hall_localizer");
    ASSERT_NE(bridge, std::string::npos);
    ASSERT_NE(hall, std::string::npos);
    EXPECT_LT(bridge, hall);
    const ScreenReached last = ScreenReached::From(run);
    EXPECT_FALSE(last.Shows("CS003_Awakening_Scene")) << last;
    EXPECT_EQ(last.main, "Exploration") << last;
    const Engine::Json after = RunDocument();
    EXPECT_TRUE(after["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][2]["eventWasDone"]
                    .get<bool>());
}

}  // namespace
}  // namespace Velmora::App::Testing
