#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter one goes on from Kaus ("AtKaus": the run as ScriptedChapterCryopod.json saves it, byte
// for byte, which that script's test checks). ScriptedChapterBlockade.json: the main menu's
// continue by keys; the upgrades, opened by keys, where the mouse buys the hull plating to its last
// level with the scrap saved so far; the star map, by the pad, jumps to Regulus, where mercenaries
// drop out of the anomaly: their dialog read by keys, the battle stations taken by the pad. In the
// fight the mouse docks the fighter from the hold, launches both squadrons and sends them at the
// enemy's squadron room, and orders the missile rack at its hull room on each reload (the laser
// cannot pierce a battleship's armour); the blockade breaks with the player's hull nearly gone.
// The victory is taken by the pad, the mercenaries' last line by keys, and the game menu, opened by
// the mouse, saves and quits by its key. Each step the script names is checked by the game at its
// frame. The script waits for each screen, dialog and fight it needs (a wait ends the moment
// its checks hold) rather than padding frames, and clicks its controls by name where they have one.
class ScriptedChapterBlockadeTest : public ScriptedPlayTest {
protected:
    ScriptedChapterBlockadeTest() : ScriptedPlayTest("velmora-blockade-") {}

    // Frames asked of the process, which quits before by the game menu.
    static constexpr int kQuitBefore = 8200;

    static ScriptWriter Script() { return ScriptWriter::Read(TestDataPath("ScriptedChapterBlockade.json")); }
};

// Played twice from a fresh copy of the fixture, the leg saves the same documents byte for byte
// (the first time it also draws the screens it passes): the run stands at Regulus with its fight
// won, the hull plating at its last level, the fighter wrecked and the fight's scrap and fuel
// aboard; the profile counts the won fight.
TEST_F(ScriptedChapterBlockadeTest,
       AnUpgradedHullBreaksASectorThreeBlockadeTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{1379, "ScriptedHullUpgrade.png"},
                                           {5100, "ScriptedBlockadeFight.png"},
                                           {6872, "ScriptedBlockadeVictory.png"}};
    LegDocuments leg;
    PlayLegTwice("AtKaus", kQuitBefore, Script(), shots, leg);
    if (HasFatalFailure()) return;

    const Engine::Json saved = Engine::Json::parse(leg.run);
    EXPECT_EQ(saved["currentSystemIndex"], 6) << "at Regulus";
    EXPECT_EQ(saved["fightWonCount"], 6);
    EXPECT_EQ(saved["scrapAmount"], 839) << "692, less 80 for the plating's last level, and the fight's 227";
    EXPECT_EQ(saved["fuelAmount"], 31) << "27, less one jump, and the fight's five";
    EXPECT_EQ(saved["upgrades"]["items"][1]["upgradeKey"], 1);
    EXPECT_EQ(saved["upgrades"]["items"][1]["upgradeLevel"], 3) << "the hull plating at its last level";
    ASSERT_EQ(saved["squadrons"].size(), 2u);
    EXPECT_EQ(saved["squadrons"][0]["isWrecked"], true) << "the fighter fell in the fight";
    const Engine::Json& regulus =
        saved["sectorNavigationModel"]["graph"]["systems"][6]["pointsOfInterest"][0];
    EXPECT_EQ(regulus["eventId"], "anomaly-mercenary-raid");
    EXPECT_EQ(regulus["threatWasOvercome"], true);
    const Engine::Json profile = Engine::Json::parse(leg.profile);
    EXPECT_EQ(profile["fightWonCount"], 6);
    ExpectNextLegFixture(leg, "AtRegulus");
}

}  // namespace
}  // namespace Velmora::App::Testing
