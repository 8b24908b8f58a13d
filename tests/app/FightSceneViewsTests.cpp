/*
 * Drives the fight scene through the engine's own frame loop, input and software rendering, and
 * checks that the installed views tie the HUD, the player's controller and the battleships' top
 * views together. The fixture starts a run, builds a small root scene and undoes the global state
 * afterwards, since much of what the tests use is static. Each test raises the run's fight event,
 * loads the scene, then steps frames until the fight's state machine reaches "Fight". From there
 * one test goes through mouse clicks and a rendered picture, the other through direct orders to a
 * weapon dock.
 */
#include "core/gamestate/RunTestSupport.h"
#include "engine/EngineFixture.h"

#include "app/FightSceneViews.h"

#include "core/SceneName.h"
#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"
#include "core/root/RootFightLauncher.h"
#include "engine/Device.h"
#include "engine/EngineSystems.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputMapper.h"
#include "engine/InputScript.h"
#include "engine/InputScriptPlayer.h"
#include "engine/RectTransform.h"
#include "engine/RenderComponents.h"
#include "engine/RenderPass.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SoftwareRenderBackend.h"
#include "engine/SoundEngine.h"
#include "engine/StandaloneInputModule.h"
#include "engine/StateMachine.h"
#include "engine/StateMachineComponent.h"
#include "engine/StateMachines.h"
#include "engine/Tweens.h"
#include "fight/admirals/player/IHexCellUI.h"
#include "fight/admirals/player/PlayerController.h"
#include "fight/admirals/player/Raycaster.h"
#include "fight/flow/Battlefield.h"
#include "fight/flow/DeployableOfficer.h"
#include "fight/flow/DeployableWeapon.h"
#include "fight/flow/Dock.h"
#include "fight/flow/FightBuilder.h"
#include "fight/flow/FightController.h"
#include "fight/flow/FightSideFactory.h"
#include "fight/flow/IBattleshipTopViz.h"
#include "fight/hud/BattleshipStateUI.h"
#include "fight/hud/BattleshipTopViz.h"
#include "fight/hud/BattleshipTopVizRig.h"
#include "fight/hud/BattleshipWeaponsDoorController.h"
#include "fight/hud/DeployableCandidateUI.h"
#include "fight/hud/DeployableCandidatesPanelUI.h"
#include "fight/hud/DockUI.h"
#include "fight/hud/DockUIGroup.h"
#include "fight/hud/HudDraw.h"
#include "fight/hud/HudOrders.h"
#include "fight/model/HcoSquadronFactory.h"
#include "fight/model/HexCell.h"
#include "fight/model/Weapon.h"
#include "fight/view/BattlefieldUI.h"
#include "fight/view/WeaponViz.h"
#include "playerstatus/BattleshipState.h"
#include "ui/EventSystemTools.h"
#include "ui/MouseFeedback.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::App {
namespace {

// A run of the shipped content in the system view on a 1280 x 720 screen, with the game's input
// mapping and UI input, the root's fight launcher and the program's fight scene views installed.
// The root's own scene is not loaded: the test loads the fight scene as the root's "Fight" state
// does.
class FightSceneViewsTest : public Engine::Testing::EngineFixture {
protected:
    // The base fixture comes first, then the static state is cleared before anything is installed
    // on it. Component types are registered and the views installed before a test loads the fight
    // scene. A failed assertion here makes GoogleTest skip the test body, but TearDown still runs,
    // so it has to cope with a setup that stopped halfway.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::StateMachines::Reset();
        Engine::Tweens::Reset();
        // The returned subscriptions are kept in the fixture, so the engine's systems stay
        // attached to the loop until TearDown clears them.
        systems = Engine::EngineSystems::Install(loop);
        Engine::StateMachineComponent::Register();
        Fight::FightController::Register();
        Fight::BattleshipTopVizRig::Register();
        Fight::FightSideFactory::Register();
        Fight::Battlefield::ResetSpeed();
        Fight::HudOrders::Reset();
        logCapture.Allow("Wwise/WwiseEventLinks").Allow("StartNewRun");
        logCapture.Allow("RootScene instance does not exists");
        Engine::Input::Reset();
        ASSERT_TRUE(Engine::InputMapper::Load());
        Engine::Device::SetScreenSize(1280, 720);
        UI::EventSystemTools::Reset();
        views = FightSceneViews::Install();
        GameState::StartNewRun(4242, true);
        ASSERT_NE(GameState::CurrentRunState(), nullptr);
        GameState::CurrentRunState()->SetBattleShip("player-empire", {});
        GameState::SetCurrentScene(SceneName::Exploration, false);

