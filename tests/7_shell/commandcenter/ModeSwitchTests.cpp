#include "HubTestSupport.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterModeSwitch.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/expedition/view/IExpeditionHost.h"
#include "6_screens/exploration/view/ISystemViewHost.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/fight/hud/IHudCommandCenter.h"
#include "6_screens/navigation/view/NavigationControllerBehaviour.h"
#include "6_screens/navigation/view/StarMapHost.h"
#include "6_screens/navigation/view/StarMapScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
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
        systemViewObject.AddComponent<Engine::StateMachineComponent>().SetGraph(
            ModeSwitchGraph("SystemView"));
        systemView = &systemViewObject.AddComponent<Exploration::SystemViewController>();
        flow = &systemViewObject.AddComponent<Exploration::SystemViewFsmListener>();
        Engine::GameObject& mapObject =
            Engine::SceneManager::CreateScene("StarMap").CreateGameObject("StarMap");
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
        watches.push_back(
            systemView->OnSystemViewHidden.Subscribe([this] { said.push_back("system view hidden"); }));
        watches.push_back(
            systemView->OnSystemViewShown.Subscribe([this] { said.push_back("system view shown"); }));
        watches.push_back(
            starMap->OnNavigationHidden.Subscribe([this] { said.push_back("star map hidden"); }));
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
        return static_cast<std::size_t>(
            std::count_if(logCapture.texts.begin(), logCapture.texts.end(), [](const std::string& _text) {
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
    hub->Modes().SwitchTo(HubMode::SystemView, [&shown] { shown = true; });
    EXPECT_EQ(GameState::MainScene(), SceneName::Exploration);
    StepUntil([&shown] { return shown; });
    EXPECT_TRUE(shown) << "the system view's callback runs once it is up";
    EXPECT_TRUE(StarMapHidden()) << starMap->CurrentStateStr();
    EXPECT_EQ(said, (std::vector<std::string>{"star map hidden", "system view shown"}));
    WaitInTheSystemView();

    said.clear();
    hub->Modes().SwitchTo(HubMode::StarMap);
    EXPECT_EQ(GameState::MainScene(), SceneName::Navigation);
    StepUntil([this] { return !said.empty() && said.back() == "star map shown"; });
    EXPECT_TRUE(StarMapShown()) << starMap->CurrentStateStr();
    EXPECT_EQ(said, (std::vector<std::string>{"system view hidden", "star map shown"}));
    EXPECT_EQ(flow->CurrentStateStr(), "Hidden") << "the system view's flow went back to the map's";
}

// The pod's hologram stands while the system view or the star map stands, and goes dark from the
// moment the screen left has hidden until the next one starts to show (here while the glass
// darkens for the star map).
TEST_F(ModeSwitchTest, ThePodsHologramStandsWithTheScreenShownAndGoesDarkBetween) {
    EXPECT_TRUE(hubView->HolopodCameraState()) << "on the star map";
    bool shown = false;
    hub->Modes().SwitchTo(HubMode::SystemView, [&shown] { shown = true; });
    StepUntil([&shown] { return shown; });
    EXPECT_TRUE(hubView->HolopodCameraState()) << "in the system view";
    WaitInTheSystemView();

    said.clear();
    hub->Modes().SwitchTo(HubMode::StarMap);
    StepUntil([this] { return !said.empty() && said.front() == "system view hidden"; });
    StepFrames(1);
    EXPECT_FALSE(hubView->HolopodCameraState()) << "the system view hidden, the glass darkening";
    StepUntil([this] { return StarMapShown(); });
    EXPECT_TRUE(hubView->HolopodCameraState()) << "on the star map again";
}

struct PreviousScreenRow {
    const char* name;
    SceneName previous;
    bool reported;  // an unknown screen is reported and left as it is
};

// Screens the hub does not own itself (nothing, the run customisation, a cutscene, the expedition)
// have nothing to hide: the system view or the star map comes up at once. A screen no mode switch should come
// from is reported, and the switch goes on all the same.
TEST_F(ModeSwitchTest, AScreenWithNothingToHideGoesStraightToTheNextMode) {
    const std::vector<PreviousScreenRow> rows = {
        {"no screen", SceneName::none, false},
        {"run customisation", SceneName::RunCustomization, false},
        {"a cutscene", SceneName::CS002_Jail, false},
        {"the expedition", SceneName::Expedition, false},
        {"the main menu", SceneName::Menu, true},
    };
    logCapture.Allow("Unandheld hiding of scene Menu");
    hub->Modes().SwitchTo(HubMode::SystemView);
    WaitInTheSystemView();
    for (const PreviousScreenRow& row : rows) {
        SCOPED_TRACE(row.name);
        {
            SCOPED_TRACE("to the system view");
            GameState::SetCurrentScene(row.previous, false);
            const std::size_t reportsBefore = Reports();
            said.clear();
            bool shown = false;
            hub->Modes().SwitchTo(HubMode::SystemView, [&shown] { shown = true; });
            StepUntil([&shown] { return shown; });
            EXPECT_TRUE(shown);
            EXPECT_EQ(GameState::MainScene(), SceneName::Exploration);
            EXPECT_EQ(Reports() - reportsBefore, row.reported ? 1u : 0u);
            EXPECT_FALSE(said.empty());
            EXPECT_EQ(std::count(said.begin(), said.end(), "system view hidden"), 0)
                << "nothing was hidden first";
            EXPECT_EQ(flow->CurrentStateStr(), "AwaitingAction") << "the system view's flow is left waiting";
        }
        {
            SCOPED_TRACE("to the star map");
            GameState::SetCurrentScene(row.previous, false);
            const std::size_t reportsBefore = Reports();
            said.clear();
            hub->Modes().SwitchTo(HubMode::StarMap);
            EXPECT_EQ(GameState::MainScene(), SceneName::Navigation);
            StepUntil([this] { return !said.empty() && said.back() == "star map shown"; });
            EXPECT_EQ(said, std::vector<std::string>{"star map shown"}) << "nothing was hidden first";
            EXPECT_EQ(Reports() - reportsBefore, row.reported ? 1u : 0u);
            // Back to the system view for the next row.
            bool back = false;
            hub->Modes().SwitchTo(HubMode::SystemView, [&back] { back = true; });
            StepUntil([&back] { return back; });
            ASSERT_TRUE(back);
            WaitInTheSystemView();
        }
    }
}

struct SceneModeRow {
    SceneName scene;
    std::optional<HubMode> mode;
};

// The switch hides the screen left through the mode its recorded main screen belongs to: a scene
// given to the wrong mode hides the wrong screen (or none) and the next one never shows.
TEST(HubModeOfSceneTest, EveryMainScreenBelongsToTheModeThatHidesIt) {
    const std::vector<SceneModeRow> rows = {
        {SceneName::Navigation, HubMode::StarMap},
        {SceneName::Exploration, HubMode::SystemView},
        {SceneName::Fight, HubMode::Fight},
        {SceneName::Expedition, HubMode::Expedition},
        {SceneName::CS100_Vidiza, HubMode::Cutscene},
        {SceneName::CS002_Jail, HubMode::Cutscene},
        {SceneName::CS003_Awakening_Scene, HubMode::Cutscene},
        {SceneName::CS004_Master_Node_Terminal, HubMode::Cutscene},
        {SceneName::CS004_Master_Node_Terminal_part_2, HubMode::Cutscene},
        {SceneName::CS005_Dedirir_Cryoprison, HubMode::Cutscene},
        {SceneName::none, std::nullopt},
        {SceneName::RunCustomization, std::nullopt},
        {SceneName::Menu, std::nullopt},
    };
    for (const SceneModeRow& row : rows) {
        SCOPED_TRACE(std::string(SceneNameExtensions::ToString(row.scene)));
        EXPECT_EQ(CommandCenterModeSwitch::ModeOf(row.scene), row.mode);
    }
}

// Each screen reaches the hub through its own mode's object, in every mode: a switch asked for
// through one screen's host lands in the mode asked for, the star-map button read by one host
// follows the locks set through another, and the slots still hold the same objects after a switch
// back. Once the hub is gone no slot keeps one of its modes.
TEST_F(ModeSwitchTest, EachScreenReachesItsOwnModeThroughItsHostAcrossSwitches) {
    // Held as the hosts the slots hold, each pointing at its base within the mode's object.
    const Navigation::IStarMapHost* starMapMode = &hub->GetStarMapMode();
    const Exploration::ISystemViewHost* systemViewMode = &hub->GetSystemViewMode();
    const Fight::IHudCommandCenter* fightMode = &hub->GetFightMode();
    const Expedition::IExpeditionHost* expeditionMode = &hub->GetExpeditionMode();
    const Root::ICutsceneReturn* cutsceneMode = &hub->GetCutsceneMode();
    const auto expectSlots = [&] {
        EXPECT_EQ(&Navigation::StarMapHost::Get(), starMapMode);
        EXPECT_EQ(Exploration::SystemViewHost::Get(), systemViewMode);
        EXPECT_EQ(Fight::IHudCommandCenter::Get(), fightMode);
        EXPECT_EQ(Expedition::ExpeditionHost::Get(), expeditionMode);
        EXPECT_EQ(Root::RootScene::CutsceneReturn(), cutsceneMode);
    };
    expectSlots();
    EXPECT_EQ(hub->Modes().ActiveMode(), HubMode::StarMap);

    bool shown = false;
    Navigation::StarMapHost::Get().SetSystemViewMode([&shown] { shown = true; });
    StepUntil([&shown] { return shown; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(hub->Modes().ActiveMode(), HubMode::SystemView);
    EXPECT_EQ(said, (std::vector<std::string>{"star map hidden", "system view shown"}));
    WaitInTheSystemView();

    // The map's lock holds the button the system view reads.
    int token = 0;
    ASSERT_TRUE(Exploration::SystemViewHost::Get()->IsToggleStarMapButtonActive());
    Navigation::StarMapHost::Get().LockStarMap(&token);
    EXPECT_FALSE(Exploration::SystemViewHost::Get()->IsToggleStarMapButtonActive());
    Navigation::StarMapHost::Get().UnlockStarMap(&token);
    EXPECT_TRUE(Exploration::SystemViewHost::Get()->IsToggleStarMapButtonActive());

    said.clear();
    Exploration::SystemViewHost::Get()->SetNavigationMode();
    StepUntil([this] { return !said.empty() && said.back() == "star map shown"; });
    EXPECT_EQ(hub->Modes().ActiveMode(), HubMode::StarMap);
    EXPECT_EQ(said, (std::vector<std::string>{"system view hidden", "star map shown"}));
    expectSlots();

    said.clear();
    shown = false;
    Navigation::StarMapHost::Get().SetSystemViewMode([&shown] { shown = true; });
    StepUntil([&shown] { return shown; });
    EXPECT_EQ(hub->Modes().ActiveMode(), HubMode::SystemView);
    EXPECT_EQ(said, (std::vector<std::string>{"star map hidden", "system view shown"}));
    expectSlots();
    EXPECT_EQ(Exploration::SystemViewHost::Get()->Anomaly(), hubView->Anomaly());
    EXPECT_FALSE(hub->InputBlocked()) << "the player's hand is back once the system view is up";

    watches.clear();
    Engine::EngineObject::DestroyImmediate(*hub);
    hub = nullptr;
    EXPECT_NE(&Navigation::StarMapHost::Get(), starMapMode) << "the map falls back on its do-nothing host";
    EXPECT_EQ(Exploration::SystemViewHost::Get(), nullptr);
    EXPECT_EQ(Fight::IHudCommandCenter::Get(), nullptr);
    EXPECT_EQ(Expedition::ExpeditionHost::Get(), nullptr);
    EXPECT_EQ(Root::RootScene::CutsceneReturn(), nullptr);
}

// The system view hands over to the expedition and the expedition back: leaving for the expedition
// hides the system view without sending its flow back to the map's, and coming back hides nothing
// of the system view's again but shows it with the player waiting where they were.
TEST_F(ModeSwitchTest, TheExpeditionTakesOverFromTheSystemViewAndGivesItBack) {
    bool shown = false;
    hub->Modes().SwitchTo(HubMode::SystemView, [&shown] { shown = true; });
    StepUntil([&shown] { return shown; });
    WaitInTheSystemView();
    said.clear();
    bool entered = false;
    Exploration::SystemViewHost::Get()->SetExpeditionMode([&entered] { entered = true; });
    StepUntil([&entered] { return entered; });
    EXPECT_TRUE(entered);
    EXPECT_EQ(hub->Modes().ActiveMode(), HubMode::Expedition);
    EXPECT_EQ(said, std::vector<std::string>{"system view hidden"});
    EXPECT_NE(flow->CurrentStateStr(), "Hidden") << "the system view's flow stays out of the map's";
    EXPECT_FALSE(hub->InputBlocked());

    said.clear();
    Expedition::ExpeditionHost::Get()->SetSystemViewModeFromExpedition();
    StepUntil([this] { return !said.empty() && said.back() == "system view shown"; });
    EXPECT_EQ(hub->Modes().ActiveMode(), HubMode::SystemView);
    EXPECT_EQ(said, std::vector<std::string>{"system view shown"});
    EXPECT_EQ(flow->CurrentStateStr(), "AwaitingAction");
    EXPECT_FALSE(hub->InputBlocked());
}

// A cutscene needs its scene: asked for as a bare mode it is reported and the hub stays where it is.
TEST_F(ModeSwitchTest, ACutsceneAskedForWithoutItsSceneIsReportedAndNothingChanges) {
    StepUntil([this] { return !hub->InputBlocked(); });
    ASSERT_FALSE(hub->InputBlocked()) << "the star map has given the player's hand back";
    logCapture.Expect("A cutscene is entered with its scene");
    hub->Modes().SwitchTo(HubMode::Cutscene);
    EXPECT_EQ(GameState::MainScene(), SceneName::Navigation);
    EXPECT_FALSE(hub->InputBlocked());
    StepFrames(5);
    EXPECT_TRUE(StarMapShown());
}

}  // namespace
}  // namespace Velmora::CommandCenter
