#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

// The system map and the sun's fuel, played by scripted input on the committed fixture
// "AtNormalSun": a run waiting at the unspent sun of Maia Prime, a normal system of five points,
// with 2 fuel (its station's event already played, so arriving there opens no dialog). Every
// script continues the run from the menu at frame 200. SystemMapMove.json opens the map with F at
// 760, rests the pointer on the station's planet from 950 (the orbits slow to a stop) and clicks it
// at 1000; with one fuel left the click asks the last-fuel question, which Escape (cancel) or Return
// (go on) answers at 1080 (SystemMapLastFuelCancel.json, SystemMapLastFuelConfirm.json).
// SystemMapKeysMove.json and SystemMapPadMove.json play the map with the keys alone and the pad
// alone, their steps checking the point selected, the question and the saved run on the way.
// SunRecharge.json harvests the sun with E at 760; the gauges fill for a second, then the neon
// factory's cube behind the glass drains (drawn after it at 900, and drawn empty when the sun was
// harvested before).
class SystemMapFlowTest : public ScriptedPlayTest {
protected:
    SystemMapFlowTest() : ScriptedPlayTest("velmora-systemmap-") {}

    // `_fuel` and `_sunFuel` rewrite the fixture's fuel and its sun's harvest (-1: unspent). Every
    // run is asked for its last frame, to a scratch file without a reference: a headless run draws
    // nothing otherwise, and the pointer finds the map's planets where the last drawn frame put them.
    RunResult Play(int frames, const std::string& script, int _fuel = 2, int _sunFuel = -1,
                   std::filesystem::path shot = {}, const std::string& language = "EN") {
        if (shot.empty()) shot = folder / "last-frame.png";
        CopyFixture("AtNormalSun");
        Engine::Json document = Engine::Json::parse(ReadWhole(RunFile()));
        document["fuelAmount"] = _fuel;
        document["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][0]["generatedFuel"] =
            _sunFuel;
        std::ofstream(RunFile(), std::ios::trunc) << document.dump(2);
        if (language != "EN") UseLanguage(language);
        return PlayWith(frames, {.script = TestDataPath(script), .shot = shot});
    }
    Engine::Json RunDocument() const { return Engine::Json::parse(ReadWhole(RunFile())); }
    // No error and no assertion. The French pack still lacks the run customization stand-in's
    // keys, which the menu reports when the run is continued; those are let through in French.
    static void ExpectCleanLog(const RunResult& _run) {
        std::istringstream lines(_run.err);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("[Error]") == std::string::npos && line.find("[Assert]") == std::string::npos)
                continue;
            ADD_FAILURE() << line;
        }
    }
};

TEST_F(SystemMapFlowTest, TheLastFuelIsSpentOnlyOnceThePlayerGoesOn) {
    struct Answer {
        const char* script;
        int fuel;
        int poi;
    };
    const Answer answers[] = {
        {"SystemMapLastFuelCancel.json", 1, 0},
        {"SystemMapLastFuelConfirm.json", 0, 1},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.script);
        const RunResult run = Play(1300, answer.script, 1);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectCleanLog(run);
        const Engine::Json document = RunDocument();
        EXPECT_EQ(document["fuelAmount"].get<int>(), answer.fuel);
        EXPECT_EQ(document["currentPOIIndex"].get<int>(), answer.poi);
    }
}

