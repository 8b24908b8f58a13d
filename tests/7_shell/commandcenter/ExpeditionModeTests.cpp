/*
 * Plays whole expeditions through the real state machine graphs of the system view and the
 * expedition screen, with the hub joining the two. The fixture builds the scene, waits until the
 * system view is idle and picks the first point that has an expedition. A test then puts the
 * player there, supplies crew and commandos, opens the officer selection and steps frames until
 * the expedition is over. One test plays quick mode with the transmission module and answers at
 * the safe stops; the other plays the first expedition without the module and checks what it
 * leaves in the player state, the profile and the flow.
 */
#include "HubTestSupport.h"

#include "7_shell/commandcenter/CommandCenterController.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/expedition/ExpeditionProgress.h"
#include "2_rules/expedition/ExpeditionTypes.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"
#include "6_screens/expedition/view/ExpeditionSceneController.h"
#include "6_screens/expedition/view/ExpeditionSceneFsmListener.h"
#include "6_screens/expedition/view/ExpeditionSituationRailroad.h"
#include "6_screens/expedition/view/IExpeditionHost.h"
#include "6_screens/expedition/view/TransmissionModuleUI.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmora::CommandCenter {
namespace {

// Loads the graph from the "fsm/" content by name and moves it into a shared constant graph; a
// graph that can't be loaded gives a null pointer.
std::shared_ptr<const Engine::StateMachineGraph> ExpeditionTestGraph(std::string_view _name) {
    auto graph = Engine::StateMachineGraph::Load(std::string("fsm/") + std::string(_name));
    return graph ? std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)) : nullptr;
}

// The hub, the system view and the expedition screen's graph and controller (without its
// widgets) over a new run, the player waiting at a point of the first system with an expedition.
class ExpeditionModeTest : public Testing::HubRunFixture {
protected:
    // The run has to exist before the scene, as the search at the end reads the run's navigation
    // model. On both objects the state machine gets its graph before the components that follow
    // its states are added.
    void SetUp() override {
        EngineFixture::SetUp();
        StartRunWaitingAtTheSun();
        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        Engine::GameObject& systemView = scene.CreateGameObject("SystemView");
        systemView.AddComponent<Engine::StateMachineComponent>().SetGraph(ExpeditionTestGraph("SystemView"));
        view = &systemView.AddComponent<Exploration::SystemViewController>();
        flow = &systemView.AddComponent<Exploration::SystemViewFsmListener>();
        hub = &scene.CreateGameObject("Hub").AddComponent<CommandCenterController>();
        Engine::GameObject& expedition = scene.CreateGameObject("Expedition");
        expedition.AddComponent<Engine::StateMachineComponent>().SetGraph(ExpeditionTestGraph("Expedition"));
        choice = &expedition.AddComponent<Expedition::ExpeditionOfficerChoiceScreen>();
        // Read once, during SetUp, so a derived fixture has to set the flag before it calls this
        // SetUp.
        if (withModule) module = &expedition.AddComponent<Expedition::TransmissionModuleUI>();
        controller = &expedition.AddComponent<Expedition::ExpeditionSceneController>();
        listener = &expedition.AddComponent<Expedition::ExpeditionSceneFsmListener>();
        StepFrames(2);
        // The system view may open with an event, so it is brought to its idle state before a test
        // begins.
        WaitForTheSystemView();
        // The null test on target keeps the first match in graph order, so the same sector always
        // gives the same point. If the sector has no expedition, target stays null, and the tests
        // check for that before using it.
        for (const auto& system : GameState::CurrentRunState()->CurrentSectorNavigationModel()->Graph())
            for (const auto& point : system->PointsOfInterest())
                if (target == nullptr && point->HasExpedition() && point->Expedition() != nullptr) {
                    target = point.get();
                    targetSystem = system.get();
                }
    }
    // The expedition host is reached through a static accessor that returns the hub's expedition
    // mode. It is cleared here so that it does not go on pointing at a hub from a finished test.
    void TearDown() override {
        EndRun();
        Expedition::ExpeditionHost::Reset();
        EngineFixture::TearDown();
    }
    // Steps until the system view waits for an action, ending any event dialog on the way because
    // no player is there to do it. It gives up after 600 frames without reporting anything, so a
    // test that depends on the state has to assert it afterwards.
    void WaitForTheSystemView() {
        for (int i = 0; i < 600 && flow->CurrentStateStr() != "AwaitingAction"; ++i) {
            if (flow->CurrentStateStr() == "EventInProgress") view->ForceDialogEnd();
            StepFrames(1);
        }
    }

