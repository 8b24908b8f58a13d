/*
 * Plays the dialogs of the first sector's events with seeded choices, and checks that each one
 * ends or leads to a fight without getting stuck. For every seed a new run is started, its systems
 * are walked outwards from the root, and each point of interest with an event has its dialog
 * played by the bot. The totals over all seeds then show that the dialogs were really played.
 */
#include "4_game/gamestate/RunTestSupport.h"

#include "4_game/bot/BotDialog.h"

#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/SupportedLanguages.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Bot {
namespace {

constexpr int EVENT_SEEDS = 20;

// Every event of chapter one's first sector, in new runs of twenty seeds, answered by the bot's
// seeded choices among those the dialog offers.
class BotDialogTest : public TestSupport::SavedRunTest {
protected:
    // The systems of the sector, from its entrance outwards.
    static std::vector<Navigation::NavigationSystem*> Systems(RunState& _run) {
        // A breadth-first walk in which the vector is both the queue and the list of systems seen.
        // A sector without a root gives an empty list.
        std::vector<Navigation::NavigationSystem*> systems;
        Navigation::NavigationSystem* root = _run.CurrentSectorNavigationModel()->Graph().RootSystem();
        if (root != nullptr) systems.push_back(root);
        // Goes by index because push_back inside the loop may move the elements, which would break
        // an iterator or a range-for.
        for (std::size_t next = 0; next < systems.size(); ++next) {
            for (Navigation::NavigationSystem* connected : systems[next]->ConnectedSystems()) {
                // Connections can lead back to a system already listed; without this check the
                // walk would never end on a loop.
                if (std::find(systems.begin(), systems.end(), connected) == systems.end())
                    systems.push_back(connected);
            }
        }
        return systems;
    }
};

TEST_F(BotDialogTest, EveryEventOfTheFirstSectorOffersAChoiceAndEndsOrLeadsToAFight) {
    int dialogs = 0;
    int choicesTaken = 0;
    int fights = 0;
    for (int seed = 1; seed <= EVENT_SEEDS; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestSupport::RunGame game;
        TestSupport::LogCapture log;
        Fight::FightSideFactory::Register();
        // Puts the profile past its first two fights, which are the tutorial's.
        game.Profile().fightWonCount = 2;
        Engine::Time::BeginFrame(60.0f, 60.0);
        GameState::StartNewRun(seed, false);
        RunState& run = *GameState::CurrentRunState();
        run.SetBattleShip("player-empire", {});
        run.Initialize();
        run.ResetPlayerPosition(true);
        // One randomizer serves all the dialogs of a seed, so a dialog that takes more or fewer
        // choices shifts those of the dialogs after it.
        Tools::SeededRandomizer choices(seed);
        for (Navigation::NavigationSystem* system : Systems(run)) {
            // A point's event is drawn when the fleet arrives at it.
            run.ChangeCurrentSystem(system);
            for (const auto& poi : system->PointsOfInterest()) {
                if (poi == nullptr) continue;
                // Has to come before the event is read, since arriving is what draws it. A point
                // may still have none and is then passed over.
                run.ChangeCurrentPOI(poi.get());
                const Events::EventDefinition* event = poi->EventDefinition();
                if (event == nullptr) continue;
                const Dialogs::DialogDefinition* dialog =
                    event->GetLocalizedDialog(Tools::SupportedLanguages::EN);
                ASSERT_NE(dialog, nullptr) << event->Id();
                SCOPED_TRACE(event->Id());
                // The dialog's own draws come from a child of the run's randomizer, apart from the
                // bot's choices.
                const BotDialogRecord record = BotDialog::Play(
                    *dialog, choices,
                    std::make_shared<Tools::SeededRandomizer>(run.CurrentRunRandomizer().CreateChild()));
                ++dialogs;
                choicesTaken += record.choicesTaken;
                if (record.fight) ++fights;
                EXPECT_EQ(record.noChoiceAt, "") << record.journal;
                // A dialog that leads to a fight need not be completed, so either result will do.
                EXPECT_TRUE(record.completed || record.fight.has_value()) << record.journal;
            }
        }
    }
    // More than 20 dialogs over 20 seeds, so more than one a run on average; a sector that yielded
    // no events would otherwise pass unnoticed.
    EXPECT_GT(dialogs, EVENT_SEEDS);
    // The events are played, not skipped: choices are taken and some lead to fights.
    EXPECT_GT(choicesTaken, dialogs);
    EXPECT_GT(fights, 0);
}

}  // namespace
}  // namespace Velmora::Bot