// Each device moves to the station's planet for one fuel. The mouse clicks the planet on the map
// (SystemMapMove.json). The keys: F opens the map on the current point (the sun), S steps down to
// the station, the arrows step on and back (a tap of one frame counts), Page Down flattens the map
// and leaves the choice alone, Return moves. The pad,
// on the last fuel: X opens the map, B closes it, X opens it again on the sun, the D-pad steps
// down, A chooses and the last-fuel question waits for a second A. The map's hint row names the
// keys or the pad's buttons that travel and go back, and the bridge's the one that opens the map.
TEST_F(SystemMapFlowTest, TheMouseTheKeysAndThePadEachChooseAPointOnTheMapForOneFuel) {
    struct Player {
        const char* script;
        int frames;
        int fuel;
        int fuelLeft;
    };
    const Player players[] = {
        {"SystemMapMove.json", 1300, 2, 1},
        {"SystemMapKeysMove.json", 960, 2, 1},
        {"SystemMapPadMove.json", 1090, 1, 0},
    };
    for (const Player& player : players) {
        SCOPED_TRACE(player.script);
        const RunResult run = Play(player.frames, player.script, player.fuel);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        ExpectCleanLog(run);
        const Engine::Json document = RunDocument();
        EXPECT_EQ(document["fuelAmount"].get<int>(), player.fuelLeft);
        EXPECT_EQ(document["currentPOIIndex"].get<int>(), 1);
    }
}

TEST_F(SystemMapFlowTest, TheSunGivesItsFuelOnceAndSaysSoWhenComingBack) {
    const RunResult run = Play(1000, "SunRecharge.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectCleanLog(run);
    const Engine::Json document = RunDocument();
    const int given =
        document["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][0]["generatedFuel"]
            .get<int>();
    EXPECT_GE(given, 0);
    EXPECT_LE(given, 3);
    EXPECT_EQ(document["fuelAmount"].get<int>(), 2 + given);
    // A second press finds the sun spent: nothing more is given.
    const RunResult again = Play(1000, "SunRecharge.json", 2, 2);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    ExpectCleanLog(again);
    EXPECT_EQ(RunDocument()["fuelAmount"].get<int>(), 2);
}

// The sun's harvest button names the key or the pad button that harvests, for the device in use:
// the pad's left stick (it acts on nothing on the bridge) turns it to the pad's RB, Tab back to the
// keys' E, and the pad's RB harvests.
TEST_F(SystemMapFlowTest, TheHarvestButtonNamesTheButtonOfTheDeviceInUse) {
    CopyFixture("AtNormalSun");
    ScriptWriter script;
    script.Key(200, "Return");
    script.Wait("the keys' harvest", {{"text", "Harvest fuel  [E]"}}, 900);
    // From here on, frames count from the end of the wait.
    script.Pad(10, "LeftStick");
    script.Step(20, "the pad's harvest", {{"text", "Harvest fuel  [RB]"}});
    script.Key(30, "Tab");
    script.Step(40, "the keys' harvest again", {{"text", "Harvest fuel  [E]"}});
    script.Pad(50, "RightShoulder");
    const RunResult run = ScriptedPlayTest::Play(1100, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectCleanLog(run);
    const Engine::Json sun =
        RunDocument()["sectorNavigationModel"]["graph"]["systems"][2]["pointsOfInterest"][0];
    EXPECT_GE(sun["generatedFuel"].get<int>(), 0) << "the pad's RB harvested the sun";
}

TEST_F(SystemMapFlowTest, TheMapAndTheRefuelPanelLookAsDesigned) {
    struct Shot {
        int frame;
        const char* script;
        int fuel;
        int sunFuel;
        const char* reference;
    };
    const Shot shots[] = {
        {900, "SystemMapMove.json", 2, -1, "SystemMapOpen"},
        {995, "SystemMapMove.json", 2, -1, "SystemMapHover"},
        {1060, "SystemMapMove.json", 1, -1, "SystemMapLastFuel"},
        {755, "SunRecharge.json", 2, -1, "RefuelPanelBefore"},
        {900, "SunRecharge.json", 2, -1, "RefuelPanelAfter"},
        {755, "SunRecharge.json", 2, 2, "RefuelPanelDepleted"},
    };
    for (const char* language : {"EN", "FR"}) {
        for (const Shot& shot : shots) {
            const std::string reference =
                std::string(shot.reference) + (std::string(language) == "EN" ? "" : "FR") + ".png";
            SCOPED_TRACE(reference);
            const std::filesystem::path file = folder / reference;
            const RunResult run = Play(shot.frame, shot.script, shot.fuel, shot.sunFuel, file, language);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            ExpectCleanLog(run);
            ExpectLooksLike(file, reference);
        }
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
