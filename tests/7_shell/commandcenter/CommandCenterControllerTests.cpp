#include "1_foundation/engine/EngineFixture.h"
#include "4_game/gamestate/RunTestSupport.h"
#include "HubTestSupport.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/StoryConfiguration.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/SystemType.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/navigation/view/StarMapHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmora::CommandCenter {
namespace {

// The hub and the system view of a new run past the story's opening, without a root scene: the
// system view's flow goes to the sun of the launch point, plays its dialog and waits there.
class CommandCenterTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartRunWaitingAtTheSun();
        ASSERT_NE(Navigation::NavigationContext::Get().CurrentSystem(), nullptr);

        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        Engine::GameObject& systemView = scene.CreateGameObject("SystemView");
        auto graph = Engine::StateMachineGraph::Load("fsm/SystemView");
        ASSERT_TRUE(graph.has_value());
        systemView.AddComponent<Engine::StateMachineComponent>().SetGraph(
            std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        view = &systemView.AddComponent<Exploration::SystemViewController>();
        flow = &systemView.AddComponent<Exploration::SystemViewFsmListener>();
        hub = &scene.CreateGameObject("Hub").AddComponent<CommandCenterController>();
        startFuel = GameState::PlayerState()->Fuel();
        StepFrames(2);
    }
    void TearDown() override {
        EndRun();
        EngineFixture::TearDown();
    }

    Exploration::SystemViewController* view = nullptr;
    Exploration::SystemViewFsmListener* flow = nullptr;
    CommandCenterController* hub = nullptr;
    int startFuel = 0;
};

TEST_F(CommandCenterTest, TheFirstArrivalIsAtTheSunForNoFuelAndTheStarMapButtonFollowsTheFlowAndTheLocks) {
    // The hub is every screen's host.
    EXPECT_EQ(&Navigation::StarMapHost::Get(), &hub->GetStarMapMode());
    EXPECT_EQ(Exploration::SystemViewHost::Get(), &hub->GetSystemViewMode());
    // Without a root the game runs confined: the flow shows the system view at once and plays the
    // story's waiting dialog at the sun; the button waits for the player's turn.
    ASSERT_EQ(flow->CurrentStateStr(), "EventInProgress");
    EXPECT_FALSE(hub->IsToggleStarMapButtonActive()) << "not before the player may act";
    view->ForceDialogEnd();
    StepFrames(2);
    ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    const Navigation::NavigationSystem* system = Navigation::NavigationContext::Get().CurrentSystem();
    EXPECT_EQ(Navigation::NavigationContext::Get().CurrentPOI(), system->Sun());
    EXPECT_EQ(GameState::PlayerState()->Fuel(), startFuel) << "the first arrival is free";
    EXPECT_TRUE(view->UserCanAct());
    EXPECT_TRUE(hub->IsToggleStarMapButtonActive());

    // Two identical locks: releasing one keeps the button off.
    int token = 0;
    hub->LockStarMap(&token);
    hub->LockStarMap(&token);
    hub->UnlockStarMap(&token);
    EXPECT_FALSE(hub->IsToggleStarMapButtonActive());
    hub->UnlockStarMap(&token);
    EXPECT_TRUE(hub->IsToggleStarMapButtonActive());

    // An expedition forced before the map blocks the button in chapter 1 only.
    game.Profile().forceExpeditionBeforeMap = true;
    EXPECT_FALSE(hub->IsToggleStarMapButtonActive());
    game.Profile().hasDoneFirstExpedition = true;
    EXPECT_TRUE(hub->IsToggleStarMapButtonActive());

    // Leaving the wait takes the player's hand away; the map's screen without a map is not idle.
    flow->SendEvent("ReturnToNavigation");
    EXPECT_EQ(flow->CurrentStateStr(), "Hidden");
    EXPECT_FALSE(view->UserCanAct());
    GameState::SetCurrentScene(SceneName::Navigation, false);
    EXPECT_FALSE(hub->IsToggleStarMapButtonActive());
}

// The chapter's last sector: anywhere but at its exit the button follows the flow; at the exit the
// run ends with the dive into the sun's fold, and its star map no longer opens.
TEST_F(CommandCenterTest, TheStarMapButtonStaysOffAtTheExitOfTheChaptersLastSector) {
    view->ForceDialogEnd();
    StepFrames(2);
    ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    RunState* run = GameState::CurrentRunState();
    run->NextSector(3);
    EXPECT_TRUE(hub->IsToggleStarMapButtonActive()) << "at the last sector's entrance";
    const Navigation::NavigationGraph& graph = run->CurrentSectorNavigationModel()->Graph();
    ASSERT_EQ(graph.EndSystem()->Type(), Navigation::SystemType::Exit);
    GameState::PlayerState()->ChangeCurrentSystem(graph.EndSystem());
    ASSERT_TRUE(GameState::IsEndOfChapter());
    EXPECT_FALSE(hub->IsToggleStarMapButtonActive());
}

