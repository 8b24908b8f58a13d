#include "8_program/app/ExecutableRun.h"
#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

using ::testing::IsEmpty;

// A first expedition in the executable, from "AtAShop" turned into a planet with an expedition (its
// event done, one officer aboard, ten commandos): Return continues the run, F on the point's card
// opens the expedition, F scans, Right selects the officer's figure once the predictions are done,
// F starts; Return then reads the briefing, the shuttle flies the team down to the planet behind the
// glass, and Return continues after each artefact and predicament, answers the final signal and
// acknowledges the outcome; the run is back in the system view.
class ExpeditionFlowTest : public ScriptedPlayTest {
protected:
    ExpeditionFlowTest() : ScriptedPlayTest("velmora-expedition-") {}

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        PrepareExpeditionFixture();
    }
    void PrepareExpeditionFixture() {
        const Engine::Json run = CopyExpeditionFixture();
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
    }
    // The improved-retreat upgrade at level 2: two of the situations are safe stops.
    void GiveTheRetreatUpgrade() {
        Engine::Json run = ReadJson(RunFile());
        for (Engine::Json& upgrade : run["upgrades"]["items"])
            if (upgrade["upgradeKey"].get<int>() == 7) upgrade["upgradeLevel"] = 2;
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
    }
    void MarkTheFirstExpeditionDone() {
        Engine::Json profile = ReadJson(Profile());
        profile["hasDoneFirstExpedition"] = true;
        std::ofstream(Profile(), std::ios::trunc) << profile.dump(1);
    }
    // The shuttle leaves once the briefing's last line is read (the Return at 2500), or soon after
    // the start when there is no briefing; its flight, its landing and the map coming up take some
    // 218 frames more than an instant landing.
    static constexpr int kBriefedLaunch = 2530;
    static constexpr int kQuickLaunch = 1630;
    static constexpr int kShuttleFlight = 218;
    // A frame counted as if the shuttle landed at once: one after the launch comes the flight later.
    static int AfterLaunch(int _frame, int _launch = kBriefedLaunch) {
        return _frame > _launch ? _frame + kShuttleFlight : _frame;
    }
    // From the card to the start, then Return every 120 frames from frame 1900 to `_last` (frames
    // after the launch come later by the flight).
    static ScriptWriter ToTheStartThenReturns(int _last, int _launch = kBriefedLaunch) {
        ScriptWriter script;
        // The scan, the move to the ground, the scan result and the predictions take some 7.5 s.
        script.Key(200, "Return").Key(750, "F").Key(850, "F").Key(1420, "RightArrow").Key(1480, "F");
        for (int frame = 1900; frame <= _last; frame += 120)
            script.Key(AfterLaunch(frame, _launch), "Return");
        return script;
    }
    static ScriptWriter FirstExpedition() { return ToTheStartThenReturns(6100); }
    // With the retreat upgrade the second safe stop's orders are up at frame 5000: F retreats and
    // `_choice` (F: leave the injured, C: leave the loot) picks how; Return then acknowledges.
    static ScriptWriter RetreatAtTheSecondSafeStop(std::string_view _choice, int _shotFrame = -1) {
        ScriptWriter script = ToTheStartThenReturns(4940);
        script.Key(AfterLaunch(5000), "F");
        if (_shotFrame >= 0) return script;
        script.Key(AfterLaunch(5020), _choice);
        for (int frame = 5100; frame <= 6700; frame += 120) script.Key(AfterLaunch(frame), "Return");
        return script;
    }
    Engine::Json Run() const { return ReadJson(RunFile()); }
    static const Engine::Json& ThePoint(const Engine::Json& _run) {
        return _run["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0];
    }
};

