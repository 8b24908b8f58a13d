#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter one goes on after a relaunch where the chapter script left it ("AtSectorOneExit": the
// run as ScriptedChapterRun.json saves it at sector 1's exit, byte for byte, which that script's
// test checks). ScriptedChapterSectorTwo.json: the main menu's continue by keys opens Gorrek
// Halfhull's dialog again, read by keys into his fight, the first with an officer dock: it opens on the
// officers' lesson and then the mutator's, both read by keys. The cruiser is docked from the hangar
// and an officer seated in the squadron room's dock; the fighter and the cruiser are launched by the
// mouse, Space resumes the fight, the fighter is sent at his drone and the cruiser at his battleship,
// and the missile rack and the laser are ordered at his hull room each time they have reloaded. The
// drone wrecks the fighter: the wrecked squadron's lesson is read by keys and Space resumes the fight.
// His hull broken down and his drone gone, he offers to surrender; the offer is accepted by the
// mouse and the victory panel's continue clicked; his word after the fight and Marrow's are read by
// keys. The fleet jumps to sector 2, where the entrance
// trader, opened by the mouse, sells a commando (the mouse again) and is closed by keys; the star
// map, by the pad, jumps to Kaus, whose escape pod is pulled out of the debris by keys and its
// outcome taken by the pad. The next jump, to Sargas, springs an anomaly's ambush, read by keys into
// a raider's fight: the cruiser is launched and sent at the raider's weapon room, and the weapons,
// ordered at that room each time they have reloaded, break the raider; Return takes the victory and
// its officer's word. The star map, by the pad, jumps on to Helios, where a pirate's distress call's
// risky help, taken by keys, is paid for. There the pad's Start opens the game menu and its save
// and quit, chosen by the D-pad, ends the executable. Each step the script names is checked by the
// game at its frame. The script waits for each screen, dialog and fight it needs
// (a wait ends the moment its checks hold) rather than padding frames, and clicks its controls by
// name where they have one.
class ScriptedChapterSectorTwoTest : public ScriptedPlayTest {
protected:
    ScriptedChapterSectorTwoTest() : ScriptedPlayTest("velmora-sectortwo-") {}

    // Frames asked of the process, which quits before by the game menu.
    static constexpr int kQuitBefore = 18200;

    static ScriptWriter Script() { return ScriptWriter::Read(TestDataPath("ScriptedChapterSectorTwo.json")); }
};

// Played twice from a fresh copy of the fixture, the leg saves the same documents byte for byte
// (the first time it also draws the screens it passes): the first boss beaten, the run stands in
// sector 2 at Helios, three jumps on, with the scrap of two victories, a surrender, a pod and a
// pirate's pay, a commando bought and the fighter wrecked by Gorrek's drone; the profile counts
// sector 1 as done. Both are the next leg's fixture as it stands: a change that moves this run's end
// refreshes "AtHelios" from them.
TEST_F(ScriptedChapterSectorTwoTest,
       TheFirstBossAndSectorTwoAfterARelaunchAreTheSameEachTimeAndLookAsDesigned) {
    const std::vector<ScriptShot> shots = {
        {2806, "ScriptedOfficerSeated.png"},     {3560, "ScriptedBossFight.png"},
        {4050, "ScriptedAmbushLesson.png"},      {5375, "ScriptedBossSurrender.png"},
        {5455, "ScriptedBossBeaten.png"},        {6839, "ScriptedSectorTwoEntrance.png"},
        {7023, "ScriptedEntranceTrader.png"},    {7446, "ScriptedSectorTwoStarMap.png"},
        {17727, "ScriptedSectorTwoGameMenu.png"}};
    LegDocuments leg;
    PlayLegTwice("AtSectorOneExit", kQuitBefore, Script(), shots, leg);
    if (HasFatalFailure()) return;
    ExpectNextLegFixture(leg, "AtHelios");

    const Engine::Json saved = Engine::Json::parse(leg.run);
    EXPECT_EQ(saved["sectorNumber"], 2);
    EXPECT_EQ(saved["currentSystemIndex"], 3) << "at Helios";
    EXPECT_EQ(saved["fuelAmount"], 32) << "30 at the exit, three jumps in sector 2 and the fights' fuel";
    EXPECT_EQ(saved["scrapAmount"], 617)
        << "412, Gorrek's 34, the pod's and the ambush's 130 and the pirate's 55, less the commando's 14";
    EXPECT_EQ(saved["commandoAmount"], 14) << "the commando bought";
    EXPECT_EQ(saved["fightWonCount"], 4) << "the boss and the ambush are the third and fourth fights won";
    ASSERT_EQ(saved["squadrons"].size(), 2u);
    EXPECT_EQ(saved["squadrons"][0]["isWrecked"], true) << "the fighter, wrecked by Gorrek's drone";
    EXPECT_EQ(saved["squadrons"][1]["isWrecked"], false) << "the cruiser, back from the ambush";
    const Engine::Json& systems = saved["sectorNavigationModel"]["graph"]["systems"];
    EXPECT_EQ(systems[2]["pointsOfInterest"][0]["eventId"], "anomaly-scrapper-ambush");
    EXPECT_EQ(systems[2]["pointsOfInterest"][0]["eventWasDone"], true);
    EXPECT_EQ(systems[3]["isVisited"], true);
    EXPECT_EQ(systems[3]["pointsOfInterest"][0]["eventId"], "poi-pirate-distress");
    EXPECT_EQ(systems[3]["pointsOfInterest"][0]["eventWasDone"], true) << "the pirate's call answered";
    const Engine::Json profile = Engine::Json::parse(leg.profile);
    EXPECT_EQ(profile["sectorDone"], 1) << "sector 1 is done";
    EXPECT_EQ(profile["fightWonCount"], 4);
}

}  // namespace
}  // namespace Velmora::App::Testing
