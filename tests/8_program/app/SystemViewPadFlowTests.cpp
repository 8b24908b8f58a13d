#include "8_program/app/ExecutableRun.h"
#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

namespace Velmora::App::Testing {
namespace {

// The system view's keys and pad at the shipyard of "AtAShop" (a run waiting at the launch point,
// its event done; it continues at frame 200 and waits at the point from about 700): cycling the
// bridge's officers and the shop's moves between its blocks. The crew and the shop are written
// into the copied run document before the run.
class SystemViewPadFlowTest : public ScriptedPlayTest {
protected:
    SystemViewPadFlowTest() : ScriptedPlayTest("velmora-systempad-") {}

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        CopyFixture("AtAShop");
    }
    void PatchRunDocument(const std::function<void(Engine::Json&)>& _patch) const {
        Engine::Json run = ReadJson(RunFile());
        _patch(run);
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
    }
    static Engine::Json CrewMember(const char* _key) {
        return {{"officerKey", _key},        {"isInjured", false}, {"seed", 0},
                {"dockIndex", -1},           {"dockType", 0},      {"growingLevel", 0},
                {"abilityOverrideIndex", -1}};
    }
    static Engine::Json ShopEntry(int _type, int _stock, const char* _definition = nullptr) {
        Engine::Json entry = {{"filterId", ""}, {"proceduralSeed", 0}, {"stock", _stock}, {"type", _type}};
        if (_definition != nullptr) entry["definitionId"] = _definition;
        return entry;
    }
};

// Three officers on the bridge: "." twice picks the second, Escape closes its card and clears the
// selection, so "." starts again from the first, whose card shows (the executable's last line
// names it).
TEST_F(SystemViewPadFlowTest, TheKeysCycleTheOfficersAndTheBackClearsTheChoice) {
    PatchRunDocument([](Engine::Json& _run) {
        _run["officers"] = {CrewMember("mara-voss"), CrewMember("ilan-dresk"), CrewMember("sable-orin")};
    });
    ScriptWriter script = Continue();
    script.Key(760, "Period").Key(790, "Period").Key(820, "Escape").Key(850, "Period");
    const RunResult run = Play(900, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    const ScreenReached reached = ScreenReached::From(run);
    EXPECT_EQ(reached.main, "Exploration");
    EXPECT_TRUE(reached.HasOpen("officer card mara-voss")) << reached;
}

// The bridge's row names the keys that step through the heads-up parts once an officer holds the
// selection, and drops them when the back clears it; with the pad the console's corner names the
// stick the same way, the row keeping the rooms and the star map.
TEST_F(SystemViewPadFlowTest, TheHintsNameTheHeadsUpPartsOnceAnOfficerIsChosen) {
    PatchRunDocument([](Engine::Json& _run) {
        _run["officers"] = {CrewMember("mara-voss"), CrewMember("ilan-dresk"), CrewMember("sable-orin")};
    });
    ScriptWriter script = Continue();
    script.Wait("the bridge's keys", {{"hints", ".: Officers | Q: Squadrons"}}, 900)
        .Key(10, "Period")
        .Step(20, "an officer chosen", {{"hints", ".: Officers | PgDn: Systems | Q: Squadrons"}})
        .Key(30, "Escape")
        .Step(40, "the choice cleared", {{"hints", ".: Officers | Q: Squadrons"}})
        .Stick(50, "RightX", 1.0f, 10)
        .Step(80, "an officer chosen with the pad",
              {{"hints",
                {"LB: Squadrons | RB: Weapons | LT: Hull | Y: Star map", "R stick \u2191\u2193: Systems",
                 "R stick \u2190\u2192: Officers"}}});
    const RunResult run = Play(1100, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectEveryStepMatched(run);
    ExpectLooksLike(LastFrame(), "SystemViewHeadsUpHint.png");
}

// "," from nothing picks the last officer; the pad's right stick then wraps to the first.
TEST_F(SystemViewPadFlowTest, TheKeysAndTheStickCycleBothWays) {
    PatchRunDocument([](Engine::Json& _run) {
        _run["officers"] = {CrewMember("mara-voss"), CrewMember("ilan-dresk"), CrewMember("sable-orin")};
    });
    ScriptWriter script = Continue();
    script.Key(760, "Comma");
    RunResult run = Play(800, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    EXPECT_TRUE(ScreenReached::From(run).HasOpen("officer card sable-orin")) << ScreenReached::From(run);
    script.Stick(800, "RightX", 1.0f, 10);
    run = Play(860, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    EXPECT_TRUE(ScreenReached::From(run).HasOpen("officer card mara-voss")) << ScreenReached::From(run);
}

// The bridge's row names the star map's key at full strength while the map opens, faded while it
// is locked: here the story's opening is still ahead of the profile and the fleet waits outside
// the sector's entrance, where the star map stays shut. The pad's row, drawn, is faded the same way.
TEST_F(SystemViewPadFlowTest, TheStarMapsHintFadesWhileTheMapIsLocked) {
    Engine::Json profile = ReadJson(Profile());
    profile["storyEventsData"]["storyEventsEnded"] = Engine::Json::array();
    std::ofstream(Profile(), std::ios::trunc) << profile.dump(1);
    PatchRunDocument(
        [](Engine::Json& _run) { _run["sectorNavigationModel"]["graph"]["systems"][0]["type"] = 0; });
    ScriptWriter script = Continue();
    script.Wait("the bridge's keys, the star map's faded",
                {{"hints", "F: Plot a course | M: Star map (dimmed)"}}, 900);
    script.Pad(10, "LeftStick");
    script.Step(20, "the pad's buttons, the star map's faded",
                {{"hints", "X: Plot a course | Y: Star map (dimmed)"}});
    const RunResult run = Play(1000, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectEveryStepMatched(run);
    ExpectLooksLike(LastFrame(), "SystemViewStarMapHintFaded.png");
}

// The pad at an army depot: X opens it, right moves to the resources (fuel) and right again to
// the weapons, whose first entry A buys; B closes. The weapon is in the saved run, not the fuel.
TEST_F(SystemViewPadFlowTest, ThePadMovesBetweenTheShopsBlocksAndBuysThere) {
    PatchRunDocument([](Engine::Json& _run) {
        _run["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["shop"] = {
            {"definitionId", "shop-weapons"},
            {"name", "shop-weapons"},
            {"isContentGenerated", true},
            {"shopItems", {ShopEntry(0, 3), ShopEntry(6, 1, "drone-mk2"), ShopEntry(7, 1, "laser-mk2")}}};
    });
    ScriptWriter script = Continue();
    script.Pad(750, "X").Pad(800, "DPadRight").Pad(830, "DPadRight").Pad(860, "A").Pad(950, "B");
    const RunResult run = Play(1050, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    const Engine::Json saved = ReadJson(RunFile());
    const Engine::Json& weapons = saved["weapons"];
    EXPECT_EQ(std::count_if(weapons.begin(), weapons.end(),
                            [](const Engine::Json& _w) { return _w.value("weaponKey", "") == "laser-mk2"; }),
              1);
    EXPECT_EQ(
        saved["fuelAmount"].get<int>(),
        ReadJson(TestDataPath("AtAShop/saves/save0/runstate_data_unobfuscated"))["fuelAmount"].get<int>());
    const Engine::Json& items =
        saved["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["shop"]["shopItems"];
    EXPECT_EQ(items[0]["stock"].get<int>(), 3);
    EXPECT_EQ(items[2]["stock"].get<int>(), 0);
}

}  // namespace
}  // namespace Velmora::App::Testing