        // Stands in for the root scene with just what the tests need: an event system with its
        // input module to turn clicks into UI events, and the launcher that answers the run's
        // fight event.
        Engine::Scene& root = Engine::SceneManager::CreateScene("Root");
        Engine::GameObject& events = root.CreateGameObject("EventSystem");
        events.AddComponent<Engine::EventSystem>();
        events.AddComponent<Engine::StandaloneInputModule>();
        events.AddComponent<UI::MouseFeedback>();
        root.CreateGameObject("FightLauncher").AddComponent<Root::RootFightLauncher>();
        // One frame passes with the new objects in place before the test raises anything.
        StepFrames(1);
    }
    // The script source and the views are released first, before the scenes and statics they work
    // with are reset. The base fixture's TearDown comes last, mirroring SetUp.
    void TearDown() override {
        scriptSource.Reset();
        views.Reset();
        Engine::SceneManager::Reset();
        Fight::Battlefield::Clear();
        Fight::Battlefield::ResetSpeed();
        Fight::FightController::ResetLinks();
        Fight::HudOrders::Reset();
        Fight::Raycaster::ResetStatics();
        Fight::PlayerController::ResetStatics();
        Fight::DeployableOfficer::ResetActionMakers();
        Fight::HcoSquadronFactory::Reset();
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

    // Corners 0 and 2 lie on a diagonal, so their midpoint is the centre: (100, 200) and (180,
    // 260) give (140, 230).
    static Engine::Vector2 CenterOf(Engine::GameObject& _object) {
        std::array<Engine::Vector3, 4> corners;
        Fight::HudDraw::RectOf(_object).GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // Clicks there on the next frame, through the device state and the input mapping.
    void Click(Engine::Vector2 _at) {
        // The position is cut to whole pixels, so a centre of (412.5, 96) is written as [412, 96].
        // Building the script as text sends the click through the same parser as a recorded
        // session.
        const std::string text = R"({"events": [{"frame": 1, "click": [)" +
                                 std::to_string(static_cast<int>(_at.x)) + ", " +
                                 std::to_string(static_cast<int>(_at.y)) + R"(], "button": "Left"}]})";
        std::vector<std::string> errors;
        auto script = Engine::InputScript::Parse(text, "session", errors);
        // A failed parse only leaves this helper, not the calling test, though the test is still
        // marked as failed.
        ASSERT_TRUE(script) << errors.front();
        scriptPlayer = std::make_unique<Engine::InputScriptPlayer>(std::move(*script));
        scriptSource = Engine::Input::AddSource(*scriptPlayer);
    }

    Velmora::TestSupport::RunGame game;
    std::vector<Engine::Subscription> systems;
    Engine::Subscription views;
    // Owned here because the input source is registered by reference to it. Members are destroyed
    // in reverse order, so the subscription declared after it goes first.
    std::unique_ptr<Engine::InputScriptPlayer> scriptPlayer;
    Engine::Subscription scriptSource;
};

TEST_F(FightSceneViewsTest,
       AGeneratedFightIsPlayedWithTheHudAndAChosenCardDeploysThroughThePlayersController) {
    // Raising the event is what moves the game's main scene to Fight, through the launcher created
    // in SetUp; the scene itself is then loaded by hand.
    GameState::CurrentRunState()->OnFightGenerated.Raise("");
    ASSERT_EQ(GameState::MainScene(), SceneName::Fight);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("scenes/Fight").Ok());

    Fight::FightController* controller = Fight::FightController::Instance();
    ASSERT_NE(controller, nullptr);
    const FightSceneViews* wiring = controller->gameObject().GetComponent<FightSceneViews>();
    ASSERT_NE(wiring, nullptr) << "the fight scene gets its views as it loads";
    EXPECT_EQ(controller->Builder().GetViews().battlefieldUI, wiring->Hub());
    Engine::StateMachine* machine =
        controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
    // Stops at the first frame in the "Fight" state and gives up after 600. The assertion that
    // follows tells a timeout from success.
    for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) StepFrames(1);
    ASSERT_EQ(machine->ActiveStateName(), "Fight");
    // Compares addresses: the orders must reach this very controller, not merely one of the same
    // kind.
    EXPECT_EQ(&Fight::HudOrders::Admiral(), wiring->Player())
        << "the HUD's orders go to the player's controller";