    // The component pointers refer to objects in the scene, and target and targetSystem point into
    // the run's navigation model. None of them is owned here, and none may be used after TearDown.
    Exploration::SystemViewController* view = nullptr;
    Exploration::SystemViewFsmListener* flow = nullptr;
    CommandCenterController* hub = nullptr;
    bool withModule = false;
    Expedition::TransmissionModuleUI* module = nullptr;
    Expedition::ExpeditionOfficerChoiceScreen* choice = nullptr;
    Expedition::ExpeditionSceneController* controller = nullptr;
    Expedition::ExpeditionSceneFsmListener* listener = nullptr;
    Navigation::POI* target = nullptr;
    Navigation::NavigationSystem* targetSystem = nullptr;

    // The player at the expedition's point with a crew of two and enough commandos, the first
    // expedition already done (quick mode), the officer chosen: the map is next.
    void StartQuickExpedition(int _retreatLevel = 0) {
        ASSERT_NE(target, nullptr);
        GameState::PlayerState()->ChangeCurrentSystem(targetSystem);
        GameState::PlayerState()->ChangeCurrentPOI(target);
        // Must be set before the officer selection opens: the screen then comes up in quick mode,
        // which is asserted below.
        game.Profile().hasDoneFirstExpedition = true;
        logCapture.Allow("No fight-side factory registered");
        const auto* definitions = game.Config().GameDefinitions().Officers();
        const std::vector<const Fight::OfficerDefinition*> crew = {definitions->Item("mara-voss"),
                                                                   definitions->Item("mara-voss")};
        game.Run().SetBattleShip("player-empire", crew);
        if (_retreatLevel > 0)
            GameState::PlayerState()->Battleship()->UpgradeModel()->ApplyMultipleUpgradesOfType(
                PlayerStatus::UpgradeType::ExpeditionImprovedRetreat, _retreatLevel);
        // An expedition the leader's skills can see through, so that its safe stops are reached.
        const_cast<Expedition::ExpeditionModel*>(target->Expedition())
            ->SimplifyExpeditionFor(GameState::PlayerState()->Battleship()->Officers().front()->Skills());
        // ChangeCommandos takes a difference, not a new total. With a minimum of 3 and 10
        // commandos aboard the change is 3 + 4 - 10 = -3, which leaves 7, four above the minimum.
        GameState::PlayerState()->ChangeCommandos(target->Expedition()->GetMinCommandos() + 4 -
                                                  GameState::PlayerState()->Commandos());
        GameState::SetCurrentScene(SceneName::none, false);
        view->StartOfficerSelectionClickCb();
        StepFrames(2);
        ASSERT_EQ(listener->CurrentStateStr(), "OfficerSelection");
        ASSERT_TRUE(choice->QuickMode());
        // Quick mode replaces the scene's own durations with these shorter fixed ones.
        EXPECT_FLOAT_EQ(choice->scanningDuration, 1.1f);
        EXPECT_FLOAT_EQ(choice->mapAppearingDuration, 0.9f);
        choice->OnScanButtonClicked();
        for (int i = 0;
             i < 1200 && choice->CurrentStage() != Expedition::ExpeditionOfficerChoiceScreen::Stage::Choosing;
             ++i)
            StepFrames(1);
        ASSERT_EQ(choice->CurrentStage(), Expedition::ExpeditionOfficerChoiceScreen::Stage::Choosing);
        // The choice is made only now because the screen ignores an officer picked before the
        // predictions have run.
        choice->OfficerSelectedCb(GameState::PlayerState()->Battleship()->Officers().front());
        choice->StartExpeditionButtonClick();
    }
};

class ExpeditionOrdersTest : public ExpeditionModeTest {
protected:
    // The flag goes first because the base SetUp decides there whether to add the module; set
    // afterwards, it would leave module null.
    void SetUp() override {
        withModule = true;
        ExpeditionModeTest::SetUp();
    }
};

