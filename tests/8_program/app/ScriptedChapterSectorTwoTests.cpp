#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter one goes on after a relaunch where the chapter script left it ("AtSectorOneExit": the
// run as ScriptedChapterRun.json saves it at sector 1's exit, byte for byte, which that script's
// test checks). ScriptedChapterSectorTwo.json: the main menu's continue by keys opens the Scrapper
// Queen's dialog again, read by keys into her fight. The fighter and the cruiser are launched from
// their docks by the mouse, Space resumes the fight, both squadrons are sent at her battleship and,
// once the docked weapons are up, the missile rack and the laser are ordered at her hull room each
// time they have reloaded. Her hull broken down, she offers to surrender; the offer is accepted by
// the mouse and the victory panel's continue clicked. The fleet jumps to sector 2, where the
// entrance trader, opened by the mouse, sells a commando (the mouse again) and is closed by keys;
// the star map, by the pad, jumps to Kaus, whose derelict freighter is salvaged by keys and its
// outcome taken by the pad. The next jump, to Sargas, springs an anomaly's ambush, read by keys into
// a raider's fight: both squadrons are launched and sent (the fighter at the raider's fighter, the
// cruiser at its weapon room), the wrecked fighter's lesson is read by keys and Space resumes the
// fight, and the weapons, ordered at the weapon room each time they have reloaded, break the raider;
// Return takes the victory and its officer's word. The star map, by the pad, jumps on to Helios,
// where a drifting trader is left by keys. There the pad's Start opens the game menu and its save
// and quit, chosen by the D-pad, ends the executable. Each step the script names is checked by the
// game at its frame. The script waits for each screen, dialog and fight it needs
// (a wait ends the moment its checks hold) rather than padding frames, and clicks its controls by
// name where they have one.
class ScriptedChapterSectorTwoTest : public ScriptedPlayTest {
protected:
    ScriptedChapterSectorTwoTest() : ScriptedPlayTest("velmora-sectortwo-") {}

    // Frames asked of the process, which quits before by the game menu.
    static constexpr int kQuitBefore = 15500;

    static ScriptWriter Script() { return ScriptWriter::Read(TestDataPath("ScriptedChapterSectorTwo.json")); }
};

// Played twice from a fresh copy of the fixture, the leg saves the same documents byte for byte
// (the first time it also draws the screens it passes): the first boss beaten, the run stands in
// sector 2 at Helios, three jumps on, with the scrap of two victories and a salvage, a commando
// bought and both squadrons wrecked by the ambush; the profile counts sector 1 as done. Both are the
// next leg's fixture as it stands: a change that moves this run's end refreshes "AtHelios" from them.
TEST_F(ScriptedChapterSectorTwoTest,
       TheFirstBossAndSectorTwoAfterARelaunchAreTheSameEachTimeAndLookAsDesigned) {
    const std::vector<ScriptShot> shots = {
        {2716, "ScriptedBossFight.png"},      {4236, "ScriptedBossSurrender.png"},
        {4316, "ScriptedBossBeaten.png"},     {5069, "ScriptedSectorTwoEntrance.png"},
        {5374, "ScriptedEntranceTrader.png"}, {5797, "ScriptedSectorTwoStarMap.png"},
        {10146, "ScriptedAmbushLesson.png"},  {15137, "ScriptedSectorTwoGameMenu.png"}};
    LegDocuments leg;
    PlayLegTwice("AtSectorOneExit", kQuitBefore, Script(), shots, leg);
    if (HasFatalFailure()) return;
    ExpectNextLegFixture(leg, "AtHelios");

    const Engine::Json saved = Engine::Json::parse(leg.run);
    EXPECT_EQ(saved["sectorNumber"], 2);
    EXPECT_EQ(saved["currentSystemIndex"], 3) << "at Helios";
    EXPECT_EQ(saved["fuelAmount"], 19) << "three jumps in sector 2 and the ambush's two";
    EXPECT_EQ(saved["scrapAmount"], 159)
        << "104, the boss's 13, the salvage's 17 and the ambush's 39, less the commando's 14";
    EXPECT_EQ(saved["commandoAmount"], 9) << "the commando bought";
    EXPECT_EQ(saved["fightWonCount"], 5) << "the boss and the ambush are the fourth and fifth fights won";
    ASSERT_EQ(saved["squadrons"].size(), 2u);
    EXPECT_EQ(saved["squadrons"][0]["isWrecked"], true) << "the fighter, wrecked in the ambush";
    EXPECT_EQ(saved["squadrons"][1]["isWrecked"], true) << "the cruiser, wrecked in the ambush";
    const Engine::Json& systems = saved["sectorNavigationModel"]["graph"]["systems"];
    EXPECT_EQ(systems[2]["pointsOfInterest"][0]["eventId"], "anomaly-scrapper-ambush");
    EXPECT_EQ(systems[2]["pointsOfInterest"][0]["eventWasDone"], true);
    EXPECT_EQ(systems[3]["isVisited"], true);
    EXPECT_EQ(systems[3]["pointsOfInterest"][0]["eventWasDone"], true) << "the drifting trader met";
    const Engine::Json profile = Engine::Json::parse(leg.profile);
    EXPECT_EQ(profile["sectorDone"], 1) << "sector 1 is done";
    EXPECT_EQ(profile["fightWonCount"], 5);
}

}  // namespace
}  // namespace Velmora::App::Testing
