#include "8_program/app/ExecutableRun.h"
#include "8_program/app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;

// A fight long enough to meet its enemy's wave, from the committed "AtAnAmbush" run continued into
// its ambush (AmbushReinforcementWave.json, which the coverage run plays too): both fighters are
// launched and the fight runs. The enemy offers to surrender as the wave's warning opens; the
// player fights on, and some nineteen seconds later the wave enters the battlefield. The script's
// step checks name what the warning shows (its title, the count and names of what comes, the marks
// of the cells they enter) and the enemy's squadrons before and after the arrival.
class ReinforcementWaveFlowTest : public ScriptedPlayTest {
protected:
    ReinforcementWaveFlowTest() : ScriptedPlayTest("velmora-wave-") {}
};

TEST_F(ReinforcementWaveFlowTest, TheWavesWarningOpensCountsDownAndTheWaveEntersTheFight) {
    CopyFixture("AtAnAmbush");
    // Normal sends no reinforcements: the run is played at Hard, which sends one wave.
    Engine::Json saved = ReadJson(RunFile());
    saved["difficulty"] = 3;
    std::ofstream(RunFile(), std::ios::trunc) << saved.dump(1);
    const RunResult run = PlayWith(4700, {.script = TestDataPath("AmbushReinforcementWave.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
    EXPECT_THAT(run.out, HasSubstr("wait 'the wave arrives on the battlefield' held")) << run.out;
    EXPECT_EQ(ScreenReached::From(run).main, "Fight") << "the player's battleship still fights";
}

}  // namespace
}  // namespace Velmora::App::Testing