// At each safe stop the module counts the stops against the retreat upgrade and waits for the
// player; a retreat ends the expedition with the choice's status.
TEST_F(ExpeditionOrdersTest, SafeStopsCountAgainstTheUpgradeAndARetreatEndsTheExpedition) {
    StartQuickExpedition(2);
    std::vector<std::string> numbers;
    // Looks at the state once per frame and presses a button only when the module shows its button
    // zone, as a player would. The limit of 2000 frames ends the loop if the expedition gets
    // stuck, and the checks below then fail.
    for (int i = 0; i < 2000 && listener->CurrentStateStr() != "ExitingExpedition"; ++i) {
        if (listener->CurrentStateStr() == "SituationOutcome" && module->ButtonZoneShown()) {
            EXPECT_FALSE(module->RetreatButtonShown()) << "the final signal only continues";
            module->ContinueButtonClick();
        }
        if (listener->CurrentStateStr() == "ListeningToOrders" && module->ButtonZoneShown()) {
            // The text is stored before the count is tested, so the first stop makes the size 1
            // and continues, and the second makes it 2 and retreats.
            numbers.push_back(module->RetreatNumberText());
            if (numbers.size() < 2) {
                module->ContinueButtonClick();
            } else {
                module->RetreatButtonClick();
                ASSERT_TRUE(module->RetreatChoicesShown());
                // Opens and cancels the retreat choices once before the real retreat, to show that
                // cancelling leaves the module ready for the same order again.
                module->OnRetreatCanceled();
                EXPECT_FALSE(module->RetreatChoicesShown()) << "cancel sends nothing";
                module->RetreatButtonClick();
                module->OnRetreatWithoutScrapClicked();
            }
        }
        // The frame after a button press lets the state machine move on. If a stop were still
        // showing its buttons in the next pass, it would be counted twice and the size check below
        // would fail.
        StepFrames(1);
    }
    ASSERT_NE(controller->Progress(), nullptr);
    const Expedition::ExpeditionProgressStatus status = controller->Progress()->ProgressStatus();
    // Fatal, since the two entries are read by index right after it.
    ASSERT_EQ(numbers.size(), 2u) << "two safe stops at retreat level 2";
    EXPECT_EQ(numbers[0], "1/2");
    EXPECT_EQ(numbers[1], "2/2");
    EXPECT_EQ(status, Expedition::ExpeditionProgressStatus::RetreatWithoutScrap);
    EXPECT_TRUE(target->ExpeditionIsDone());
    EXPECT_FALSE(module->Shown());
}

