#include "8_program/app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Velmora::App::Testing {
namespace {

// Chapter one's opening played by the pad alone, from a fresh data folder ("FreshProfile") to the
// first fight's victory (PadFirstFight.json): consent, the intro and the menu, the
// awakening and run customisation (X to the officers, Y to start), the arrival's answer chosen on
// the D-pad, the star map, the sun's dialogs, the system map (X) and the beacon's dialogs into the
// raider scout's fight. There the lessons name the pad's buttons and A reads them; the row of pad
// hints stands under the battlefield; RB steps to the squadron dock and A opens its hangar, takes
// the fighter and launches it where the deployment starts; the weapon docks' hangars arm the laser;
// Y resumes, RT fast-forwards, Y pauses; the fighter (its dock and A) is sent at the first target
// the right stick finds, and RT held wins the fight, whose victory A takes back to the system.
class PadFirstFightTest : public ScriptedPlayTest {
protected:
    PadFirstFightTest() : ScriptedPlayTest("velmora-padfight-") {}

    static constexpr int kLastStep = 9112;
};

TEST_F(PadFirstFightTest, ThePadAlonePlaysFromAFreshProfileToTheFirstFightsVictory) {
    CopyFixture("FreshProfile");
    const RunResult run = PlayUndrawn(kLastStep + 1, ScriptWriter::Read(TestDataPath("PadFirstFight.json")));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
    const ScreenReached reached = ScreenReached::From(run);
    EXPECT_EQ(reached.main, "Exploration") << reached;
}

}  // namespace
}  // namespace Velmora::App::Testing
