#include "8_program/app/ExecutableRun.h"
#include "8_program/app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;

// A held squadron's card opened by the pad in play, from the committed "AtAnAmbushSeated" run
// continued into its ambush (AmbushSquadronCard.json, which the coverage run plays too): the
// squadron launched and the fight paused as the waypoint replay does, the keys take the squadron's
// dock, and the pad's View opens the squadron's card, a card shown for the first time. Its step
// checks name the card and the row's commands of the card's abilities and status bar, faded as the
// fighters have no ability and no status; the View again closes it.
class AmbushSquadronCardFlowTest : public ScriptedPlayTest {
protected:
    AmbushSquadronCardFlowTest() : ScriptedPlayTest("velmora-squadroncard-") {}
};

TEST_F(AmbushSquadronCardFlowTest, ThePadsViewOpensTheHeldSquadronsCardWithItsFadedCommands) {
    CopyFixture("AtAnAmbushSeated");
    const std::filesystem::path card = folder / "AmbushSquadronCardPad.png";
    const RunResult run = PlayWith(2200, {.script = TestDataPath("AmbushSquadronCard.json"),
                                          .args = {"--shot", "2139:" + card.string()}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
    EXPECT_THAT(run.out, HasSubstr("no card")) << run.out;
    ExpectLooksLike(card, "AmbushSquadronCardPad.png");
}

}  // namespace
}  // namespace Velmora::App::Testing
