#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// The rest of chapter one's first sector as a player holding only a pad meets it, from where the pad
// leg saved and quit ("PadFirstFightWon", the first fight won at the beacon) to the first boss beaten
// (ScriptedPadFirstBoss.json, every input a pad button or stick). The menu's continue by A, the first
// press once it shows; the system map by X, its points by the D-pad and A: the outpost's trade, the far
// beacon's picket, whose lesson is read by A. In the picket's fight A holds the fighter left docked
// and launches it; Y resumes and pauses; RB steps past the laser (no target it can hurt) to the missile
// rack, A holds it and the right stick finds the picket's hull; RB and A hold the fighter again and
// the right stick sends it at the hull; RT held wins the fight. The planet's crew goes home, X opens
// its expedition, X scans, the D-pad picks the second officer, X starts it and A reads its situations;
// RT opens the planet's upgrades, where the D-pad and A buy the squadron room's officer dock, B closes
// them and Y opens the star map, whose lesson A reads; the D-pad and A jump to the trader's system.
// Its anomalies are answered by A, the star's fuel harvested by RB, the shipyard opened by X: the
// D-pad walks to the cruiser and A buys it, RB turns to the sell tab with its focus on the first
// row, where the D-pad and A sell the frigate. Y and the D-pad jump to the solar flare, whose risky harvest
// the D-pad picks, and on to the sector's exit. Gorrek Halfhull's dialog is read by A into his fight, the
// first with an officer dock: its lessons read by A, RB and A take the cruiser from the second dock's hangar
// and launch it, LB steps to the officer dock, whose candidates A opens and seats the first; RB and A launch
// the fighter a cell up the cursor. Y resumes, pauses, and the right stick sends the fighter at his drone and
// the cruiser at his battleship; the missile rack, held from its dock after the D-pad has moved the cursor
// (which lets the dock ring start over), is fired at the right stick's target between fast-forwards on RT,
// the drone wrecks the fighter, whose lesson A reads, and RT held wins the fight. A takes the victory, his
// word and Marrow's; the jump lands in sector 2, where Start opens the game menu and the D-pad and A save and
// quit. Each step checks the screen it reaches, the selection the pad moved, and the button hints it names.
class ScriptedPadFirstBossTest : public ScriptedPlayTest {
protected:
    ScriptedPadFirstBossTest() : ScriptedPlayTest("velmora-padboss-") {}

    // Frames asked of the process, which quits before (its save and quit comes near frame 27290).
    static constexpr int kQuitBefore = 29000;
};

// Played twice from a fresh copy of the folder, the leg saves the same documents byte for byte (the
// first time it also draws the screens it passes), which are its committed end ("PadFirstBossWon"):
// the run at sector 2's entrance with the boss beaten, the profile counting sector 1 as done. The
// pictures: the missile rack's dock framed by RB in the picket's fight, the officer dock bought on the
// upgrades, the cruiser focused in the shipyard, the officers offered to the boss fight's officer dock, and
// the boss's victory with its pad button.
TEST_F(ScriptedPadFirstBossTest, ThePadAlonePlaysTheFirstSectorToItsBossTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{4182, "ScriptedPadPicketRack.png"},
                                           {14269, "ScriptedPadUpgrades.png"},
                                           {18473, "ScriptedPadShipyard.png"},
                                           {23124, "ScriptedPadOfficerDock.png"},
                                           {25750, "ScriptedPadBossVictory.png"}};
    LegDocuments saved;
    PlayLegTwice("PadFirstFightWon", kQuitBefore,
                 ScriptWriter::Read(TestDataPath("ScriptedPadFirstBoss.json")), shots, saved);
    if (HasFatalFailure()) return;
    ExpectNextLegFixture(saved, "PadFirstBossWon");

    const Engine::Json run = Engine::Json::parse(saved.run);
    EXPECT_EQ(run["sectorNumber"], 2);
    EXPECT_EQ(run["currentSystemIndex"], 0) << "at sector 2's entrance";
    EXPECT_EQ(run["fightWonCount"], 3) << "the scout, the picket and the boss";
    EXPECT_EQ(run["fuelAmount"], 35);
    EXPECT_EQ(run["scrapAmount"], 619);
    ASSERT_EQ(run["squadrons"].size(), 2u);
    EXPECT_EQ(run["squadrons"][0]["isWrecked"], true) << "the fighter, wrecked by Gorrek's drone";
    EXPECT_EQ(run["squadrons"][1]["squadronKey"], "cruiser-mk1") << "the frigate sold, the cruiser bought";
    const Engine::Json profile = Engine::Json::parse(saved.profile);
    EXPECT_EQ(profile["sectorDone"], 1) << "sector 1 is done";
    EXPECT_EQ(profile["storyEventsData"]["storyEventsEnded"],
              Engine::Json::array({"story-c1-arrival", "story-c1-star", "story-c1-signal", "story-c1-outpost",
                                   "story-c1-raiders", "story-c1-survivors"}));
}

}  // namespace
}  // namespace Velmora::App::Testing