TEST_F(ExpeditionFlowTest, AFirstExpeditionRunsFromTheCardToTheOutcomeTwiceAlike) {
    const RunResult first = Play(AfterLaunch(6300), FirstExpedition());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_THAT(UnexplainedFaults(first), IsEmpty()) << first.err;
    const Engine::Json saved = ReadJson(RunFile());
    const Engine::Json& poi = saved["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0];
    EXPECT_TRUE(poi["expeditionIsDone"].get<bool>()) << poi.dump();
    EXPECT_TRUE(ReadJson(Profile())["hasDoneFirstExpedition"].get<bool>());
    EXPECT_EQ(ScreenReached::From(first).main, "Exploration");
    const std::string firstRun = ReadWhole(RunFile());

    // The same script on the same fixture gives the same run, byte for byte.
    PrepareExpeditionFixture();
    const RunResult second = Play(AfterLaunch(6300), FirstExpedition());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(ReadWhole(RunFile()), firstRun);
}

// The committed expedition replay from its own fixture (the same planet and crew as above), which
// the coverage run plays too: its step checks name what the briefing, the scan and the route must
// show at their moments (the situations placed over the route's stops, with nothing logged), and
// the expedition ends done.
TEST_F(ExpeditionFlowTest, TheCommittedExpeditionReplayMeetsEveryStepOnItsFixture) {
    CopyFixture("AtAnExpedition");
    const RunResult run =
        PlayWith(AfterLaunch(6300), {.script = TestDataPath("ExpeditionScanAndRoute.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
    ExpectAClearLog(run);
    EXPECT_TRUE(ThePoint(Run())["expeditionIsDone"].get<bool>());
    EXPECT_EQ(ScreenReached::From(run).main, "Exploration");
}

// Once the first expedition is done: no briefing, the quick choice screen and the speed-up, which C
// turns on; the choice is kept in the profile.
TEST_F(ExpeditionFlowTest, ALaterExpeditionSkipsTheBriefingAndKeepsTheSpeedUpChosen) {
    MarkTheFirstExpeditionDone();
    ScriptWriter script = ToTheStartThenReturns(4700, kQuickLaunch);
    script.Key(AfterLaunch(2000, kQuickLaunch), "C");
    const RunResult first = Play(AfterLaunch(4900, kQuickLaunch), script);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ExpectAClearLog(first);
    EXPECT_EQ(ScreenReached::From(first).main, "Exploration");
    EXPECT_TRUE(ThePoint(Run())["expeditionIsDone"].get<bool>());
    EXPECT_TRUE(ReadJson(Profile())["isExpeditionFastForward"].get<bool>());
    const std::string firstRun = ReadWhole(RunFile());

    PrepareExpeditionFixture();
    MarkTheFirstExpeditionDone();
    const RunResult second = Play(AfterLaunch(4900, kQuickLaunch), script);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(ReadWhole(RunFile()), firstRun);
}

// Each retreat at a safe stop ends the expedition there: leaving the loot keeps only the scrap the
// choice saves (45 at Normal's resources factor) and no fuel; leaving the injured keeps the loot
// found so far.
TEST_F(ExpeditionFlowTest, EachRetreatAtASafeStopEndsTheExpeditionWithItsOwnLoot) {
    struct RetreatCase {
        const char* choice;
        int fuel, scrap;
    };
    const Engine::Json before = Run();
    const int fuel = before["fuelAmount"].get<int>();
    const int scrap = before["scrapAmount"].get<int>();
    for (const RetreatCase& c : {RetreatCase{"C", 0, 45}, RetreatCase{"F", 5, 94}}) {
        PrepareExpeditionFixture();
        GiveTheRetreatUpgrade();
        const RunResult run = Play(AfterLaunch(6900), RetreatAtTheSecondSafeStop(c.choice));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        EXPECT_EQ(ScreenReached::From(run).main, "Exploration") << c.choice;
        const Engine::Json after = Run();
        EXPECT_TRUE(ThePoint(after)["expeditionIsDone"].get<bool>()) << c.choice;
        EXPECT_EQ(after["fuelAmount"].get<int>() - fuel, c.fuel) << c.choice;
        EXPECT_EQ(after["scrapAmount"].get<int>() - scrap, c.scrap) << c.choice;
        // Nine commandos fell on the way; the injured one comes back either way (none lost).
        EXPECT_EQ(after["commandoAmount"].get<int>(), 1) << c.choice;
        EXPECT_TRUE(ReadJson(Profile())["hasDoneFirstExpedition"].get<bool>());
    }
    // The same retreat gives the same run.
    const std::string firstRun = ReadWhole(RunFile());
    PrepareExpeditionFixture();
    GiveTheRetreatUpgrade();
    ASSERT_EQ(Play(AfterLaunch(6900), RetreatAtTheSecondSafeStop("F")).exitCode, 0);
    EXPECT_EQ(ReadWhole(RunFile()), firstRun);
}

// A situation's Continue names the key that goes on while the keys play, and the pad's button
// once the pad is used (its left stick's click, which does nothing there).
TEST_F(ExpeditionFlowTest, TheSituationsContinueNamesTheButtonOfTheDeviceInUse) {
    ScriptWriter script = ToTheStartThenReturns(2400);
    script.Wait("a situation waits on the keys' Continue", {{"text", "Continue  Return"}}, 1500);
    script.Pad(1, "LeftStick");
    script.Step(10, "the pad's Continue", {{"text", "Continue  A"}});
    const RunResult run = Play(AfterLaunch(2400) + 1600, script);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    ExpectAClearLog(run);
}

// At a safe stop the transmission module's Continue and Retreat name the keys that take them while
// the keys play, and the pad's buttons once the pad is used.
TEST_F(ExpeditionFlowTest, TheTransmissionModuleNamesTheButtonsOfTheDeviceInUse) {
    GiveTheRetreatUpgrade();
    ScriptWriter script = ToTheStartThenReturns(4940);
    script.Wait("the safe stop's orders on the keys", {{"text", {"Continue  Return", "Retreat  F"}}}, 400);
    script.Pad(1, "LeftStick");
    script.Step(10, "the pad's orders", {{"text", {"Continue  A", "Retreat  X"}}});
    const RunResult run = Play(AfterLaunch(5000) + 420, script);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    ExpectAClearLog(run);
}

// The leader's indicator under the vitals shows its skills while the pointer rests on it, while Q
// is held and while the pad's left shoulder is held; at the safe stop the transmission module's
// signal strip is lit: a good signal, the team talking, the green lamp.
TEST_F(ExpeditionFlowTest, TheLeadersSkillsAndTheTransmissionsSignalsShowByEveryDevice) {
    GiveTheRetreatUpgrade();
    ScriptWriter script = ToTheStartThenReturns(4940);
    // Layout positions of the leader's indicator and of a bare spot above the vitals.
    script.Hover(AfterLaunch(3000), -492, -190).Hover(AfterLaunch(3100), 0, 300);
    script.HoldKey(AfterLaunch(4960), "Q", 100);
    script.Pad(AfterLaunch(5070), "LeftStick");
    script.Add(AfterLaunch(5080), {{"gamepad", "LeftShoulder"}, {"state", "down"}});
    script.Add(AfterLaunch(5200), {{"gamepad", "LeftShoulder"}, {"state", "up"}});
    const std::vector<ScriptShot> shots = {{AfterLaunch(3060), "ExpeditionLeaderHovered.png"},
                                           {AfterLaunch(5040), "ExpeditionSafeStopSignals.png"},
                                           {AfterLaunch(5160), "ExpeditionLeaderSkillsByPad.png"}};
    const RunResult run = PlayTakingShots(AfterLaunch(5220), script, shots);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectShotsLookAsDesigned(shots);
}

// A danger's result being revealed over the vitals that took its injuries, and the retreat's two
// choices, in English and in French.
TEST_F(ExpeditionFlowTest, TheSituationPanelAndTheRetreatChoicesLookAsDrawn) {
    for (bool french : {false, true}) {
        PrepareExpeditionFixture();
        if (french) UseFrench();
        const RunResult situation = Play(AfterLaunch(3700), ToTheStartThenReturns(3690));
        ASSERT_EQ(situation.exitCode, 0) << situation.err;
        ExpectAClearLog(situation);
        ExpectLooksLike(LastFrame(),
                        french ? "ExpeditionSituationRevealFr.png" : "ExpeditionSituationReveal.png");

        PrepareExpeditionFixture();
        if (french) UseFrench();
        GiveTheRetreatUpgrade();
        const RunResult retreat = Play(AfterLaunch(5060), RetreatAtTheSecondSafeStop("F", 5060));
        ASSERT_EQ(retreat.exitCode, 0) << retreat.err;
        ExpectAClearLog(retreat);
        ExpectLooksLike(LastFrame(),
                        french ? "ExpeditionRetreatChoicesFr.png" : "ExpeditionRetreatChoices.png");
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