    // A left click on an empty squadron dock opens the hangar; a click on its first card deploys.
    Fight::BattleshipStateUI& hud = *wiring->Hud();
    Fight::DockUI& dockUI = *hud.SquadronsDockUIGroup().DockUIs()[0];
    // The dock has to start empty, otherwise the later check for a deployable would prove nothing
    // about the click.
    ASSERT_EQ(dockUI.GetDock()->CurrentDeployable(), nullptr);
    // This only queues the click; it takes effect in the frames stepped next.
    Click(CenterOf(dockUI.gameObject()));
    StepFrames(40);  // the hangar slides open before its cards take clicks
    Fight::DeployableCandidatesPanelUI& hangar = hud.SquadronCandidatesPanelUI();
    ASSERT_TRUE(hangar.ShownOrShowing()) << "the squadron hangar opens";
    EXPECT_EQ(hangar.AttachedDockUI(), &dockUI);
    ASSERT_FALSE(hangar.Cards().empty());
    Click(CenterOf(hangar.Cards()[0]->gameObject()));
    // Enough frames for the click to be handled, yet few enough to catch the dock while it is
    // still deploying, a state it later leaves.
    StepFrames(6);
    EXPECT_EQ(dockUI.GetDock()->State(), Fight::DockState::deploying)
        << "choosing the card deploys the squadron";
    EXPECT_NE(dockUI.GetDock()->CurrentDeployable(), nullptr);
    EXPECT_FALSE(hangar.ShownOrShowing());

    // The frame shows the battlefield through the fight's camera: its backdrop with the grid over it.
    Engine::RenderComponents::Register();
    // The same size as the screen set in SetUp, so the layout and the picture agree.
    Engine::SoftwareRenderBackend backend(1280, 720);
    Engine::RenderPass pass(backend);
    pass.Render();
    const Engine::Image& image = backend.Target();
    int backdrop = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            // Each channel may be off by one, so red 10 to 12, green 15 to 17 and blue 31 to 33
            // count as backdrop.
            if (std::abs(p[0] - 11) <= 1 && std::abs(p[1] - 16) <= 1 && std::abs(p[2] - 32) <= 1) ++backdrop;
        }
    }
    // Of 1280 x 720 = 921600 pixels, the backdrop must cover more than 92160 and fewer than
    // 829440. An empty picture fails the first bound, a bare backdrop the second.
    const int all = image.width * image.height;
    EXPECT_GT(backdrop, all / 10) << "the fight's camera draws its backdrop";
    EXPECT_LT(backdrop, all * 9 / 10) << "the grid and the HUD are drawn over it";
}

