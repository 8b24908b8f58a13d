#include "HubTestSupport.h"

#include "commandcenter/CommandCenterController.h"
#include "commandcenter/CommandCenterView.h"

#include "core/SceneName.h"
#include "core/gamestate/GameState.h"
#include "core/root/RootScene.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StateMachineComponent.h"
#include "engine/StateMachineGraph.h"
#include "exploration/view/SystemViewController.h"
#include "exploration/view/SystemViewFsmListener.h"
#include "navigation/view/NavigationControllerBehaviour.h"
#include "navigation/view/StarMapScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

std::shared_ptr<const Engine::StateMachineGraph> ModeSwitchGraph(std::string_view _name) {
    auto graph = Engine::StateMachineGraph::Load(std::string("fsm/") + std::string(_name));
    return graph ? std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)) : nullptr;
}

// The hub with a root scene (so the game is not confined), the system view and the star map over a
// new run waiting at the launch point's sun: every mode switch first hides the screen it leaves.
class ModeSwitchTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartRunWaitingAtTheSun();
        Engine::SceneManager::CreateScene("Root").CreateGameObject("Root").AddComponent<Root::RootScene>();
        ASSERT_FALSE(Root::RootScene::GameInConfinedMode());

        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        Engine::GameObject& systemViewObject = scene.CreateGameObject("SystemView");
        systemViewObject.AddComponent<Engine::StateMachineComponent>().SetGraph(ModeSwitchGraph("SystemView"));
        systemView = &systemViewObject.AddComponent<Exploration::SystemViewController>();
        flow = &systemViewObject.AddComponent<Exploration::SystemViewFsmListener>();
        Engine::GameObject& mapObject = Engine::SceneManager::CreateScene("StarMap").CreateGameObject("StarMap");
        mapObject.AddComponent<Engine::StateMachineComponent>().SetGraph(ModeSwitchGraph("StarMap"));
        starMap = &mapObject.AddComponent<Navigation::NavigationControllerBehaviour>();
        mapObject.AddComponent(std::make_unique<Navigation::StarMapScreen>());
        hub = &scene.CreateGameObject("Hub").AddComponent<CommandCenterController>();
        hubView = &hub->gameObject().AddComponent<CommandCenterView>();
        hub->commandCenterView = Engine::ObjectHandle<CommandCenterView>(*hubView);
        StepFrames(2);
        hubView->LinkSystemView(*systemView);
        // A new run that is not confined opens on the star map once the hub has started.
        StepUntil([this] { return StarMapShown(); });
        ASSERT_TRUE(StarMapShown()) << starMap->CurrentStateStr();
        ASSERT_EQ(GameState::MainScene(), SceneName::Navigation);
        // What each screen says as it goes, in order.
        watches.push_back(systemView->OnSystemViewHidden.Subscribe([this] { said.push_back("system view hidden"); }));
        watches.push_back(systemView->OnSystemViewShown.Subscribe([this] { said.push_back("system view shown"); }));
        watches.push_back(starMap->OnNavigationHidden.Subscribe([this] { said.push_back("star map hidden"); }));
        watches.push_back(starMap->OnNavigationShown.Subscribe([this] { said.push_back("star map shown"); }));
    }
    void TearDown() override {
        watches.clear();
        EndRun();
        Root::RootScene::Reset();
        EngineFixture::TearDown();
    }

    void StepUntil(const std::function<bool()>& _done, int _maxFrames = 900) {
        for (int frame = 0; frame < _maxFrames && !_done(); ++frame) StepFrames(1);
    }
    std::size_t Reports() const {
        return static_cast<std::size_t>(std::count_if(logCapture.texts.begin(), logCapture.texts.end(), [](const std::string& _text) {
            return _text.find("Unandheld hiding of scene") != std::string::npos;
        }));
    }
    // The arrival's dialog at the sun, ended: the player waits in the system view.
    void WaitInTheSystemView() {
        for (int frame = 0; frame < 600 && flow->CurrentStateStr() != "AwaitingAction"; ++frame) {
            if (flow->CurrentStateStr() == "EventInProgress") systemView->ForceDialogEnd();
            StepFrames(1);
        }
        ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    }
    bool StarMapShown() const { return starMap->CurrentStateStr() == "Idle"; }
    bool StarMapHidden() const { return starMap->CurrentStateStr() == "NavigationHidden"; }

    Exploration::SystemViewController* systemView = nullptr;
    Exploration::SystemViewFsmListener* flow = nullptr;
    Navigation::NavigationControllerBehaviour* starMap = nullptr;
    CommandCenterController* hub = nullptr;
    CommandCenterView* hubView = nullptr;
    std::vector<Engine::Subscription> watches;
    std::vector<std::string> said;
};

