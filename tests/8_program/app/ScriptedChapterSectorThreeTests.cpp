#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter one goes on after a relaunch where the sector 2 story's script left it ("AtIzar": the
// run as ScriptedChapterSectorTwoStory.json saves it at Izar, byte for byte, which that script's
// test checks). ScriptedChapterSectorThree.json: the main menu's continue by keys; the star map, by
// the pad, jumps to sector 2's exit, where Brine's guard ship waits; her dialog is read by keys
// into her fight. The cruiser, docked since Gorrek's fight, is launched by the mouse beside
// the battleship, where it meets her drone, while the forged fighter stays wrecked in the hold; Space
// resumes the fight, and the missile rack and the laser are ordered at her hull room each time they
// have reloaded. Her drone wrecked and a hull bar broken, she offers to surrender; the offer is
// accepted by the mouse and the victory taken by the pad, and her word after the fight and Marrow's
// are read by keys. The fleet jumps to sector 3, where the
// entrance trader, opened by the mouse, repairs the wrecked fighter (the mouse again) and is closed
// by keys. The game menu, opened by the mouse, saves and quits by its key. Each step the script
// names is checked by the game at its frame. The script waits for each screen, dialog and fight it
// needs (a wait ends the moment its checks hold) rather than padding frames, and clicks its controls
// by name where they have one.
class ScriptedChapterSectorThreeTest : public ScriptedPlayTest {
protected:
    ScriptedChapterSectorThreeTest() : ScriptedPlayTest("velmora-sectorthree-") {}

    // Frames asked of the process, which quits before by the game menu.
    static constexpr int kQuitBefore = 7900;

    static ScriptWriter Script() {
        return ScriptWriter::Read(TestDataPath("ScriptedChapterSectorThree.json"));
    }
};

// Played twice from a fresh copy of the fixture, the leg saves the same documents byte for byte
// (the first time it also draws the screens it passes): the second boss beaten, the run stands at
// sector 3's entrance with her surrender's scrap less one repair, both squadrons whole; the profile
// counts two sectors done. Both are the next leg's fixture as it stands: a change that
// moves this run's end refreshes "AtSectorThree" from them, and the benchmarks' late run
// (bench/8_program/app/data/LateRun, with settings of its own), whose saves are the same documents.
TEST_F(ScriptedChapterSectorThreeTest,
       TheSecondBossAndSectorThreeAfterARelaunchAreTheSameEachTimeAndLookAsDesigned) {
    const std::vector<ScriptShot> shots = {{4240, "ScriptedSecondBossFight.png"},
                                           {6214, "ScriptedSectorThreeEntrance.png"},
                                           {6549, "ScriptedSquadronRepair.png"}};
    LegDocuments leg;
    PlayLegTwice("AtIzar", kQuitBefore, Script(), shots, leg);
    if (HasFatalFailure()) return;
    ExpectNextLegFixture(leg, "AtSectorThree");
    ExpectLegEnd(leg, VELMORA_LATE_RUN_DIR, false);

    const Engine::Json saved = Engine::Json::parse(leg.run);
    EXPECT_EQ(saved["sectorNumber"], 3);
    EXPECT_EQ(saved["currentSystemIndex"], 0) << "at sector 3's entrance";
    EXPECT_EQ(saved["fightWonCount"], 5) << "the second boss is the fifth fight won";
    EXPECT_EQ(saved["scrapAmount"], 692) << "656 and her surrender's 66, less one repair of 30";
    EXPECT_EQ(saved["fuelAmount"], 28) << "26, less the jump to the exit, and her surrender's 3";
    ASSERT_EQ(saved["squadrons"].size(), 2u);
    EXPECT_EQ(saved["squadrons"][0]["isWrecked"], false) << "the fighter, repaired";
    EXPECT_EQ(saved["squadrons"][1]["isWrecked"], false) << "the cruiser, never wrecked";
    const Engine::Json profile = Engine::Json::parse(leg.profile);
    EXPECT_EQ(profile["sectorDone"], 2) << "sectors 1 and 2 are done";
    EXPECT_EQ(profile["fightWonCount"], 5);
}

}  // namespace
}  // namespace Velmora::App::Testing
