/*
 * Plays whole fights through the real scene with scripted mouse clicks, from the pointer down to
 * the outcome. SetUp starts a seeded run, gives it a pending fight and builds the scene; a test
 * then steps frames until the scene's state machine is in its Fight state. Clicks are aimed by
 * asking the widgets and the camera where things are on screen, written as a small input script
 * and read over the following frames. Many of the classes involved keep static state, so SetUp and
 * TearDown reset it around each test, and the order of those calls matters.
 */
#include "1_foundation/engine/EngineFixture.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/DockUIGroup.h"
#include "6_screens/fight/hud/HudOrders.h"
#include "6_screens/fight/hud/PlayerControllerLink.h"
#include "6_screens/fight/hud/RoomUI.h"
#include "6_screens/fight/hud/SupportDockUI.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/PhysicsRaycaster.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StandaloneInputModule.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexGridInputUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/IFightSceneHost.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/HexCellUI.h"
#include "6_screens/fight/view/HexGridUI.h"
#include "6_screens/fight/view/HexPathUI.h"
#include "6_screens/fight/view/WeaponViz.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight {

using Widgets::WidgetKit;
namespace {

using PlayerStatus::Team;

// The command centre around the fight: the player's HUD; outcomes are applied at once.
class HudHost : public IFightSceneHost {
public:
    IBattleshipStateUI* PlayerBattleshipStateUI() override { return hud; }
    // Null until BuildScene has made the HUD, which happens before the controller is given this
    // host.
    BattleshipStateUI* hud = nullptr;
};

// A seeded run of the shipped content with its pending fight, played on a 1280 x 720 screen with
// the real fight scene: the scene controller and its state machine, the fight view hub with the
// grid overlay and the path preview, the player's HUD and the player's fight controller with the
// pointer picking behind the HUD, all fed by a recorded session of mouse moves and clicks through
// the game's input mapping.
class PlayedFightTest : public Engine::Testing::EngineFixture {
protected:
    // Clears shared state first, then registers component types, then starts the run, and builds
    // the scene last because it uses all of these. A failed ASSERT here skips the test body, but
    // TearDown still runs.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::StateMachines::Reset();
        Engine::Tweens::Reset();
        // The subscriptions are kept in a member so that the engine systems stay installed until
        // TearDown clears them.
        systems = Engine::EngineSystems::Install(loop);
        FightSideFactory::Register();
        Battlefield::ResetSpeed();
        HudOrders::Reset();
        logCapture.Allow("Wwise/WwiseEventLinks").Allow("StartNewRun");
        BattleshipTopVizRig::Register();
        Engine::UIComponents::Register();
        Engine::AnimationComponents::Register();
        Engine::StateMachineComponent::Register();
        WeaponViz::Register();
        GameState::StartNewRun(4242, true);
        ASSERT_NE(GameState::PlayerState(), nullptr);
        GameState::CurrentRunState()->SetBattleShip("player-empire", {});
        // The fight gets a randomizer with a seed of its own, so its content does not depend on
        // how many numbers the run has drawn.
        Tools::SeededRandomizer randomizer(777);
        const auto* fight =
            GameConfig::GetDefinition<FightDefinition>(DatabaseType::FightConfigurations, "fight-patrol-t1");
        ASSERT_NE(fight, nullptr);
        GameState::PlayerState()->SetCurrentFightDescriptor(std::make_shared<PlayerStatus::FightDescriptor>(
            randomizer, fight, "", false, false, nullptr, nullptr));
        // The callback captures the fixture, so it must not be called after the test. The event
        // name is copied because a string_view does not own its text.
        FightController::SetRootEventSender(
            [this](std::string_view _event) { rootEvents.emplace_back(_event); });
        GameState::SetCurrentScene(SceneName::Fight, false);
        Engine::Input::Reset();
        ASSERT_TRUE(Engine::InputMapper::Load());
        // Set before the scene is built: the clicks are given in pixels of this screen.
        Engine::Device::SetScreenSize(1280, 720);
        UI::EventSystemTools::Reset();
        BuildScene();
    }
    void TearDown() override {
        // The input source refers to scriptPlayer, so it is detached before anything else is taken
        // down.
        scriptSource.Reset();
        // The scene goes before the battlefield and the run, so that its components are destroyed
        // while the objects they were given still exist.
        Engine::SceneManager::Reset();
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        FightController::ResetLinks();
        HudOrders::Reset();
        Raycaster::ResetStatics();
        PlayerController::ResetStatics();
        DeployableOfficer::ResetActionMakers();
        HcoSquadronFactory::Reset();
        GameState::Reset();
        systems.clear();
        UI::EventSystemTools::Reset();
        Engine::Input::Reset();
        Engine::InputMapper::Reset();
        Engine::Device::Reset();
        Engine::Tweens::Reset();
        Engine::StateMachines::Reset();
        Engine::SoundEngine::Reset();
        EngineFixture::TearDown();
    }

