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
                {"LB: Squadrons | RB: Weapons | LT: Hull | X: Trade | Y: Star map",
                 "R stick \u2191\u2193: Systems", "R stick \u2190\u2192: Officers"}}});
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
    script.Wait("the bridge's keys, the star map's faded", {{"hints", "F: Trade | M: Star map (dimmed)"}},
                900);
    script.Pad(10, "LeftStick");
    script.Step(20, "the pad's buttons, the star map's faded",
                {{"hints", "X: Trade | Y: Star map (dimmed)"}});
    const RunResult run = Play(1000, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectEveryStepMatched(run);
    ExpectLooksLike(LastFrame(), "SystemViewStarMapHintFaded.png");
}

// The action button (F, the pad's X) goes to the point's card while it shows, and the row names
// what the card does there rather than the system map: here the shipyard's trade and a planet's
// expedition, in a system the fleet may move on from (the system map's button stands too). The row
// and the card's own button name the key, then the pad's button once the pad is taken, and X then
// does what they named. The expedition's card with the pad is pictured: its button holds its
// caption and the button's name.
TEST_F(SystemViewPadFlowTest, TheActionButtonsHintNamesWhatThePointsCardDoes) {
    struct Case {
        const char* name;
        bool expedition;
        const char* label;
        Engine::Json after;
        const char* reference;
    };
    const Case cases[] = {
        {"shipyard", false, "Trade", {{"main", "Exploration"}, {"text", "Buy (Q)"}}, nullptr},
        {"expedition",
         true,
         "Choose an officer",
         {{"main", "Expedition"}},
         "SystemViewExpeditionCardPad.png"},
    };
    constexpr int kPadShot = 770;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.expedition) {
            const Engine::Json run = CopyExpeditionFixture();
            std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
        } else {
            CopyFixture("AtAShop");
        }
        PatchRunDocument(
            [](Engine::Json& _run) { _run["sectorNavigationModel"]["graph"]["systems"][0]["type"] = 0; });
        const std::string label = test.label;
        ScriptWriter script = Continue();
        script
            .Step(740, "the keys' action button names the card",
                  {{"hints", "F: " + label}, {"text", label + "  F"}})
            .Pad(750, "LeftStick")
            .Step(760, "the pad's X names the card", {{"hints", "X: " + label}, {"text", label + "  X"}})
            .Pad(780, "X")
            .Wait("X does what the row named", test.after, 300);
        const RunResult run = PlayWithShots(1200, script, {kPadShot});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        ExpectEveryStepMatched(run);
        if (test.reference != nullptr) ExpectLooksLike(ShotAt(kPadShot), test.reference);
    }
}

// At a sun the right shoulder (E, the pad's RB) harvests its fuel: the row names the harvest in
// the weapon room's place, and the button harvests without opening the room. Once the sun is
// drained the harvest's button leaves the panel and the shoulder opens the weapon room again.
TEST_F(SystemViewPadFlowTest, AtASunTheRightShoulderHarvestsAndTheRowSaysSo) {
    CopyFixture("AtNormalSun");
    const int fuelBefore = ReadJson(RunFile())["fuelAmount"].get<int>();
    ScriptWriter script = Continue();
    script
        .Wait("the keys' row names the harvest", {{"hints", "Q: Squadrons | E: Harvest fuel | Z: Hull"}}, 900)
        .Pad(10, "LeftStick")
        .Step(20, "the pad's row names it", {{"hints", "LB: Squadrons | RB: Harvest fuel | LT: Hull"}})
        .Pad(30, "RightShoulder")
        .Wait("RB harvested the sun", {{"text", "Fuel harvested"}}, 300)
        .Step(60, "the drained sun gives RB back to the weapon room",
              {{"hints", "LB: Squadrons | RB: Weapons | LT: Hull"}});
    const RunResult run = Play(1400, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectEveryStepMatched(run);
    EXPECT_GT(ReadJson(RunFile())["fuelAmount"].get<int>(), fuelBefore);
    ExpectLooksLike(LastFrame(), "SystemViewSunHarvested.png");
}

// The shipyard opened by the keys or the pad shows its focus on the first row of its first block
// (the fuel), so the validate key trades it at once; opened by the pointer nothing is chosen and a
// click on the action button trades nothing. The pad's opening is pictured.
TEST_F(SystemViewPadFlowTest, TheShipyardOpensWithItsFocusForTheKeysAndThePad) {
    struct Case {
        Device device;
        bool traded;
        const char* reference;
    };
    const Case cases[] = {
        {Device::Keyboard, true, nullptr},
        {Device::Pad, true, "ShipyardOpensFocusedPad.png"},
        {Device::Mouse, false, nullptr},
    };
    constexpr int kOpened = 840;
    for (const Case& test : cases) {
        SCOPED_TRACE(DeviceName(test.device));
        CopyFixture("AtAShop");
        const int fuelBefore = ReadJson(RunFile())["fuelAmount"].get<int>();
        ScriptWriter script = Continue();
        for (const bool open : {true, false}) {
            if (!open) script.Step(kOpened, "the shipyard is open", {{"text", "Buy (Q)"}});
            const int frame = open ? 760 : kOpened + 10;
            switch (test.device) {
                case Device::Keyboard:
                    script.Key(frame, open ? "F" : "Return");
                    break;
                case Device::Pad:
                    script.Pad(frame, open ? "X" : "A");
                    break;
                case Device::Mouse:
                    script.Add(frame, {{"click", open ? "Trade" : "Action"}});
                    break;
            }
        }
        const RunResult run = PlayWithShots(kOpened + 60, script, {kOpened});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        ExpectEveryStepMatched(run);
        const int fuelAfter = ReadJson(RunFile())["fuelAmount"].get<int>();
        if (test.traded)
            EXPECT_GT(fuelAfter, fuelBefore);
        else
            EXPECT_EQ(fuelAfter, fuelBefore);
        if (test.reference != nullptr) ExpectLooksLike(ShotAt(kOpened), test.reference);
    }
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
