/*
 * Brings a generated fight up inside the test process and lets a test drive it by pointer. SetUp
 * registers the component types, starts a run and builds a root scene with the UI input objects
 * and a stand-alone HUD; EnterFight then raises the run's fight event, loads the fight scene and
 * steps frames until its state machine is in "Fight". Pointer input is written as a small JSON
 * script and played back through an input source, so a click or move takes effect only once the
 * test steps frames. Much of the state is static and shared between tests, which is why TearDown
 * resets it piece by piece.
 */
#pragma once

#include "1_foundation/engine/EngineFixture.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "6_screens/fight/screen/FightSceneViews.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StandaloneInputModule.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/StellarSystemCamera.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightBuilder.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/IBattleshipTopViz.h"
#include "4_game/fight/flow/IFightSceneHost.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "6_screens/battleship/BattleshipWeaponsDoorController.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/DockUIGroup.h"
#include "6_screens/fight/hud/HudOrders.h"
#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/BossSuperPowerViz.h"
#include "6_screens/fight/view/EnvironmentViz.h"
#include "6_screens/fight/view/HexCellUI.h"
#include "6_screens/fight/view/HexGabaritUI.h"
#include "6_screens/fight/view/HexGridUI.h"
#include "6_screens/fight/view/SquadronReinforcementViz.h"
#include "6_screens/fight/view/WeaponViz.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::App::Testing {

// The screen a fight is shown in without the command centre: the player's battleship HUD on a
// canvas of its own over the fight's, laid out for 1280 x 720 as the hub lays it out.
class FightHarnessHost : public Fight::IFightSceneHost {
public:
    // Has to run before the host is handed to the fight views, since the HUD pointer is null until
    // then.
    void Build(Engine::Scene& _scene) {
        Engine::GameObject& canvas = _scene.CreateGameObject("FightHarnessHud");
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>().sortingOrder = 5;
        auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
        // With the screen set to the same 1280 x 720, the scale is 1 and a canvas unit is one
        // pixel; a 1920 x 1080 screen would scale it by 1.5.
        scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1280, 720};
        canvas.AddComponent<Engine::GraphicRaycaster>();
        hud =
            &Widgets::WidgetKit::Fill(canvas, "PlayerBattleshipHud").AddComponent<Fight::BattleshipStateUI>();
        hud->Build();
    }
    Fight::IBattleshipStateUI* PlayerBattleshipStateUI() override { return hud; }

    // Plain pointer into the scene Build was given; nothing here deletes it, so it must not be
    // used once the scenes are reset.
    Fight::BattleshipStateUI* hud = nullptr;
};