    // Loads a state machine graph and moves it into the shared, read-only form that SetGraph
    // takes. The resource name is printed if loading fails.
    static std::shared_ptr<const Engine::StateMachineGraph> Graph(const char* _resource) {
        auto graph = Engine::StateMachineGraph::Load(_resource);
        EXPECT_TRUE(graph.has_value()) << _resource;
        return std::make_shared<const Engine::StateMachineGraph>(std::move(*graph));
    }

    void BuildScene() {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Fight");
        Engine::GameObject& events = scene.CreateGameObject("EventSystem");
        events.AddComponent<Engine::EventSystem>();
        events.AddComponent<Engine::StandaloneInputModule>();
        events.AddComponent<UI::MouseFeedback>();

        // The camera object carries the name that Raycaster defines for the space camera.
        Engine::GameObject& cameraObject = scene.CreateGameObject(Raycaster::SPACE_CAMERA_NAME);
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3.9f;
        cameraObject.AddComponent<Engine::PhysicsRaycaster>();

        // The picking surface lies behind the HUD's side bar.
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject& surface = WidgetKit::Fill(canvas, "Surface");
        // Alpha 0 keeps the surface invisible while its image still gives the pointer something to
        // hit, which is how clicks on the battlefield reach the Raycaster.
        surface.AddComponent<Engine::UIImage>().color = {1.0f, 1.0f, 1.0f, 0.0f};
        surface.AddComponent<Raycaster>();
        // Created after the surface under the same canvas, so the HUD is in front and gets the
        // pointer first where the two overlap.
        hud = &WidgetKit::Fill(canvas, "PlayerHud").AddComponent<BattleshipStateUI>();
        host.hud = hud;

        Engine::GameObject& fightObject = scene.CreateGameObject("Fight");
        // The state machine is given its graph before the controller is added to the same object.
        fightObject.AddComponent<Engine::StateMachineComponent>().SetGraph(Graph("fsm/Fight"));
        controller = &fightObject.AddComponent<FightController>();
        controller->startShowingWhenHidden = true;
        hub = &fightObject.AddComponent<BattlefieldUI>();
        grid = &fightObject.CreateChild("HexGrid").AddComponent<HexGridUI>();
        // The view takes its size from the same constants as the fight's definition, so that cells
        // of the model have a widget for ScreenOf to find.
        grid->nbCellH = FightDefinition::GRID_WIDTH;
        grid->nbCellV = FightDefinition::GRID_HEIGHT;
        path = &HexPathUI::Create(fightObject);
        controller->overlays.hexPathUI = &path->gameObject();
        FightBuilder::Views views;
        views.battlefieldUI = hub;
        views.hexGridUI = grid;
        // The views and the host are handed over before the first frame is stepped, since the
        // fight is started from inside those frames.
        controller->SetViews(views);
        controller->SetHost(&host);

        Engine::GameObject& admiral = scene.CreateGameObject("PlayerController");
        admiral.AddComponent<Engine::StateMachineComponent>().SetGraph(
            Graph(PlayerController::GRAPH_RESOURCE));
        player = &admiral.AddComponent<PlayerController>();
        // Joins the HUD, the fight view and the player's controller. The tests depend on this link
        // for a click on a hangar card to become a deployment.
        admiral.AddComponent<PlayerControllerLink>().Link(hud, hub);

        // The command centre shows the player's battleship before any fight.
        hud->Init(*RunState::PlayerBattleship(), hub);
    }

    // Steps one frame at a time until the scene's state machine is in the state, and tells whether
    // it got there. The state is read before each step, so a machine already in it takes no frame.
    // The default limit of 600 frames is 10 s at 60 frames a second.
    bool StepUntil(std::string_view _state, int _maxFrames = 600) {
        Engine::StateMachine* machine =
            controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
        for (int i = 0; i < _maxFrames && machine->ActiveStateName() != _state; ++i) StepFrames(1);
        return machine->ActiveStateName() == _state;
    }
    std::string_view FightState() const {
        return controller->gameObject()
            .GetComponent<Engine::StateMachineComponent>()
            ->Machine()
            ->ActiveStateName();
    }