TEST_F(FightSceneViewsTest, ThePlayersDeployedBattleshipWeaponFiresThroughItsVisualInTheTopView) {
    GameState::CurrentRunState()->OnFightGenerated.Raise("");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("scenes/Fight").Ok());
    Fight::FightController* controller = Fight::FightController::Instance();
    ASSERT_NE(controller, nullptr);
    Engine::StateMachine* machine =
        controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
    for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) StepFrames(1);
    ASSERT_EQ(machine->ActiveStateName(), "Fight");

    // Both sides' top views come from their shipped templates, with a door for every weapon dock.
    for (Fight::IBattleshipTopViz* viz :
         {controller->Builder().PlayerBattleshipTopViz(), controller->Builder().EnemyBattleshipTopViz()}) {
        // The cast gives null both for a missing view and for one of another type, so a single
        // assertion covers the two.
        auto* rig = dynamic_cast<Fight::BattleshipTopVizRig*>(viz);
        ASSERT_NE(rig, nullptr) << "the top view is built from its template";
        ASSERT_NE(rig->TopViz(), nullptr);
        EXPECT_GT(rig->TopViz()->ModulesCount(), 0);
    }
    auto& player = *Fight::Battlefield::Instance()->PlayerBattleship();
    Fight::BattleshipTopViz& topViz =
        *dynamic_cast<Fight::BattleshipTopVizRig*>(controller->Builder().PlayerBattleshipTopViz())->TopViz();
    const auto& docks = player.BattleshipState().WeaponDocks();
    ASSERT_FALSE(docks.empty());
    // Spare slots are accepted; a dock without a slot is not.
    EXPECT_GE(topViz.TotalNumberOfWeaponSlots(), static_cast<int>(docks.size()));

    // A weapon from the hangar, deployed on the first dock and ordered to fire at the enemy's side,
    // releases its shot from its turret.
    const auto dock = std::dynamic_pointer_cast<Fight::Dock>(docks[0]);
    ASSERT_NE(dock, nullptr);
    // A dock that already holds something is used as it is; only an empty one gets its first
    // candidate.
    if (dock->CurrentDeployable() == nullptr) {
        ASSERT_NE(dock->Candidates(), nullptr);
        ASSERT_FALSE(dock->Candidates()->empty());
        ASSERT_TRUE(Fight::HudOrders::DeployOnDock(dock, dock->Candidates()->front()));
    }
    auto* weapon = dynamic_cast<Fight::DeployableWeapon*>(dock->CurrentDeployable());
    ASSERT_NE(weapon, nullptr);
    EXPECT_NE(Fight::WeaponViz::FindForWeapon(&weapon->GetWeapon()), nullptr)
        << "the weapon's door holds its visual";
    // Declared before the subscription whose handler holds a reference to it, so it outlives that
    // handler even when an assertion returns early.
    int shots = 0;
    Engine::Subscription fired = weapon->GetWeapon().OnProjectileCreated.Subscribe(
        [&shots](Fight::Weapon&, const std::shared_ptr<Fight::Projectile>&) { ++shots; });
    // Set before the waits below, which count frames and therefore depend on how fast the battle
    // runs.
    Fight::Battlefield::SetNormalSpeed();
    for (int i = 0; i < 600 && dock->State() != Fight::DockState::deployed; ++i) StepFrames(1);
    ASSERT_EQ(dock->State(), Fight::DockState::deployed);
    // Has no assertion of its own: the shot count at the end decides the test.
    for (int i = 0; i < 600 && !weapon->GetWeapon().IsReadyToFire(); ++i) StepFrames(1);
    Fight::HexCell* cell = Fight::Battlefield::Instance()->GetDeployCell(PlayerStatus::Team::enemy);
    ASSERT_NE(cell, nullptr);
    weapon->StartFiringAt(*cell);
    // One shot is enough, so the wait ends with the first.
    for (int i = 0; i < 600 && shots == 0; ++i) StepFrames(1);
    EXPECT_GT(shots, 0) << "the deployed weapon fires through its visual";
}

}  // namespace
}  // namespace Velmora::App
