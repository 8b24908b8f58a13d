/*
 * Plays one expedition from the system view's button to its outcome and back, on the state graphs
 * loaded from fsm/. SetUp builds the screens, waits until the system view is ready and picks a
 * point with an open expedition; the test then moves there, starts it and steps frames until the
 * system view is the main scene again. Waits are limited to a number of frames, so a flow that
 * gets stuck ends in a failed check and not in an endless loop.
 */
#include "HubTestSupport.h"

#include "commandcenter/CommandCenterController.h"

#include "core/SceneName.h"
#include "core/gamestate/GameState.h"
#include "core/profile/SaveState.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StateMachineComponent.h"
#include "engine/StateMachineGraph.h"
#include "expedition/ExpeditionModel.h"
#include "expedition/ExpeditionProgress.h"
#include "expedition/ExpeditionTypes.h"
#include "expedition/view/ExpeditionSceneController.h"
#include "expedition/view/ExpeditionSceneFsmListener.h"
#include "expedition/view/IExpeditionHost.h"
#include "exploration/view/SystemViewFsmListener.h"
#include "navigation/NavigationContext.h"
#include "navigation/NavigationSystem.h"
#include "navigation/POI.h"
#include "playerstatus/player/PlayerState.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmora::CommandCenter {
namespace {

// Gives null when the graph cannot be loaded; otherwise the loaded graph is moved into shared
// ownership.
std::shared_ptr<const Engine::StateMachineGraph> ExpeditionTestGraph(std::string_view _name) {
    auto graph = Engine::StateMachineGraph::Load(std::string("fsm/") + std::string(_name));
    return graph ? std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)) : nullptr;
}

// The hub, the system view and the expedition screen's graph and controller (without its
// widgets) over a new run, the player waiting at a point of the first system with an expedition.
class ExpeditionModeTest : public Testing::HubRunFixture {
protected:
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
        controller = &expedition.AddComponent<Expedition::ExpeditionSceneController>();
        listener = &expedition.AddComponent<Expedition::ExpeditionSceneFsmListener>();
        StepFrames(2);
        WaitForTheSystemView();
        // The null check keeps the first match. Without an open expedition in the system the
        // target stays null, which the test asserts against before using it.
        for (const auto& point : Navigation::NavigationContext::Get().CurrentSystem()->PointsOfInterest())
            if (target == nullptr && point->HasExpedition() && !point->ExpeditionIsDone()) target = point.get();
    }
    // EndRun resets the host slots of the star map and the system view but not the expedition's,
    // so that one is reset here.
    void TearDown() override {
        EndRun();
        Expedition::ExpeditionHost::Reset();
        EngineFixture::TearDown();
    }
    // A running event would hold the flow back, so its dialog is ended by force. After 600 frames
    // this returns without a failure, so callers check the state themselves.
    void WaitForTheSystemView() {
        for (int i = 0; i < 600 && flow->CurrentStateStr() != "AwaitingAction"; ++i) {
            if (flow->CurrentStateStr() == "EventInProgress") view->ForceDialogEnd();
            StepFrames(1);
        }
    }

    Exploration::SystemViewController* view = nullptr;
    Exploration::SystemViewFsmListener* flow = nullptr;
    CommandCenterController* hub = nullptr;
    Expedition::ExpeditionSceneController* controller = nullptr;
    Expedition::ExpeditionSceneFsmListener* listener = nullptr;
    // Points into the navigation system's own list of points; the fixture does not own it.
    Navigation::POI* target = nullptr;
};

TEST_F(ExpeditionModeTest, TheExpeditionButtonRunsTheExpeditionToItsOutcomeAndBackToTheSystemView) {
    // SetUp never fills this slot itself, so finding the hub there shows that creating and
    // starting the hub did.
    EXPECT_EQ(Expedition::ExpeditionHost::Get(), hub);
    ASSERT_NE(target, nullptr) << "the first system of the seed has an expedition";
    flow->TryMoveBetweenPOI(target, true);
    WaitForTheSystemView();
    ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    ASSERT_EQ(Navigation::NavigationContext::Get().CurrentPOI(), target);
    // Has to be false beforehand, or the check for true at the end would prove nothing.
    ASSERT_FALSE(game.Profile().hasDoneFirstExpedition);

    view->StartOfficerSelectionClickCb();
    // Counts on the click having already taken the main scene away from Exploration; if it were
    // still there, the loop would end before its first frame.
    for (int i = 0; i < 600 && GameState::MainScene() != SceneName::Exploration; ++i) StepFrames(1);
    WaitForTheSystemView();

    // The whole expedition ran: its point is done, the profile knows the first one is, and the
    // flow went back to the system view through its own graph.
    ASSERT_NE(controller->Progress(), nullptr);
    const Expedition::ExpeditionProgressStatus status = controller->Progress()->ProgressStatus();
    // Victory and defeat are both accepted: the test is about reaching an end and returning, not
    // about who wins.
    EXPECT_TRUE(status == Expedition::ExpeditionProgressStatus::Victory ||
                status == Expedition::ExpeditionProgressStatus::Defeat);
    EXPECT_TRUE(target->ExpeditionIsDone());
    EXPECT_TRUE(game.Profile().hasDoneFirstExpedition);
    // The expedition's own flow rests in its exit state while the system view's flow is waiting
    // for the player again.
    EXPECT_EQ(listener->CurrentStateStr(), "ExitingExpedition");
    EXPECT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    EXPECT_TRUE(hub->ShouldResetMusicAtMove());
}

}  // namespace
}  // namespace Velmora::CommandCenter