    // Where the cell is on screen.
    Engine::Vector2 ScreenOf(const HexCell& _cell) const {
        // The cell must belong to the grid being shown: its widget gives the position in the
        // world, and the camera turns that into pixels.
        const HexCellUI* widget = grid->GetCellUIFromCell(&_cell);
        const Engine::Vector3 at = camera->WorldToScreenPoint(widget->Position());
        return {at.x, at.y};
    }
    static Engine::Vector2 CenterOf(Engine::GameObject& _object) {
        // Corners 0 and 2 are opposite, so their mean is the centre: (100, 200) and (180, 240)
        // give (140, 220). The canvas coordinates are used as screen pixels, without the camera.
        std::array<Engine::Vector3, 4> corners;
        WidgetKit::RectOf(_object).GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    static std::string ClickLine(int _frame, Engine::Vector2 _at) {
        // Builds one event of the input script. The position is cut to whole pixels, so frame 1 at
        // (140.7, 220.2) becomes a left click at 140, 220.
        return R"({"frame": )" + std::to_string(_frame) + R"(, "click": [)" +
               std::to_string(static_cast<int>(_at.x)) + ", " + std::to_string(static_cast<int>(_at.y)) +
               R"(], "button": "Left"})";
    }
    // Plays the clicks from the next frame on through the device state and the input mapping.
    void Play(const std::vector<std::string>& _lines) {
        // Joins the events into one JSON document, with a comma before each event but the first,
        // so an empty list also stays valid JSON.
        std::string text = R"({"events": [)";
        for (std::size_t i = 0; i < _lines.size(); ++i) text += (i > 0 ? ",\n" : "\n") + _lines[i];
        text += "\n]}";
        std::vector<std::string> errors;
        auto script = Engine::InputScript::Parse(text, "session", errors);
        ASSERT_TRUE(script) << errors.front();
        // The player is kept in a member because Input reads the script during later StepFrames
        // calls, when Play has already returned.
        scriptPlayer = std::make_unique<Engine::InputScriptPlayer>(std::move(*script));
        scriptSource = Engine::Input::AddSource(*scriptPlayer);
    }

    Velmora::TestSupport::RunGame game;
    std::vector<Engine::Subscription> systems;
    HudHost host;
    Engine::Camera* camera = nullptr;
    BattleshipStateUI* hud = nullptr;
    FightController* controller = nullptr;
    BattlefieldUI* hub = nullptr;
    HexGridUI* grid = nullptr;
    HexPathUI* path = nullptr;
    PlayerController* player = nullptr;
    // The events the fight sends to the game's root, in order, so a test can check both which came
    // and how many.
    std::vector<std::string> rootEvents;
    std::unique_ptr<Engine::InputScriptPlayer> scriptPlayer;
    // Declared after scriptPlayer so that it is destroyed first, as the source refers to the
    // player.
    Engine::Subscription scriptSource;
};

TEST_F(PlayedFightTest, ASquadronDeployedSelectedAndMovedByMouseFightsOnUntilTheSceneHandlesTheEnd) {
    // The scene passes through its opening states by itself. The battlefield is not looked at
    // before the Fight state is reached.
    ASSERT_TRUE(StepUntil("Fight"));
    Battlefield& battlefield = *Battlefield::Instance();
    EXPECT_TRUE(Battlefield::IsPaused()) << "the fight opens paused";
    EXPECT_EQ(IBattlefieldInputUI::Instance(), hub);
    EXPECT_EQ(IHexGridInputUI::Instance(), grid);

    // A left click on the first squadron dock opens the squadron hangar; a click on its first card
    // deploys the squadron, through the player's controller.
    DockUI& dockUI = *hud->SquadronsDockUIGroup().DockUIs()[0];
    // Frame numbers count from the call to Play, so each script starts again at 1.
    Play({ClickLine(1, CenterOf(dockUI.gameObject()))});
    StepFrames(40);  // the hangar slides open before its cards take clicks
    DeployableCandidatesPanelUI& hangar = hud->SquadronCandidatesPanelUI();
    ASSERT_TRUE(hangar.ShownOrShowing());
    ASSERT_FALSE(hangar.Cards().empty());
    Play({ClickLine(1, CenterOf(hangar.Cards()[0]->gameObject()))});
    StepFrames(6);
    // The dock is kept by reference because the same one is followed from the order to the
    // squadron's arrival.
    Dock& dock = *dockUI.GetDock();
    ASSERT_EQ(dock.State(), DockState::deploying);

    // The fight resumes; the squadron reaches the battlefield with its visual.
    hub->TogglePause();
    std::shared_ptr<HcoSquadron> unit;
    // Waits up to 1200 frames, or 20 s at 60 a second. The cast gives null for an empty dock as
    // well as for another kind of deployable, and the unit counts as arrived once it also stands
    // on a cell.
    for (int i = 0; i < 1200 && unit == nullptr; ++i) {
        StepFrames(1);
        if (auto* deployable = dynamic_cast<DeployableSquadron*>(dock.CurrentDeployable())) {
            if (deployable->HasSquadronDeployed() && deployable->Unit()->MainCell() != nullptr)
                unit = deployable->Unit();
        }
    }
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(hub->GetSquadronVizFromSquadron(unit.get()), nullptr);
    StepFrames(30);

    // Paused again, a click on its cell selects it and a click on a cell two rows ahead orders the move.
    hub->TogglePause();
    StepFrames(1);
    HexCell* from = unit->MainCell();
    ASSERT_NE(from, nullptr);
    // Ahead means a lower Y for the player: from (4, 9) the target is (4, 7). If that cell is
    // missing or taken, the one beside it at (5, 7) is tried.
    HexCell* destination = battlefield.Grid().GetCellAt(from->X(), from->Y() - 2);
    if (destination == nullptr || !destination->IsEmpty())
        destination = battlefield.Grid().GetCellAt(from->X() + 1, from->Y() - 2);
    ASSERT_NE(destination, nullptr);
    // The clicks are 29 frames apart so that the selection can be checked between them: 4 frames
    // cover the first click, and the next 40 reach frame 44, past the second.
    Play({ClickLine(1, ScreenOf(*from)), ClickLine(30, ScreenOf(*destination))});
    StepFrames(4);
    EXPECT_EQ(player->GetSelectedHcoSquadron(), unit) << "the click on its cell selects the squadron";
    StepFrames(40);
    // The route ends on the clicked cell or, when the squadron has no room there, next to it.
    ASSERT_NE(unit->DestinationCell(), nullptr) << "the click on the cell orders the move";
    // A distance of 1 is accepted because a squadron may not fit on the clicked cell itself.
    EXPECT_LE(HexGrid::Distance(unit->DestinationCell(), destination), 1);
    EXPECT_FALSE(path->CellsPath().empty()) << "the preview showed the route";

    // The fight runs on to its end: the hub reports it and the scene controller takes it.
    hub->TogglePause();
    StepFrames(60);
    // The enemy's hull parts are destroyed directly, so the length of the fight does not depend on
    // how the squadrons do.
    PlayerStatus::BattleshipLife& enemyLife =
        *battlefield.EnemyBattleship()->BattleshipState().BattleshipLife();
    while (enemyLife.IsAlive()) enemyLife.DestroyHullPart();
    // Stops at the very frame in which the hub reports the end, so the check that follows shows
    // that a victory is handed over without a wait.
    for (int i = 0; i < 600 && !hub->FightEnded(); ++i) StepFrames(1);
    ASSERT_TRUE(hub->FightEnded());
    EXPECT_EQ(FightState(), "Victory") << "the hub sends the victory to the scene at once";
    StepFrames(120);
    EXPECT_TRUE(controller->HasWon());
    // The whole list is compared, so a second event or a repeated one would fail too.
    EXPECT_EQ(rootEvents, std::vector<std::string>{"fightExitToExploration"})
        << "the outcome is acknowledged at once";
}

TEST_F(PlayedFightTest, AClickOnARoomsSupportDockOpensTheOfficersAndTheOneChosenTakesTheSeat) {
    ASSERT_TRUE(StepUntil("Fight"));
    PlayerStatus::BattleshipState& state = *RunState::PlayerBattleship();
    const auto* officerDefinition =
        GameConfig::GetDefinition<OfficerDefinition>(DatabaseType::Officers, "sable-orin");
    ASSERT_NE(officerDefinition, nullptr);
    // The officer and the dock are added while the fight is already running, so the HUD has to
    // pick up both without being initialised again.
    state.AddOfficerState(*officerDefinition, false, -1, DockType::supportSquadron);
    state.AddSupportDock(PlayerStatus::BattleshipRoom::Squadrons);
    const RoomUI& room = hud->Room(PlayerStatus::BattleshipRoom::Squadrons);
    ASSERT_EQ(room.SupportDockUIs().size(), 1u) << "the room shows the dock it just got";
    // Index 0 is valid because of the size check above, which ends the test if the dock has no
    // widget.
    DockUI& dockUI = room.SupportDockUIs()[0]->GetDockUI();
    // One frame passes before the new dock's position is read for the click.
    StepFrames(1);

    Play({ClickLine(1, CenterOf(dockUI.gameObject()))});
    StepFrames(40);
    DeployableCandidatesPanelUI& hangar = hud->OfficerCandidatesPanelUI();
    ASSERT_TRUE(hangar.ShownOrShowing()) << "the officers' hangar opens from the support dock";
    EXPECT_EQ(hangar.AttachedDockUI(), &dockUI);
    DeployableCandidateUI* card = nullptr;
    // A card whose deployable is linked to a dock is already seated. The loop does not stop at a
    // match, so the last free officer is the one chosen.
    for (DeployableCandidateUI* candidate : hangar.Cards()) {
        if (candidate != nullptr && candidate->DeployCandidate()->LinkedDock() == nullptr) card = candidate;
    }
    ASSERT_NE(card, nullptr) << "the officer waits in the hangar";
    // Taken before the click, so that the seat can be compared with the officer later without
    // going through the card.
    const std::shared_ptr<AbstractDeployable> officer = card->DeployCandidateHandle();

    Play({ClickLine(1, CenterOf(card->gameObject()))});
    // Two frames are enough for the click to be read but not for the hangar to close, so the
    // pointer is still over it.
    StepFrames(2);
    EXPECT_TRUE(Raycaster::Instance()->BlockingUI()) << "the battlefield ignores the pointer over the hangar";
    // The hangar has closed after these frames while the pointer has not moved, so it is the
    // panel's going that unblocks the battlefield.
    StepFrames(40);
    EXPECT_EQ(dockUI.GetDock()->CurrentDeployable(), officer.get()) << "the chosen officer takes the seat";
    EXPECT_FALSE(hangar.ShownOrShowing());
    EXPECT_FALSE(Raycaster::Instance()->BlockingUI()) << "the pointer is no longer over the hangar";
}

// The scene gives the controller its hangar panels once both exist (none of its own: the HUD's
// orders carry the hangars' choices), so a fight set up and started the normal way warns of nothing.
TEST_F(PlayedFightTest, AFightSetUpAndStartedTheNormalWayLogsNoWarning) {
    ASSERT_TRUE(StepUntil("Fight"));
    // Goes through what was captured from SetUp on, so a warning given while the scene was built
    // fails as well, with its text in the report.
    for (const Engine::LogMessage& message : logCapture.messages)
        EXPECT_NE(message.type, Engine::LogType::Warning) << message.text;
}

TEST_F(PlayedFightTest, ALostFightReachesTheSceneOnlyAfterTheFourSecondBlackScreen) {
    ASSERT_TRUE(StepUntil("Fight"));
    // The fight opens paused, so it has to be resumed before the hub can notice the broken hull.
    hub->TogglePause();
    PlayerStatus::BattleshipLife& life =
        *Battlefield::Instance()->PlayerBattleship()->BattleshipState().BattleshipLife();
    while (life.IsAlive()) life.DestroyHullPart();
    // The hub knows of the defeat within a second; the long wait tested below lies between the hub
    // and the scene.
    for (int i = 0; i < 60 && !hub->FightEnded(); ++i) StepFrames(1);
    ASSERT_TRUE(hub->FightEnded());
    // 3.8 s at 60 frames a second are 228 frames, just short of the 4 s. The 30 frames after them
    // make 258, or 4.3 s, which is past it.
    StepFrames(static_cast<int>(3.8f * 60.0f));
    EXPECT_EQ(FightState(), "Fight") << "the black screen is still coming";
    StepFrames(30);
    EXPECT_EQ(FightState(), "FightEnded") << "the defeat is handed over";
    EXPECT_FALSE(controller->HasWon());
}

}  // namespace
}  // namespace Velmora::Fight