// The system view and the star map hand over to each other: the one left hides before the other
// shows, the system view's flow goes back to the map's only when the map is what comes next, and
// the player's hand is given back once the new screen is up.
TEST_F(ModeSwitchTest, TheSystemViewAndTheStarMapHideBeforeTheOtherShows) {
    bool shown = false;
    hub->SetSystemViewMode([&shown] { shown = true; });
    EXPECT_EQ(GameState::MainScene(), SceneName::Exploration);
    StepUntil([&shown] { return shown; });
    EXPECT_TRUE(shown) << "the system view's callback runs once it is up";
    EXPECT_TRUE(StarMapHidden()) << starMap->CurrentStateStr();
    EXPECT_EQ(said, (std::vector<std::string>{"star map hidden", "system view shown"}));
    WaitInTheSystemView();

    said.clear();
    hub->SetNavigationMode();
    EXPECT_EQ(GameState::MainScene(), SceneName::Navigation);
    StepUntil([this] { return !said.empty() && said.back() == "star map shown"; });
    EXPECT_TRUE(StarMapShown()) << starMap->CurrentStateStr();
    EXPECT_EQ(said, (std::vector<std::string>{"system view hidden", "star map shown"}));
    EXPECT_EQ(flow->CurrentStateStr(), "Hidden") << "the system view's flow went back to the map's";
}

struct PreviousScreenRow {
    const char* name;
    SceneName previous;
    bool reported;  // an unknown screen is reported and left as it is
};

// Screens the hub does not own itself (nothing, the run customisation, a cutscene, the expedition)
// have nothing to hide: the system view or the star map comes up at once. A screen no mode switch should come from
// is reported, and the switch goes on all the same.
TEST_F(ModeSwitchTest, AScreenWithNothingToHideGoesStraightToTheNextMode) {
    const std::vector<PreviousScreenRow> rows = {
        {"no screen", SceneName::none, false},
        {"run customisation", SceneName::RunCustomization, false},
        {"a cutscene", SceneName::CS002_Jail, false},
        {"the expedition", SceneName::Expedition, false},
        {"the main menu", SceneName::Menu, true},
    };
    logCapture.Allow("Unandheld hiding of scene Menu");
    hub->SetSystemViewMode();
    WaitInTheSystemView();
    for (const PreviousScreenRow& row : rows) {
        SCOPED_TRACE(row.name);
        {
            SCOPED_TRACE("to the system view");
            GameState::SetCurrentScene(row.previous, false);
            const std::size_t reportsBefore = Reports();
            said.clear();
            bool shown = false;
            hub->SetSystemViewMode([&shown] { shown = true; });
            StepUntil([&shown] { return shown; });
            EXPECT_TRUE(shown);
            EXPECT_EQ(GameState::MainScene(), SceneName::Exploration);
            EXPECT_EQ(Reports() - reportsBefore, row.reported ? 1u : 0u);
            EXPECT_FALSE(said.empty());
            EXPECT_EQ(std::count(said.begin(), said.end(), "system view hidden"), 0) << "nothing was hidden first";
            EXPECT_EQ(flow->CurrentStateStr(), "AwaitingAction") << "the system view's flow is left waiting";
        }
        {
            SCOPED_TRACE("to the star map");
            GameState::SetCurrentScene(row.previous, false);
            const std::size_t reportsBefore = Reports();
            said.clear();
            hub->SetNavigationMode();
            EXPECT_EQ(GameState::MainScene(), SceneName::Navigation);
            StepUntil([this] { return !said.empty() && said.back() == "star map shown"; });
            EXPECT_EQ(said, std::vector<std::string>{"star map shown"}) << "nothing was hidden first";
            EXPECT_EQ(Reports() - reportsBefore, row.reported ? 1u : 0u);
            // Back to the system view for the next row.
            bool back = false;
            hub->SetSystemViewMode([&back] { back = true; });
            StepUntil([&back] { return back; });
            ASSERT_TRUE(back);
            WaitInTheSystemView();
        }
    }
}

}  // namespace
}  // namespace Velmora::CommandCenter
