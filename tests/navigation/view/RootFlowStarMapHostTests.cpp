#include "navigation/view/StarMapTestSupport.h"

#include "navigation/view/RootFlowStarMapHost.h"

#include <gtest/gtest.h>

namespace Velmora::Navigation::Testing {
namespace {

// The star map with no command centre: the root-flow host and the system view's stand-in.
class RootFlowStarMapHostTest : public StarMapFixture {
protected:
    RootFlowStarMapHostTest() { playEntranceEvent = false; }

    void SetUp() override {
        StarMapFixture::SetUp();
        StarMapHost::Set(nullptr);
        logCapture.Allow("RootScene instance does not exists");
        Engine::GameObject& object = Engine::SceneManager::CreateScene("StarMap").CreateGameObject("StarMap");
        standIn = &object.CreateChild("StandIn");
        auto graph = Engine::StateMachineGraph::Load("fsm/StarMap");
        ASSERT_TRUE(graph.has_value());
        object.AddComponent<Engine::StateMachineComponent>().SetGraph(
            std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        object.AddComponent<NavigationControllerBehaviour>();
        auto screen = std::make_unique<StarMapScreen>();
        screen->systemViewStandIn = "StandIn";
        object.AddComponent(std::move(screen));
        StepFrames(2);
    }
    Engine::GameObject* standIn = nullptr;
};

TEST_F(RootFlowStarMapHostTest, TheGameOpensOnTheStandInAndTheMapPassesOverTheEventItCannotPlay) {
    // A run opens on the system view.
    EXPECT_TRUE(standIn->ActiveSelf());
    EXPECT_TRUE(GameState::IsInScene(SceneName::Exploration));
    EXPECT_EQ(State(), "NavigationHidden");
    POI* poi = NavigationContext::Get().CurrentPOI();
    ASSERT_NE(poi, nullptr);
    if (!poi->HasEvent()) poi->SetEventId(std::string("an-event-still-to-play"), nullptr);

    // Back to the map: the stand-in goes, the waiting event is passed over and the map waits in Idle.
    StarMapHost::Get().SetNavigationMode();
    EXPECT_FALSE(standIn->ActiveSelf());
    EXPECT_TRUE(GameState::IsInScene(SceneName::Navigation));
    EXPECT_FALSE(poi->HasEvent());
    EXPECT_TRUE(StepUntil("Idle"));

    // Closing the map brings the stand-in back.
    Controller().CloseStarMapFromInput();
    EXPECT_TRUE(standIn->ActiveSelf());
    EXPECT_EQ(State(), "NavigationHidden");
}

TEST_F(RootFlowStarMapHostTest, ALockedStarMapButtonKeepsTheMapOpen) {
    StarMapHost::Get().SetNavigationMode();
    ASSERT_TRUE(StepUntil("Idle"));
    int lock = 0;
    StarMapHost::Get().LockStarMap(&lock);
    Controller().CloseStarMapFromInput();
    EXPECT_EQ(State(), "Idle");
    StarMapHost::Get().UnlockStarMap(&lock);
    Controller().CloseStarMapFromInput();
    EXPECT_EQ(State(), "NavigationHidden");
}

}  // namespace
}  // namespace Velmora::Navigation::Testing