struct HubScreenRow {
    const char* name;
    SceneName scene;
    bool awaiting;  // the flow waits for the player (else it is back in "Hidden")
    bool resourcesShown;
    bool playerHudShown;
    bool starMapButton;
};

// The HUD rule keeps the resources up where the player reads them (the system view while the
// player may act, the star map when it runs, the expedition), the player's battleship HUD on the
// system view and the star map (the fight shows it itself, once it runs), and the star-map rule lets the
// button work only from an idle map or a waiting system view.
TEST_F(CommandCenterTest, TheResourcesAndTheStarMapButtonFollowTheScreenTable) {
    view->ForceDialogEnd();
    StepFrames(2);
    ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    auto* hubView = &hub->gameObject().AddComponent<CommandCenterView>();
    hub->commandCenterView = Engine::ObjectHandle<CommandCenterView>(*hubView);
    const std::vector<HubScreenRow> rows = {
        {"system view, waiting", SceneName::Exploration, true, true, true, true},
        {"expedition", SceneName::Expedition, true, true, false, false},
        {"fight screen without a fight", SceneName::Fight, true, false, false, false},
        {"star map screen without a map", SceneName::Navigation, true, false, false, false},
        {"system view, the flow gone", SceneName::Exploration, false, false, false, false},
    };
    for (const HubScreenRow& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.awaiting) flow->SendEvent("ReturnToNavigation");
        GameState::SetCurrentScene(row.scene, false);
        hub->RefreshPlayerBattleshipStateUIAndResources();
        StepFrames(90);
        ASSERT_NE(hubView->ResourcesGroup(), nullptr);
        EXPECT_EQ(!hubView->ResourcesGroup()->IsHiddenOrHidding(), row.resourcesShown);
        ASSERT_NE(hubView->PlayerBattleshipStateGroup(), nullptr);
        EXPECT_EQ(!hubView->PlayerBattleshipStateGroup()->IsHiddenOrHidding(), row.playerHudShown);
        EXPECT_EQ(hub->IsToggleStarMapButtonActive(), row.starMapButton);
    }
}

// A move between points of the system costs one fuel: with two there is no question; the last one
// asks first, and a refusal keeps the fleet where it is; without fuel, or to the point the fleet is
// at, nothing happens.
TEST_F(CommandCenterTest, AMoveBetweenPointsCostsOneFuelAndTheLastOneIsSpentOnlyOnConfirmation) {
    view->ForceDialogEnd();
    StepFrames(2);
    ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    PlayerStatus::PlayerState& player = *GameState::PlayerState();
    Navigation::NavigationSystem* system = Navigation::NavigationContext::Get().CurrentSystem();
    Navigation::POI* here = player.CurrentPOI();
    // A quiet planet beside the sun.
    auto planet = std::make_shared<Navigation::POI>(Navigation::POICategory::Planet, system,
                                                    Tools::SeededRandomizer(5), nullptr, false);
    Navigation::POI* there = planet.get();
    system->AddPointOfInterest(std::move(planet));
    struct FuelMoveRow {
        const char* what;
        int fuel;
        bool toCurrentPoint;
        bool asks;
        bool answer;
        bool moves;
    };
    const FuelMoveRow rows[] = {
        {"two fuel", 2, false, false, false, true},
        {"the last fuel, confirmed", 1, false, true, true, true},
        {"the last fuel, refused", 1, false, true, false, false},
        {"no fuel", 0, false, false, false, false},
        {"the current point", 3, true, false, false, false},
    };
    for (const FuelMoveRow& row : rows) {
        SCOPED_TRACE(row.what);
        UI::ConfirmPanel::Reset();
        player.ChangeFuel(row.fuel - player.Fuel());
        Navigation::POI* start = player.CurrentPOI();
        Navigation::POI* target = row.toCurrentPoint ? start : (start == here ? there : here);
        flow->TryMoveBetweenPOI(target, true);
        EXPECT_EQ(UI::ConfirmPanel::HasPendingQuestion(), row.asks);
        if (row.asks) UI::ConfirmPanel::Answer(row.answer);
        EXPECT_EQ(player.CurrentPOI(), row.moves ? target : start);
        EXPECT_EQ(player.Fuel(), row.moves ? row.fuel - 1 : row.fuel);
        // Back to waiting at the new point before the next row.
        if (row.moves) {
            for (int i = 0; i < 600 && flow->CurrentStateStr() != "AwaitingAction"; ++i) {
                if (flow->CurrentStateStr() == "EventInProgress") view->ForceDialogEnd();
                StepFrames(1);
            }
            ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
        }
    }
    UI::ConfirmPanel::Reset();
}

}  // namespace
}  // namespace Velmora::CommandCenter
