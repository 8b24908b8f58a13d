#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The unit info popup in the executable, over the runs of two committed fixtures continued from
// the main menu (Return at frame 200): "AtLaunchPoint" waits at its launch point on the bridge, whose
// HUD shows the battleship's auxiliary systems and, its battleship given the church's mutator for
// these tests, the mutator badge under them; "AtAnAmbush" plays its pirate ambush into a fight.
class BridgeInfoPopupTest : public ScriptedPlayTest {
protected:
    BridgeInfoPopupTest() : ScriptedPlayTest("velmora-infopopup-") {}

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        content = CopyContent();
    }

    // The run's battleship carries the church's mutator: its definition names it and the saved run
    // holds it.
    void GiveTheBattleshipItsMutator() {
        const std::filesystem::path ships = content / "definitions" / "Battleships.json";
        Engine::Json list = Engine::Json::parse(ReadWhole(ships));
        for (Engine::Json& entry : list["entries"])
            if (entry["id"] == "player-empire") entry["mutator"] = "MutatorChurch";
        std::ofstream(ships, std::ios::trunc) << list.dump(2);
        Engine::Json document = Engine::Json::parse(ReadWhole(RunFile()));
        document["mutator"] = Engine::Json::parse(R"({"auxSysKey": "MutatorChurch", "paramInt1": 0})");
        std::ofstream(RunFile(), std::ios::trunc) << document.dump(2);
    }

    RunResult Play(int _frames, const std::string& _script, const std::filesystem::path& _shot) {
        return PlayWith(_frames, {.script = TestDataPath(_script), .content = content, .shot = _shot});
    }
    // No error and no assertion.
    static void ExpectACleanLog(const RunResult& _run) {
        std::istringstream lines(_run.err);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_THAT(line, Not(HasSubstr("[Error]")));
            EXPECT_THAT(line, Not(HasSubstr("[Assert]")));
            EXPECT_THAT(line, Not(HasSubstr("Unable to find needed controllers")));
        }
    }

    std::filesystem::path content;
};

// Waiting on the bridge, the pointer rests on the first auxiliary slot (BridgeHoverSlot.json, frame
// 700): the popup shows the system beside the list; in French, on the mutator badge
// at the right edge above the system map button (BridgeHoverBadge.json), it shows the mutator.
TEST_F(BridgeInfoPopupTest, HoveringAnAuxiliarySlotOrTheMutatorBadgeOnTheBridgeShowsThePopup) {
    const struct {
        const char* script;
        const char* language;
        const char* reference;
    } shots[] = {
        {"BridgeHoverSlot.json", "EN", "BridgeAuxiliarySlotPopup.png"},
        {"BridgeHoverBadge.json", "FR", "BridgeMutatorPopupFR.png"},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.reference);
        CopyFixture("AtLaunchPoint");
        GiveTheBattleshipItsMutator();
        if (std::string(shot.language) != "EN") UseLanguage(shot.language);
        const std::filesystem::path picture = folder / shot.reference;
        const RunResult run = Play(760, shot.script, picture);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectACleanLog(run);
        ExpectLooksLike(picture, shot.reference);
    }
}

// In the ambush's fight (opened paused at about frame 1200 by the keys of AmbushHoverSquadron.json),
// the pointer rests on the enemy's fighter at frame 1300: the popup that follows it shows its block.
TEST_F(BridgeInfoPopupTest, HoveringAnEnemySquadronInTheFightShowsThePopupBesideIt) {
    CopyFixture("AtAnAmbush");
    const std::filesystem::path picture = folder / "FightEnemySquadronInTheGame.png";
    const RunResult run = Play(1330, "AmbushHoverSquadron.json", picture);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("Started Fight"));
    ExpectACleanLog(run);
    ExpectLooksLike(picture, "FightEnemySquadronInTheGame.png");
}

}  // namespace
}  // namespace Velmora::App::Testing
