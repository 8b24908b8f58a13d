#include "app/ExecutableRun.h"
#include "app/ScriptedPlay.h"

#include "engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::IsEmpty;

// The forge of the system view, played in the executable from "AtAForge": the run of "AtAShop"
// waiting at its launch point, event done, where a forge with two forgings and not yet opened
// stands instead of the shop; the player has 23 fuel, a fighter and a frigate of the first mark.
// The run continues at frame 200 and waits at the point from about 700, with the forge's card at
// the bottom right. Positions are the layout's (from the screen's centre, y up).
class ForgeFlowTest : public ScriptedPlayTest {
protected:
    ForgeFlowTest() : ScriptedPlayTest("velmora-forge-") {}

    static constexpr float kOpenX = 537, kOpenY = -266;
    static constexpr float kItemX = -310, kFirstItemY = 143, kSecondItemY = 93;
    static constexpr float kCloseX = 470, kCloseY = 195;

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        CopyFixture("AtAForge");
    }
    static const Engine::Json& Forge(const Engine::Json& _run) {
        return _run["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["omniforge"];
    }
    // The forging of the first squadron (a fighter of the first mark) is in the saved run.
    static void ExpectTheFighterForged(const Engine::Json& _saved, const std::string& _guid) {
        EXPECT_EQ(_saved["fuelAmount"].get<int>(), 21);
        const Engine::Json& forge = Forge(_saved);
        EXPECT_EQ(forge["stock"].get<int>(), 1);
        EXPECT_TRUE(forge["opened"].get<bool>());
        EXPECT_EQ(forge["forgedSquadrons"], Engine::Json::array({_guid}));
        const Engine::Json& squadrons = _saved["squadrons"];
        ASSERT_EQ(squadrons.size(), 2u);
        EXPECT_NE(squadrons[0]["squadronKey"].get<std::string>(), "fighter-mk1");
        EXPECT_EQ(squadrons[0]["guid"].get<std::string>(), _guid);
        EXPECT_EQ(squadrons[1]["squadronKey"].get<std::string>(), "frigate-mk1");
    }
    std::string FirstGuid() const { return ReadJson(RunFile())["squadrons"][0]["guid"].get<std::string>(); }
};

// Mouse: the card's button opens the forge, which opens for 3 s; the fighter's entry is hovered
// (the opening shot) and clicked, the forging runs (the mid-forging shot) and the close button
// leaves. The saved run has the forging, the fuel and the forge's stock.
TEST_F(ForgeFlowTest, TheMouseForgesTheFighter) {
    const std::string guid = FirstGuid();
    ScriptWriter script = Continue();
    script.Click(760, kOpenX, kOpenY).Hover(980, kItemX, kFirstItemY).Click(1010, kItemX, kFirstItemY).Click(1300, kCloseX, kCloseY);
    RunResult run = Play(1000, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "ForgeOpening.png");
    CopyFixture("AtAForge");
    run = Play(1100, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "ForgeForging.png");
    CopyFixture("AtAForge");
    run = Play(1400, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectTheFighterForged(ReadJson(RunFile()), guid);
    EXPECT_EQ(ScreenReached::From(run).main, "Exploration");
}

// Keyboard: F opens the forge, Down picks the fighter and Return forges it, Escape leaves. In
// French, the opened forge with the fighter picked.
TEST_F(ForgeFlowTest, TheKeyboardForgesTheFighter) {
    const std::string guid = FirstGuid();
    ScriptWriter script = Continue();
    script.Key(750, "F").Key(980, "DownArrow").Key(1010, "Return").Key(1300, "Escape");
    const RunResult run = Play(1400, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectTheFighterForged(ReadJson(RunFile()), guid);

    CopyFixture("AtAForge");
    UseFrench();
    const RunResult french = Play(1000, script);
    ASSERT_EQ(french.exitCode, 0) << french.err;
    ExpectAClearLog(french);
    ExpectLooksLike(LastFrame(), "ForgeOpeningFR.png");
}

// Pad: X opens the forge, down picks the fighter and A forges it, B leaves.
TEST_F(ForgeFlowTest, ThePadForgesTheFighter) {
    const std::string guid = FirstGuid();
    ScriptWriter script = Continue();
    script.Pad(750, "X").Pad(980, "DPadDown").Pad(1010, "A").Pad(1300, "B");
    const RunResult run = Play(1400, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectTheFighterForged(ReadJson(RunFile()), guid);
    EXPECT_EQ(ScreenReached::From(run).main, "Exploration");
}

}  // namespace
}  // namespace Velmora::App::Testing
