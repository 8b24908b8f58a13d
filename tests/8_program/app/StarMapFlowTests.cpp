#include "8_program/app/LessonsEnded.h"
#include "8_program/app/ScriptedPlay.h"
#include "8_program/app/StoryEnded.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/ScreenshotCompare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The star map of a new run, played by scripted keys. The content is the shipped one with a fixed
// run seed and the hostile alert one turn from the entrance, so the first jump already spreads
// it; the profile has played the story's opening, so the whole sector is on the map.
// StarMapJump.json starts a run from the menu at frame 60 and launches it at 250. The map opens and
// enters the launch point: the system view arrives at its sun and plays its event, which the script
// reads with Return (800 to 880), answers with 2 at 940 (a fuel pod), reads on and acknowledges the
// outcome (1040 to 1160). Waiting there, M opens the map at 1260; the selection moves right at 1380
// (the neighbour's panel opens) and Return jumps there at 1440. The fleet arrives at the neighbour's
// point of interest, whose anomaly is scanned; the event's choices come up, 2 answers at 1910, Return
// reads on (1990) and acknowledges the outcome panel (2060, 2140). When that event leads to a fight,
// the player opens the weapons hangar of the HUD's dock 6 (2420), deploys the missile rack (2450),
// resumes the fight (Space, 2470) and orders the rack to fire at the enemy's hull room (dock, then
// the room's cell: 2800 and 2820, again at 3500 and 3520); the victory panel is acknowledged at
// 3960, the dialog's closing line read (4100, 4160), and M opens the map at 4300. Script clicks
// count their height from the bottom of the screen.
class StarMapFlowTest : public ScriptedPlayTest {
protected:
    // Midway through the won fight's hand-off back to the system view.
    static constexpr int HAND_OFF_FRAME = 4000;