TEST_F(ExpeditionModeTest, TheExpeditionButtonRunsTheExpeditionToItsOutcomeAndBackToTheSystemView) {
    // Creating the hub is enough to make its expedition mode the host; nothing in the fixture sets
    // it.
    EXPECT_EQ(Expedition::ExpeditionHost::Get(), &hub->GetExpeditionMode());
    ASSERT_NE(target, nullptr) << "the seed's sector has an expedition";
    // The player stands at the expedition's point, waiting there.
    GameState::PlayerState()->ChangeCurrentSystem(targetSystem);
    GameState::PlayerState()->ChangeCurrentPOI(target);
    ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    ASSERT_EQ(Navigation::NavigationContext::Get().CurrentPOI(), target);
    // This run must really be the first expedition: the profile flag decides between quick mode
    // and the guided form checked below.
    ASSERT_FALSE(game.Profile().hasDoneFirstExpedition);
    // A battleship with two officers and the commandos the expedition needs.
    logCapture.Allow("No fight-side factory registered");
    const auto* definitions = game.Config().GameDefinitions().Officers();
    const std::vector<const Fight::OfficerDefinition*> crew = {definitions->Item("mara-voss"),
                                                               definitions->Item("mara-voss")};
    ASSERT_NE(crew.front(), nullptr);
    game.Run().SetBattleShip("player-empire", crew);
    GameState::PlayerState()->ChangeCommandos(target->Expedition()->GetMinCommandos() + 4 -
                                              GameState::PlayerState()->Commandos());
    const auto& officers = GameState::PlayerState()->Battleship()->Officers();
    ASSERT_FALSE(officers.empty());
    // Taken after the top-up above, so the difference measured at the end comes from the
    // expedition alone.
    const int commandosBefore = GameState::PlayerState()->Commandos();

    // Without a root scene the system view cannot be left; the hub goes from no screen instead.
    GameState::SetCurrentScene(SceneName::none, false);
    view->StartOfficerSelectionClickCb();
    StepFrames(2);
    ASSERT_EQ(GameState::MainScene(), SceneName::Expedition);
    ASSERT_EQ(flow->CurrentStateStr(), "StartExpedition");
    ASSERT_EQ(listener->CurrentStateStr(), "OfficerSelection");
    // The first expedition: the scene's durations, no way out, a simplified expedition.
    EXPECT_FALSE(choice->QuickMode());
    EXPECT_FALSE(choice->QuitAllowed());
    EXPECT_TRUE(controller->Model()->IsSimplified());
    EXPECT_FALSE(controller->ShouldShowSpeedUp());
    // The call must have no effect at all; the state is read without a step in between and again
    // relied on by the scan that follows.
    choice->AbortExpedition();
    EXPECT_EQ(listener->CurrentStateStr(), "OfficerSelection") << "no leaving the first expedition";

    // The scan, the move to the ground, the scan result and the predictions follow each other;
    // an officer can be chosen once the predictions run.
    using Stage = Expedition::ExpeditionOfficerChoiceScreen::Stage;
    // Picked too early, before the scan: the screen must drop the choice, not keep it for later.
    choice->OfficerSelectedCb(officers.front());
    EXPECT_EQ(choice->SelectedOfficer(), nullptr);
    choice->OnScanButtonClicked();
    // Stops six frames short of the scan's end. A scanning duration of 2 s, for instance, would
    // give 120 - 6 = 114 frames, with the stage still at Scanning.
    StepFrames(static_cast<int>(choice->scanningDuration * 60.0f) - 6);
    EXPECT_EQ(choice->CurrentStage(), Stage::Scanning);
    std::vector<Stage> stages;
    for (int i = 0; i < 1800 && choice->CurrentStage() != Stage::Choosing; ++i) {
        // Adds a stage only when it differs from the last one, which gives the order of stages
        // without their lengths. Choosing is not in the list because the loop ends as soon as it
        // is reached.
        if (stages.empty() || stages.back() != choice->CurrentStage())
            stages.push_back(choice->CurrentStage());
        StepFrames(1);
    }
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::Scanning, Stage::MovingToGround, Stage::ShowingScanResult,
                                          Stage::Predicting}));
    ASSERT_EQ(choice->CurrentStage(), Stage::Choosing);
    EXPECT_FALSE(choice->IntelBrokerEntryShown()) << "no broker at retreat level 0";
    choice->OfficerSelectedCb(officers.front());
    // A null selection follows the real one on purpose: the start below has to go out with the
    // officer picked before it.
    choice->OfficerSelectedCb(nullptr);
    EXPECT_EQ(choice->SelectedOfficer(), officers.front().get()) << "deselecting keeps the last officer";
    choice->StartExpeditionButtonClick();
    // Returning to the Exploration scene comes before the system view's flow is idle again, so the
    // two are waited for one after the other.
    for (int i = 0; i < 600 && GameState::MainScene() != SceneName::Exploration; ++i) StepFrames(1);
    WaitForTheSystemView();

    // The whole expedition ran: its point is done, the profile knows the first one is, the
    // outcome's commandos are applied, and the flow went back to the system view.
    ASSERT_NE(controller->Progress(), nullptr);
    EXPECT_EQ(controller->Progress()->LeadingOfficer(), officers.front().get());
    const Expedition::ExpeditionProgressStatus status = controller->Progress()->ProgressStatus();
    // Either ending is accepted, as the checks that follow hold for both; a retreat is not,
    // because no one gives that order here.
    EXPECT_TRUE(status == Expedition::ExpeditionProgressStatus::Victory ||
                status == Expedition::ExpeditionProgressStatus::Defeat);
    // The player's commandos must have changed by exactly the outcome's amount, which shows that
    // it was applied, and applied once.
    EXPECT_EQ(GameState::PlayerState()->Commandos() - commandosBefore,
              controller->Progress()->OutcomeToApply().CommandosAmount());
    EXPECT_TRUE(target->ExpeditionIsDone());
    EXPECT_TRUE(game.Profile().hasDoneFirstExpedition);
    // The railroad the hub laid out listed every situation met but the final one, the newest first.
    const Expedition::ExpeditionSituationRailroad* railroad = controller->railroad.Get();
    ASSERT_NE(railroad, nullptr);
    // After a victory the list lacks only the final situation, and after a defeat it holds those
    // met so far. Out of five situations, a victory gives 4 items; a defeat with the next index at
    // 3 gives 3.
    const int met = controller->Progress()->NextSituationIndex();
    const bool reachedTheEnd = status == Expedition::ExpeditionProgressStatus::Victory;
    EXPECT_EQ(railroad->RailroadItemCount(),
              reachedTheEnd ? controller->Progress()->SituationCount() - 1 : met)
        << "met " << met << " of " << controller->Progress()->SituationCount();
    ASSERT_FALSE(railroad->Items().empty());
    // The newest item is at the front, so this is the last situation listed; being hoverable shows
    // that its result was filled in and not just its place reserved.
    EXPECT_TRUE(railroad->Items().front().Get()->IsHoverable()) << "the last one was filled in";
    // The two state machines end differently: the expedition's rests in its exit state, while the
    // system view's is back to waiting for the player.
    EXPECT_EQ(listener->CurrentStateStr(), "ExitingExpedition");
    EXPECT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    EXPECT_TRUE(hub->Music().ShouldResetMusicAtMove());
}

}  // namespace
}  // namespace Velmora::CommandCenter