// A run of the shipped content in the system view on a 1280 x 720 screen, with the game's input
// mapping and UI input, the root's fight launcher and the program's fight scene views installed.
// The root's own scene is not loaded: the test loads the fight scene as the root's "Fight" state
// does.
class FightSceneViewsTest : public Engine::Testing::EngineFixture {
protected:
    // A failed ASSERT leaves this method at once and skips the test body, but GoogleTest still
    // calls TearDown, which therefore has to cope with a setup that stopped halfway.
    void SetUp() override {
        EngineFixture::SetUp();
        // Clears what an earlier test in the same process may have left in these statics, before
        // the systems are installed.
        Engine::StateMachines::Reset();
        Engine::Tweens::Reset();
        systems = Engine::EngineSystems::Install(loop);
        Engine::StateMachineComponent::Register();
        Fight::FightController::Register();
        Fight::BattleshipTopVizRig::Register();
        Engine::UIComponents::Register();
        Engine::AnimationComponents::Register();
        Fight::WeaponViz::Register();
        Fight::FightSideFactory::Register();
        Fight::Battlefield::ResetSpeed();
        Fight::HudOrders::Reset();
        // Messages with these texts are expected in this setup; the last one comes from running
        // without the root's own scene.
        logCapture.Allow("Wwise/WwiseEventLinks").Allow("StartNewRun");
        logCapture.Allow("RootScene instance does not exists");
        Engine::Input::Reset();
        ASSERT_TRUE(Engine::InputMapper::Load());
        Engine::Device::SetScreenSize(1280, 720);
        UI::EventSystemTools::Reset();
        views = FightScreen::FightSceneViews::Install();
        GameState::StartNewRun(4242, true);
        ASSERT_NE(GameState::CurrentRunState(), nullptr);
        GameState::CurrentRunState()->SetBattleShip("player-empire", {});
        GameState::SetCurrentScene(SceneName::Exploration, false);

        // Holds the event system, which turns pointer input into hover and click events on
        // widgets, and the harness HUD.
        Engine::Scene& root = Engine::SceneManager::CreateScene("Root");
        Engine::GameObject& events = root.CreateGameObject("EventSystem");
        events.AddComponent<Engine::EventSystem>();
        events.AddComponent<Engine::StandaloneInputModule>();
        events.AddComponent<UI::MouseFeedback>();
        harness.Build(root);
        // Passes the address of a member, so TearDown has to take it back before the fixture is
        // destroyed.
        FightScreen::FightSceneViews::SetHostWithoutCommandCenter(&harness);
        // Must be in place before EnterFight raises OnFightGenerated, and is kept as a member so
        // that it lasts through the test.
        fightLauncher = Velmora::TestSupport::LaunchGeneratedFightsAsTheHubDoes();
        StepFrames(1);
    }
    // Lets go of the launcher, the host pointer, the input source and the views first, then drops
    // the scenes, and only then resets the statics their objects work with. The base fixture comes
    // last, mirroring SetUp.
    void TearDown() override {
        fightLauncher.Reset();
        FightScreen::FightSceneViews::SetHostWithoutCommandCenter(nullptr);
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

    // Corners 0 and 2 are diagonal opposites, so their average is the middle: (100, 200) and (300,
    // 260) give (200, 230). The result serves as a pointer position only for objects whose world
    // units are screen pixels, as on the HUD canvas.
    static Engine::Vector2 CenterOf(Engine::GameObject& _object) {
        std::array<Engine::Vector3, 4> corners;
        Widgets::WidgetKit::RectOf(_object).GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // Clicks there on the next frame, through the device state and the input mapping.
    void Click(Engine::Vector2 _at) { Play("click", _at, R"(, "button": "Left")"); }
    // Moves the pointer there on the next frame.
    void Point(Engine::Vector2 _at) { Play("pointer", _at, ""); }
    // Point({640, 360}) becomes {"frame": 1, "pointer": [640, 360]}; Click adds the button after
    // the bracket. Coordinates are cut to whole pixels, so 812.9 is sent as 812.
    void Play(std::string_view _kind, Engine::Vector2 _at, std::string_view _rest) {
        PlayEvents(R"({"frame": 1, ")" + std::string(_kind) + R"(": [)" +
                   std::to_string(static_cast<int>(_at.x)) + ", " + std::to_string(static_cast<int>(_at.y)) +
                   "]" + std::string(_rest) + "}");
    }
    // Plays these input events (the items of a script's "events" list), frame 1 being the next frame.
    void PlayEvents(const std::string& _events) {
        // Several events in one call need commas between them, as the text goes into the list
        // unchanged.
        const std::string text = R"({"events": [)" + _events + "]}";
        std::vector<std::string> errors;
        auto script = Engine::InputScript::Parse(text, "session", errors);
        // Leaves only this method: the test goes on with the previous script, if there was one.
        ASSERT_TRUE(script) << errors.front();
        // Replaces the previous script, so events it had not yet played are lost; a sequence
        // belongs in one call. The player is a member because the input source refers to it on
        // later frames.
        scriptPlayer = std::make_unique<Engine::InputScriptPlayer>(std::move(*script));
        scriptSource = Engine::Input::AddSource(*scriptPlayer);
    }

    // Generates a fight, loads its scene and steps until the fight has begun; null when it does not.
    FightScreen::FightSceneViews* EnterFight() {
        // Needs the run SetUp started and the launcher listening; without a generated fight the
        // scene has nothing to show.
        GameState::CurrentRunState()->OnFightGenerated.Raise("");
        // Failures here are returned as null without a test failure being recorded, so callers
        // have to assert on the result.
        if (!Engine::SceneManager::LoadScene("scenes/Fight").Ok()) return nullptr;
        Fight::FightController* controller = Fight::FightController::Instance();
        if (controller == nullptr) return nullptr;
        Engine::StateMachine* machine =
            controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
        // Waits at most 600 frames, and none if the state is already active. Running out of frames
        // also ends the loop, hence the second look at the state.
        for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) StepFrames(1);
        if (machine->ActiveStateName() != "Fight") return nullptr;
        // The views are found on the controller's own object and live no longer than the fight
        // scene.
        return controller->gameObject().GetComponent<FightScreen::FightSceneViews>();
    }

    Velmora::TestSupport::RunGame game;
    FightHarnessHost harness;
    std::vector<Engine::Subscription> systems;
    Engine::Subscription views;
    std::unique_ptr<Engine::InputScriptPlayer> scriptPlayer;
    // Declared after the player it reads from, so it is destroyed first even where TearDown has
    // not released it.
    Engine::Subscription scriptSource;
    Engine::Subscription fightLauncher;
};

}  // namespace Velmora::App::Testing