    StarMapFlowTest() : ScriptedPlayTest("velmora-starmap-") {}

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        content = CopyContent();
        Rewrite(content / "scenes" / "Root.json", "\"specificSeed\": -1", "\"specificSeed\": 2024");
        Rewrite(content / "Configuration.json", std::regex("\"turnsBeforeHostileAtEntrance\": *[0-9]+"),
                "\"turnsBeforeHostileAtEntrance\": 1");
        // The script's run is set up at Hard; the forced fight's pinned enemy is measured for the
        // Normal record's numbers, so chapter one's Hard plays by them here.
        Rewrite(content / "Configuration.json", "\"chapter1Difficulty\": \"difficulty-hard\"",
                "\"chapter1Difficulty\": \"difficulty-normal\"");
        // A first launch makes the profile; it then holds the last event of the story's opening.
        ASSERT_EQ(Run(900 + kFirstStartAwakeningFrames, TestDataPath("FirstLaunch.json")).exitCode, 0);
        Engine::Json document = Engine::Json::parse(ReadWhole(Profile()));
        document["storyEventsData"]["storyEventsEnded"] = StoryOpeningEnded();
        document["endedTutorialKeys"] = EveryOfferedLessonEnded();
        std::ofstream(Profile(), std::ios::trunc) << document.dump(2);
        pristine = folder / "pristine";
        std::filesystem::copy(data, pristine, std::filesystem::copy_options::recursive);
    }

    static void Rewrite(const std::filesystem::path& _file, const std::string& _from,
                        const std::string& _to) {
        std::string text = ReadWhole(_file);
        const std::size_t at = text.find(_from);
        ASSERT_NE(at, std::string::npos) << _file;
        text.replace(at, _from.size(), _to);
        std::ofstream(_file, std::ios::trunc) << text;
    }
    static void Rewrite(const std::filesystem::path& _file, const std::regex& _from, const std::string& _to) {
        const std::string text = ReadWhole(_file);
        ASSERT_TRUE(std::regex_search(text, _from)) << _file;
        std::ofstream(_file, std::ios::trunc) << std::regex_replace(text, _from, _to);
    }

    // Plays `frames` frames of the script from the profile as SetUp left it.
    RunResult Play(int frames, const std::filesystem::path& shot = {}) {
        std::filesystem::remove_all(data);
        std::filesystem::copy(pristine, data, std::filesystem::copy_options::recursive);
        return Run(frames, TestDataPath("StarMapJump.json"), shot);
    }
    RunResult Run(int frames, const std::filesystem::path& script, const std::filesystem::path& shot = {}) {
        return PlayWith(frames, {.script = script, .content = content, .shot = shot});
    }
    // The first anomaly of the profile becomes a test event that fights: a choice, the fight it
    // leads to, announced by the outcome panel, and the line the dialog resumes at once it is won.
    // The enemy it meets is frail: one missile salvo breaks it.
    void PinArrivalEventToForcedFight() {
        const std::filesystem::path battleships = content / "definitions" / "Battleships.json";
        Engine::Json battleshipList = Engine::Json::parse(ReadWhole(battleships));
        for (Engine::Json& battleship : battleshipList["entries"]) {
            if (battleship["id"] == "enemy-scrapper-t1") battleship["structuresLife"] = 6;
        }
        std::ofstream(battleships, std::ios::trunc) << battleshipList.dump(2);
        Rewrite(content / "Configuration.json", std::regex("\"firstAnomalies\": *\\[[^\\]]*\\]"),
                "\"firstAnomalies\": [\"test-forced-fight\"]");
        const std::filesystem::path events = content / "definitions" / "Events.json";
        Engine::Json eventList = Engine::Json::parse(ReadWhole(events));
        eventList["entries"].push_back(Engine::Json::parse(
            R"({"id": "test-forced-fight", "tags": ["forced-fight"], "dialogLocalizerId": "test-forced-fight"})"));
        std::ofstream(events, std::ios::trunc) << eventList.dump(2);
        const std::filesystem::path dialogs = content / "definitions" / "Dialogs.json";
        Engine::Json dialogList = Engine::Json::parse(ReadWhole(dialogs));
        dialogList["entries"].push_back(
            Engine::Json::parse(R"({"id": "test-forced-fight", "tags": [], "entries": [
            {"id": "test-forced-fight", "tags": [], "locale": 1, "entries": [
              {"speaker": "NARRATOR", "bookmark": "DIALOG_0#1",
               "subEntries": [{"text": "A lone raider turns its guns on the fleet."}],
               "endTriggers": [{"triggerType": 0, "triggerData": ""}],
               "choiceEntries": [
                 {"text": "Hail them.", "entryType": 0,
                  "endTriggers": [{"triggerType": 2, "triggerData": "DIALOG_0.1#1"}]},
                 {"text": "Open fire!", "entryType": 0,
                  "endTriggers": [{"triggerType": 2, "triggerData": "DIALOG_0.2#1"}]}]},
              {"speaker": "NARRATOR", "bookmark": "DIALOG_0.1#1", "subEntries": [{"text": "No answer comes."}],
               "endTriggers": [{"triggerType": 2, "triggerData": "DIALOG_0.2#1"}]},
              {"speaker": "EMPIRE.MALE.OFFICER", "bookmark": "DIALOG_0.2#1",
               "subEntries": [{"text": "All batteries, fire!"}],
               "endTriggers": [{"triggerType": 6, "triggerData": ""}], "endsDialog": true},
              {"speaker": "EMPIRE.MALE.OFFICER", "bookmark": "DIALOG_0.2#1_return",
               "subEntries": [{"text": "The raider breaks apart."}],
               "endTriggers": [{"triggerType": 0, "triggerData": ""}], "endsDialog": true}]}]})"));
        std::ofstream(dialogs, std::ios::trunc) << dialogList.dump(2);
    }
    static void ExpectACleanLog(const RunResult& _run) {
        EXPECT_THAT(_run.err, Not(HasSubstr("[Error]")));
        EXPECT_THAT(_run.err, Not(HasSubstr("[Assert]")));
        EXPECT_THAT(_run.err, Not(HasSubstr("Unable to find needed controllers")));
    }
    Engine::Json RunDocument() const { return Engine::Json::parse(ReadWhole(RunFile())); }

    std::filesystem::path content;
    std::filesystem::path pristine;
};

