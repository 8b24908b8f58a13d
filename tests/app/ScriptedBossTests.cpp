#include "app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::App::Testing {
namespace {

// The first sector's boss fought by a player who fights it well, from the run of chapter one at
// sector 1's exit ("AtSectorOneExit": Normal, the Vanguard with its fighter, its cruiser, the laser,
// the missile rack and an officer seated in the squadron room). Continue (frame 200) opens the
// Scrapper Queen's dialog, read by Return; the outcome panel's Return opens the fight paused. The
// fighter and the cruiser are launched from their docks, Space resumes the fight, both squadrons
// are sent at the queen's battleship and, once the docked weapons are up, the missile rack and the
// laser are ordered at her hull room again each time they have reloaded. Her hull broken down, the
// queen offers to surrender; the offer accepted, the victory panel shows.
class ScriptedBossTest : public ScriptedPlayTest {
protected:
    ScriptedBossTest() : ScriptedPlayTest("velmora-boss-") {}

    static constexpr int kVictory = 4400;

    // A click at a point of the 1280 x 720 picture (y from the top).
    static void ClickAt(ScriptWriter& _script, int _frame, float _x, float _y) {
        _script.Click(_frame, _x - 640.0f, 360.0f - _y);
    }

    static ScriptWriter Script() {
        ScriptWriter script = Continue();
        script.Step(1230, "the Scrapper Queen's dialog", {{"text", "At its heart waits the Scrapper Queen"}});
        for (const int frame : {1250, 1400, 1550, 1700}) script.Key(frame, "Return");
        script.Step(1845, "the dialog's outcome", {{"text", "A fight is coming"}});
        script.Key(1850, "Return");
        script.Step(2150, "the queen's fight opens paused", {{"main", "Fight"}, {"open", "fight paused"}});
        // The fighter and the cruiser from docks 1 and 2 onto two cells of the launch zone.
        ClickAt(script, 2200, 61, 147);
        ClickAt(script, 2240, 469, 478);
        ClickAt(script, 2280, 61, 188);
        ClickAt(script, 2320, 427, 478);
        script.Key(2400, "Space");
        // Launched, each squadron is sent at the queen's battleship.
        ClickAt(script, 2620, 469, 478);
        ClickAt(script, 2650, 784, 221);
        ClickAt(script, 2690, 427, 478);
        ClickAt(script, 2720, 826, 221);
        // The missile rack (dock 7) and the laser (dock 6) at her hull room, as they reload.
        for (int frame = 2850; frame <= 4100; frame += 250) {
            ClickAt(script, frame, 61, 391);
            ClickAt(script, frame + 30, 909, 221);
            ClickAt(script, frame + 70, 61, 351);
            ClickAt(script, frame + 100, 909, 221);
        }
        script.Step(4320, "the queen offers to surrender", {{"main", "Fight"}, {"text", "Surrender offered"}});
        ClickAt(script, 4330, 519, 467);
        script.Step(kVictory, "the queen is beaten", {{"main", "Fight"}, {"text", {"Victory", "The enemy is beaten"}}});
        return script;
    }
};

TEST_F(ScriptedBossTest, APlayerWhoFightsTheFirstSectorsBossWellBeatsIt) {
    CopyFixture("AtSectorOneExit");
    const RunResult run = PlayUndrawn(kVictory + 1, Script());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
}

}  // namespace
}  // namespace Velmora::App::Testing
