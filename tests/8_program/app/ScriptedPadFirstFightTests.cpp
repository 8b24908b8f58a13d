#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter one's opening as a player holding only a pad meets it, from a fresh data folder
// ("FreshProfile") to the first fight's victory and a save and quit by the game menu
// (ScriptedPadFirstFight.json, every input a pad button or stick). Consent by A, the intro skipped
// by B, the menu's New run taken by A, the awakening read by A; run customisation by its focus: the
// D-pad walks down the ships to the officers' button, A opens the roster, A and the D-pad take two
// officers, the D-pad goes right to the start and A launches the run. The arrival's answer is picked
// on the D-pad, the star map's neighbour by the D-pad and A, the sun's dialogs and the fuel lesson by
// A, the system map by X and its beacon by the D-pad. In the raider scout's fight the lessons are
// read by A; RB frames the squadron dock, A opens its hangar, takes the fighter and launches it where
// the cursor stands; RB steps on to the weapon docks, whose hangars A opens and takes the laser and,
// one card down, the missile rack. Y resumes and pauses, RB and A hold the fighter, View reads its
// card and B closes it, the right stick finds the first target and A sends the fighter at it; RT held
// fast-forwards; the laser, held from its dock once deployed, is fired at the right stick's target,
// and RT held wins the fight. A takes the victory and reads the scout's log; Start opens the game
// menu, the D-pad goes down to save and quit, and A takes it. Each step checks the screen it reaches,
// the selection the pad moved, and the button hints it names.
class ScriptedPadFirstFightTest : public ScriptedPlayTest {
protected:
    ScriptedPadFirstFightTest() : ScriptedPlayTest("velmora-padleg-") {}

    // Frames asked of the process, which quits before (its save and quit comes near frame 9640).
    static constexpr int kQuitBefore = 11000;
};

// Played twice from a fresh copy of the folder, the leg saves the same documents byte for byte (the
// first time it also draws the screens it passes), which are its committed end ("PadFirstFightWon"):
// a run one fight won at the beacon, the profile with the fight's lessons answered. The pictures: run
// customisation with the officers' button focused, the missile rack's hangar browsed by the pad, the
// fighter's card opened by View, the laser held with its fire hint, and the game menu opened by Start.
TEST_F(ScriptedPadFirstFightTest, ThePadAlonePlaysToTheFirstVictoryTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{2977, "ScriptedPadRunCustomization.png"},
                                           {7575, "ScriptedPadHangar.png"},
                                           {7945, "ScriptedPadUnitCard.png"},
                                           {8355, "ScriptedPadLaserHeld.png"},
                                           {9565, "ScriptedPadGameMenu.png"}};
    LegDocuments saved;
    PlayLegTwice("FreshProfile", kQuitBefore, ScriptWriter::Read(TestDataPath("ScriptedPadFirstFight.json")),
                 shots, saved);
    if (HasFatalFailure()) return;
    ExpectNextLegFixture(saved, "PadFirstFightWon");

    const Engine::Json run = Engine::Json::parse(saved.run);
    EXPECT_EQ(run["battleshipId"], "player-empire");
    EXPECT_EQ(run["fightWonCount"], 1);
    EXPECT_EQ(run["fuelAmount"], 18) << "one jump and one move";
    EXPECT_EQ(run["scrapAmount"], 132) << "the scout's reward";
    ASSERT_EQ(run["officers"].size(), 2u) << "two officers of the roster taken by the pad";
    const Engine::Json profile = Engine::Json::parse(saved.profile);
    EXPECT_EQ(profile["endedTutorialKeys"],
              Engine::Json::array({"refuel", "squadron_deploy", "weapon_deploy", "pause"}));
    EXPECT_EQ(profile["storyEventsData"]["storyEventsEnded"],
              Engine::Json::array({"story-c1-arrival", "story-c1-star", "story-c1-signal"}));
}

}  // namespace
}  // namespace Velmora::App::Testing