TEST_F(StarMapFlowTest, AJumpToANeighbourCostsOneFuelSpreadsTheAlertAndOpensTheSystemView) {
    // Before the jump: the map is open with the neighbour's panel, at the entrance, fuel untouched.
    const std::filesystem::path panel = folder / "panel.png";
    RunResult run = Play(1420, panel);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
    ExpectLooksLike(panel, "StarMapHoverPanel.png");
    const Engine::Json before = RunDocument();
    EXPECT_EQ(before["sectorNavigationModel"]["currentTurn"], 0);
    EXPECT_EQ(before["currentSystemIndex"], 0);

    // Half a second into the jump the alert has reached the entrance and the counter blips.
    const std::filesystem::path wave = folder / "wave.png";
    run = Play(1470, wave);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectLooksLike(wave, "StarMapAlertWave.png");

    // Once the marker has landed the system view opens in the new system, one fuel lighter.
    run = Play(1900);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
    const Engine::Json after = RunDocument();
    EXPECT_EQ(after["sectorNavigationModel"]["currentTurn"], 1);
    EXPECT_NE(after["currentSystemIndex"], 0);
    EXPECT_EQ(after["fuelAmount"].get<int>(), before["fuelAmount"].get<int>() - 1);
}

// The small behaviours the bridge and the map carry, named by the steps of StarMapSceneBehaviours.json
// (the same script up to the map's opening): the hologram's sway and the core that stills it on the
// bridge, then on the open map the clouds that follow the camera, the labels that face it, the
// frame's sound of the map showing, and the space camera's far sky.
TEST_F(StarMapFlowTest, TheBridgeAndTheOpenMapCarryTheirSceneBehaviours) {
    std::filesystem::remove_all(data);
    std::filesystem::copy(pristine, data, std::filesystem::copy_options::recursive);
    const RunResult run = Run(1380, TestDataPath("StarMapSceneBehaviours.json"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
}

// The in-system loop of the same script, on screen: the arrival event on the bridge with its
// choices, its outcome panel, the wait at the point with the HUD, and the map the toggle opens.
TEST_F(StarMapFlowTest, TheSystemViewPlaysTheArrivalEventThenTheToggleOpensTheMap) {
    struct Shot {
        int frame;
        const char* reference;
    };
    for (const Shot shot : {Shot{940, "SystemViewDialog.png"}, Shot{1140, "SystemViewOutcome.png"},
                            Shot{1230, "SystemViewWaiting.png"}, Shot{1340, "StarMapWithToggle.png"}}) {
        SCOPED_TRACE(shot.reference);
        const std::filesystem::path picture = folder / shot.reference;
        const RunResult run = Play(shot.frame, picture);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
        EXPECT_THAT(run.err, Not(HasSubstr("[Assert]")));
        EXPECT_THAT(run.err, Not(HasSubstr("Unable to find needed controllers")));
        ExpectLooksLike(picture, shot.reference);
    }
    // The event is done and its fuel pod counted; the profile saw it.
    const Engine::Json document = RunDocument();
    EXPECT_GT(document["fuelAmount"].get<int>(), 20);
}

// The same loop names its buttons on each screen for the device in use. The script plays it with
// the keys: the event's choices name the keys that pick and take one, the outcome panel the key
// that goes on, the bridge the keys of its rooms and maps, the star map those that move, travel and
// close. On the bridge a press of the pad's left stick (it acts on nothing there) turns the rows to
// the pad's buttons, and the Tab key (nothing either) back to the keys. The star map has one key,
// the one its hint names: C (the key of run customisation's launch) leaves the bridge as it is. The
// map's last frame is drawn.
TEST_F(StarMapFlowTest, EachScreenOfTheLoopNamesItsButtonsForTheDeviceInUse) {
    ScriptWriter script = ScriptWriter::Read(TestDataPath("StarMapJump.json"));
    script.Step(935, "the choices' keys", {{"hints", "\u2190\u2191\u2193\u2192: Pick | Return: Select"}});
    script.Step(1120, "the outcome's key", {{"hints", "Return: Continue"}});
    script.Step(1230, "the bridge's keys",
                {{"hints", ".: Officers | Q: Squadrons | E: Weapons | Z: Hull | M: Star map"}});
    script.Pad(1234, "LeftStick");
    script.Step(
        1240, "the bridge's pad buttons",
        {{"hints",
          {"LB: Squadrons | RB: Weapons | LT: Hull | Y: Star map", "R stick \u2190\u2192: Officers"}}});
    script.Key(1244, "Tab");
    script.Step(1250, "the bridge's keys again", {{"hints", "Q: Squadrons"}});
    script.Key(1252, "C");
    script.Step(1258, "C opens no star map", {{"main", "Exploration"}});
    script.Step(1375, "the star map's keys",
                {{"hints", "\u2190\u2191\u2193\u2192: Pick | Return: Travel | Esc: Close"}});
    std::filesystem::remove_all(data);
    std::filesystem::copy(pristine, data, std::filesystem::copy_options::recursive);
    const RunResult run = PlayScript(1378, script, content, true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectACleanLog(run);
    // The star map's row stands clear of the legend and the systems.
    ExpectLooksLike(LastFrame(), "StarMapKeysHints.png");
}

// The first jump of the same script, into a system whose arrival point holds a forced fight: the
// anomaly is scanned on arrival, the event's dialog plays on the bridge, its answer leads to the
// fight, which the outcome panel announces; acknowledged, the hub switches to the fight, won through
// the HUD's docks. The victory panel acknowledged, the dialog resumes at its closing line; waiting
// at the point, the toggle opens the map.
TEST_F(StarMapFlowTest, TheArrivalPointsForcedFightIsScannedToldOnTheBridgeAnnouncedAndWonThroughTheHud) {
    PinArrivalEventToForcedFight();
    struct Shot {
        int frame;
        const char* reference;
    };
    for (const Shot shot : {Shot{1750, "ArrivalScan.png"}, Shot{1900, "ForcedFightDialog.png"},
                            Shot{2120, "ForcedFightOutcome.png"}, Shot{3920, "ForcedFightVictory.png"},
                            Shot{4060, "ForcedFightReturn.png"}}) {
        SCOPED_TRACE(shot.reference);
        const std::filesystem::path picture = folder / shot.reference;
        const RunResult run = Play(shot.frame, picture);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectACleanLog(run);
        ExpectLooksLike(picture, shot.reference);
    }
    const Engine::Json before = [&] {
        EXPECT_EQ(Play(1420).exitCode, 0);
        return RunDocument();
    }();
    const std::filesystem::path map = folder / "map.png";
    const RunResult run = Play(4450, map);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectACleanLog(run);
    EXPECT_THAT(run.err, HasSubstr("Started Fight")) << "the acknowledged outcome opens the fight";
    EXPECT_TRUE(std::filesystem::exists(map));
    const Engine::Json after = RunDocument();
    EXPECT_EQ(after["fuelAmount"].get<int>(), before["fuelAmount"].get<int>() - 1) << "the jump's fuel";
    EXPECT_GT(after["scrapAmount"].get<int>(), before["scrapAmount"].get<int>()) << "the victory's outcome";
    EXPECT_EQ(after["fightWonCount"].get<int>(), 1);
    EXPECT_FALSE(after.contains("dialogBookmark")) << "no bookmark outlives the resumed dialog";
    bool eventDone = false;
    for (const Engine::Json& system : after["sectorNavigationModel"]["graph"]["systems"]) {
        for (const Engine::Json& point : system["pointsOfInterest"]) {
            if (point["eventId"] == "test-forced-fight") eventDone = point["eventWasDone"].get<bool>();
        }
    }
    EXPECT_TRUE(eventDone) << "the event is done";
}

// The same won fight seen from the bridge: once the victory is acknowledged the fight hands the
// space camera back to the system view (1.5 s), the bridge's screens coming back over the system
// behind the glass. The saved run counts the victory, and no assertion standing for the space scene
// shows in the log.
TEST_F(StarMapFlowTest, AWonFightHandsTheCameraBackToTheSystemView) {
    PinArrivalEventToForcedFight();
    const std::filesystem::path picture = folder / "ForcedFightHandOff.png";
    const RunResult run = Play(HAND_OFF_FRAME, picture);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectACleanLog(run);
    EXPECT_THAT(run.err, Not(HasSubstr("cannot play on this screen")));
    ExpectLooksLike(picture, "ForcedFightHandOff.png");

    // Once the closing line is read the run is saved with the victory.
    const RunResult read = Play(4300, folder / "read.png");
    ASSERT_EQ(read.exitCode, 0) << read.err;
    ExpectACleanLog(read);
    const Engine::Json after = RunDocument();
    EXPECT_EQ(after["fightWonCount"].get<int>(), 1);
    // The fight's point keeps that it was fought at, so no ship is shown there again.
    bool fought = false;
    for (const Engine::Json& system : after["sectorNavigationModel"]["graph"]["systems"]) {
        for (const Engine::Json& point : system["pointsOfInterest"]) {
            if (point["eventId"] == "test-forced-fight") fought = point.value("fightDidOccurHere", false);
        }
    }
    EXPECT_TRUE(fought);
}

}  // namespace
}  // namespace Velmora::App::Testing
