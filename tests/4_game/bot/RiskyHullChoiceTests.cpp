#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/definitions/DialogChoiceEntry.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/events/DialogModel.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/flow/FightSideFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Dialogs {
namespace {

// An event's risky choice whose loss breaks hull bars, on a real run of the shipped content: it is
// offered only while the battleship has a bar to spare, so that no event destroys it (the bot's
// runs of chapter two lost their one bar to the toll cathedral's guns, then fought on at no hull).
class RiskyHullChoiceTest : public TestSupport::SavedRunTest {
protected:
    static DialogChoiceEntry* ChoiceStarting(DialogModel& _model, const std::string& _text) {
        std::vector<DialogChoiceEntry*> choices;
        for (DialogChoiceEntry* choice : _model.FillWithAllDialogChoiceEntries(nullptr, choices))
            if (choice->OriginaEnText().rfind(_text, 0) == 0) return choice;
        return nullptr;
    }
};

TEST_F(RiskyHullChoiceTest, IsOfferedOnlyWithABarToSpare) {
    TestSupport::RunGame game;
    TestSupport::LogCapture log;
    Fight::FightSideFactory::Register();
    GameState::StartNewRun(3, false);
    RunState& run = game.Run();
    run.SetBattleShip("player-empire", {});
    PlayerStatus::BattleshipLife& life = *RunState::PlayerBattleship()->BattleshipLife();
    ASSERT_EQ(life.GetNonBrokenHullPartCount(), 3) << "one bar and the difficulty's gift of two";
    struct Case {
        std::string dialog;
        std::string choice;
        int barsAtRisk;  // what its loss can break
    };
    const std::vector<Case> cases = {
        {"story-c2-toll", "Slip past its guns", 1},
        {"anomaly-minefield", "Thread the minefield", 2},
        {"story-c2-toll", "The Empire pays no tithe.", 0},     // a fight, not a risk
        {"poi-pirate-distress", "Send repair crews over", 0},  // a risk that loses to a fight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog + " / " + c.choice);
        const DialogDefinition* definition = DialogDatabase::GetRealDialog(c.dialog);
        ASSERT_NE(definition, nullptr);
        DialogModel model(*definition, std::make_shared<Tools::SeededRandomizer>(1, 0));
        DialogChoiceEntry* choice = ChoiceStarting(model, c.choice);
        ASSERT_NE(choice, nullptr);
        // With as many bars as the loss breaks, the choice waits, shown; one more and it is open.
        for (int bars = 1; bars <= 3; ++bars) {
            while (life.GetNonBrokenHullPartCount() > bars) life.DestroyHullPart();
            while (life.GetNonBrokenHullPartCount() < bars) {
                if (life.GetNonBrokenHullPartCount() < life.GetHullPartCount())
                    life.RepairHullPart();
                else
                    life.AddLifeBar(100.0f);
            }
            const DialogModel::ChoiceOffer offer = model.Offer(*choice, &run);
            EXPECT_TRUE(offer.shown) << bars << " bars";
            EXPECT_EQ(offer.active, bars > c.barsAtRisk) << bars << " bars";
        }
    }
}

}  // namespace
}  // namespace Velmora::Dialogs
