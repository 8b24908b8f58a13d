#include "4_game/gamestate/RunTestSupport.h"
#include "AllocationCounter.h"
#include "FrameTiming.h"

#include "6_screens/fight/screen/FightSceneViews.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/SquadronConfiguration.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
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
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "6_screens/fight/hud/HudOrders.h"
#include "6_screens/fight/view/ContourGenerator.h"
#include "6_screens/fight/view/WeaponViz.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Velmora::App {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

using GameBench::FrameCost;
using GameBench::ThreadSeconds;
using GameBench::TimedBackend;

// A run of the shipped content on a 1280 x 720 screen, as the program has it when the root's
// "Fight" state loads the fight scene: the game's input mapping and UI input, the root's fight
// launcher and the program's fight views (the fight view hub, the grid, both battleship HUDs, the
// fight's widgets) with the enemy admiral. Each frame is the engine's step (the fight, its views
// and HUDs), then the render pass laying out the frame and submitting it.
class FightScene {
public:
    FightScene() {
        Engine::PlatformLog::SetEcho(false);
        Engine::Time::Reset();
        Engine::EngineLoop::Reset();
        Engine::ComponentRegistry::Reset();
        Engine::StateMachines::Reset();
        Engine::Tweens::Reset();
        game = std::make_unique<TestSupport::RunGame>();
        systems = Engine::EngineSystems::Install(loop);
        clock.SetStep(1.0f / 60.0f);
        Engine::StateMachineComponent::Register();
        Fight::FightController::Register();
        Fight::BattleshipTopVizRig::Register();
        Engine::UIComponents::Register();
        Engine::AnimationComponents::Register();
        Engine::RenderComponents::Register();
        Fight::WeaponViz::Register();
        Fight::FightSideFactory::Register();
        Fight::Battlefield::ResetSpeed();
        Fight::HudOrders::Reset();
        Engine::Input::Reset();
        Engine::InputMapper::Load();
        Engine::Device::SetScreenSize(WIDTH, HEIGHT);
        UI::EventSystemTools::Reset();
    }
    ~FightScene() {
        Engine::SceneManager::Reset();
        Fight::Battlefield::Clear();
        Fight::Battlefield::ResetSpeed();
        Fight::FightController::ResetLinks();
        Fight::HudOrders::Reset();
        Fight::Raycaster::ResetStatics();
        Fight::PlayerController::ResetStatics();
        Fight::DeployableOfficer::ResetActionMakers();
        Fight::HcoSquadronFactory::Reset();
        fightLauncher.Reset();
        views.Reset();
        GameState::Reset();
        systems.clear();
        UI::EventSystemTools::Reset();
        Engine::Input::Reset();
        Engine::InputMapper::Reset();
        Engine::Device::Reset();
        Engine::Tweens::Reset();
        Engine::StateMachines::Reset();
        Engine::SoundEngine::Reset();
        game.reset();
        Engine::ComponentRegistry::Reset();
        Engine::EngineLoop::Reset();
        Engine::Time::Reset();
        Engine::PlatformLog::Reset();
    }

    // The same frame over a scene holding only a camera: what any frame costs on this machine.
    FrameCost EmptyFrames(int _frames) {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Empty");
        Engine::Camera& camera = scene.CreateGameObject("Camera").AddComponent<Engine::Camera>();
        camera.clearFlags = Engine::CameraClearFlags::SolidColor;
        for (int i = 0; i < 30; ++i) Frame(nullptr);
        FrameCost cost;
        for (int i = 0; i < _frames; ++i) Frame(&cost);
        Engine::SceneManager::UnloadScene(scene);
        return cost;
    }

    // The fight scene loaded from a generated fight, stepped into its "Fight" state. False when
    // the content did not load or the fight did not start.
    bool StartFight() {
        views = FightScreen::FightSceneViews::Install();
        GameState::StartNewRun(4242, true);
        if (GameState::CurrentRunState() == nullptr) return false;
        GameState::CurrentRunState()->SetBattleShip("player-empire", {});
        GameState::SetCurrentScene(SceneName::Exploration, false);
        Engine::Scene& root = Engine::SceneManager::CreateScene("Root");
        Engine::GameObject& events = root.CreateGameObject("EventSystem");
        events.AddComponent<Engine::EventSystem>();
        events.AddComponent<Engine::StandaloneInputModule>();
        events.AddComponent<UI::MouseFeedback>();
        fightLauncher = Velmora::TestSupport::LaunchGeneratedFightsAsTheHubDoes();
        Frame(nullptr);
        GameState::CurrentRunState()->OnFightGenerated.Raise("");
        if (!Engine::SceneManager::LoadScene("scenes/Fight").Ok()) return false;
        Fight::FightController* controller = Fight::FightController::Instance();
        if (controller == nullptr) return false;
        Engine::StateMachine* machine =
            controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
        for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) Frame(nullptr);
        if (machine->ActiveStateName() != "Fight" || !Fight::Battlefield::HasInstance()) return false;
        Fight::Battlefield::SetNormalSpeed();
        return true;
    }

    // Squadrons of both sides placed on free cells from the middle of the battlefield outwards,
    // too tough to fall while they are measured, so that the count holds. With `_gunner`, the
    // player's first is a cruiser, whose long gun picks a target in range (its target line).
    void AddSquadrons(int _count, bool _gunner) {
        Fight::Battlefield& battlefield = *Fight::Battlefield::Instance();
        Fight::HexGrid& grid = battlefield.Grid();
        int placed = 0;
        for (int row = 0; row < grid.NbCellY() && placed < _count; ++row) {
            for (int offset = 1; offset < grid.NbCellX() / 2 && placed < _count; ++offset) {
                for (const PlayerStatus::Team team :
                     {PlayerStatus::Team::player, PlayerStatus::Team::enemy}) {
                    const int column = team == PlayerStatus::Team::player ? grid.NbCellX() / 2 - offset
                                                                          : grid.NbCellX() / 2 + offset - 1;
                    Fight::HexCell* cell = grid.GetCellAt(column, row);
                    if (cell == nullptr || !cell->IsEmpty() || placed >= _count) continue;
                    const bool gunner = _gunner && placed == 0 && team == PlayerStatus::Team::player;
                    if (auto squadron = battlefield.CreateSquadron(
                            Fight::SquadronConfiguration(cell->Coords(), gunner ? "cruiser-mk1" : "drone-mk1",
                                                         false),
                            team, 1.0e7f)) {
                        squadrons.push_back(squadron);
                        ++placed;
                    }
                }
            }
        }
    }

    // The player's script: an empty dock deploys its first candidate, a deployed battleship weapon
    // fires at the enemy's side as soon as it is ready.
    void PlayerScript() {
        Fight::Battlefield& battlefield = *Fight::Battlefield::Instance();
        PlayerStatus::BattleshipState& ours = battlefield.PlayerBattleship()->BattleshipState();
        for (const auto* docks : {&ours.SquadronDocks(), &ours.WeaponDocks()}) {
            for (const auto& entry : *docks) {
                const auto dock = std::dynamic_pointer_cast<Fight::Dock>(entry);
                if (dock == nullptr) continue;
                if (dock->CurrentDeployable() == nullptr && dock->Candidates() != nullptr &&
                    !dock->Candidates()->empty()) {
                    Fight::HudOrders::DeployOnDock(dock, dock->Candidates()->front());
                }
                auto* weapon = dynamic_cast<Fight::DeployableWeapon*>(dock->CurrentDeployable());
                if (weapon != nullptr && dock->State() == Fight::DockState::deployed &&
                    weapon->IsReadyToFire()) {
                    if (Fight::HexCell* cell = battlefield.GetDeployCell(PlayerStatus::Team::enemy))
                        weapon->StartFiringAt(*cell);
                }
            }
        }
    }

    // The pointer on one of the player's squadrons, as a player watching a fight keeps it: the one
    // hovered stays while it has a ranged target (its target line shows), else the hover moves to
    // a squadron that has one, or to the first of the player's while none has.
    void HoverOne() {
        const auto shootsAtRange = [](const Fight::HcoSquadron& _squadron) {
            return _squadron.Team() == PlayerStatus::Team::player && !_squadron.ShouldBeRemoved() &&
                   _squadron.CurrentRangedTarget() != nullptr;
        };
        if (hovered != nullptr && shootsAtRange(*hovered)) return;
        Fight::HcoSquadron* next = nullptr;
        for (const auto& squadron : squadrons) {
            if (shootsAtRange(*squadron)) {
                next = squadron.get();
                break;
            }
            if (next == nullptr && squadron->Team() == PlayerStatus::Team::player) next = squadron.get();
        }
        if (next == hovered) return;
        if (hovered != nullptr) hovered->SetHovered(false);
        hovered = next;
        if (hovered != nullptr) hovered->SetHovered(true);
    }

    // One frame, its costs added to `_cost` when given.
    void Frame(FrameCost* _cost) {
        const long long allocations = Bench::AllocationCount();
        const double start = ThreadSeconds();
        loop.Step();
        const double stepped = ThreadSeconds();
        backend.submitSeconds = 0.0;
        pass.Render();
        const double rendered = ThreadSeconds();
        if (_cost == nullptr) return;
        _cost->update += stepped - start;
        _cost->build += rendered - stepped - backend.submitSeconds;
        _cost->submit += backend.submitSeconds;
        _cost->allocations += Bench::AllocationCount() - allocations;
        ++_cost->frames;
    }

    std::unique_ptr<TestSupport::RunGame> game;
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    Engine::Subscription views;
    Engine::Subscription fightLauncher;
    TimedBackend backend{WIDTH, HEIGHT};
    Engine::RenderPass pass{backend};
    std::vector<std::shared_ptr<Fight::HcoSquadron>> squadrons;
    Fight::HcoSquadron* hovered = nullptr;
};

// The shipped fight scene with its views, both HUDs and the enemy admiral, the scripted player
// deploying and firing, and as many squadrons in the field as the first argument (both sides
// together); with the second, the player's first squadron is a cruiser and one of the player's
// squadrons is hovered, its target line shown while it has a ranged target, so that the frame
// draws their outlines.
// Reported per frame, in CPU milliseconds: the engine's step (fight, views, HUDs), the frame's
// build and its submission to the software backend, with the same for an empty scene's frame in
// the same run and the ratio of build + submission between the two; the last frame drawn whole
// (what a frame costs the backend where everything changed); and the allocations per frame in the
// fight after a warm-up of 20 s of fight time, with the outlines drawn per frame and the target
// lines shown.
void BM_FightSceneFrame(benchmark::State& _state) {
    const int squadronCount = static_cast<int>(_state.range(0));
    const bool hovering = _state.range(1) != 0;
    FightScene scene;
    const FrameCost empty = scene.EmptyFrames(120);
    if (!scene.StartFight()) {
        _state.SkipWithError("the fight scene did not start");
        return;
    }
    scene.AddSquadrons(squadronCount, hovering);
    const Fight::ContourGenerator* generator =
        Engine::SceneManager::FindFirstActive<Fight::ContourGenerator>();
    for (int i = 0; i < 1200; ++i) {
        scene.PlayerScript();
        if (hovering) scene.HoverOne();
        scene.Frame(nullptr);
    }
    FrameCost cost;
    const long long drawnBefore = generator != nullptr ? generator->DrawnCount() : 0;
    long long targetLines = 0;
    for (auto _ : _state) {
        scene.PlayerScript();
        if (hovering) scene.HoverOne();
        scene.Frame(&cost);
        targetLines += static_cast<long long>(
            Fight::ContourGenerator::ProducerCount(Fight::ContourGeneratorPhase::FightUI));
    }
    // The last frame drawn whole, as the backend draws a frame where everything changed (the
    // submission above redraws only what changed from the frame before).
    Engine::Image whole(WIDTH, HEIGHT);
    constexpr int WHOLE_DRAWS = 5;
    const double wholeStart = ThreadSeconds();
    for (int i = 0; i < WHOLE_DRAWS; ++i) Engine::SoftwareRenderBackend::Draw(whole, scene.pass.LastFrame());
    const double wholeDraw = (ThreadSeconds() - wholeStart) * 1000.0 / WHOLE_DRAWS;
    const auto perFrame = [](double _seconds, long long _frames) {
        return _frames > 0 ? _seconds * 1000.0 / static_cast<double>(_frames) : 0.0;
    };
    const double build = perFrame(cost.build, cost.frames);
    const double submit = perFrame(cost.submit, cost.frames);
    const double emptyFrame = perFrame(empty.build + empty.submit, empty.frames);
    _state.counters["squadrons"] = static_cast<double>(scene.squadrons.size());
    _state.counters["update ms"] = perFrame(cost.update, cost.frames);
    _state.counters["build ms"] = build;
    _state.counters["submit ms"] = submit;
    _state.counters["empty build+submit ms"] = emptyFrame;
    _state.counters["whole draw ms"] = wholeDraw;
    _state.counters["build+submit / empty"] = emptyFrame > 0.0 ? (build + submit) / emptyFrame : 0.0;
    _state.counters["vertices"] = static_cast<double>(scene.backend.vertices);
    _state.counters["allocs/frame"] =
        cost.frames > 0 ? static_cast<double>(cost.allocations) / static_cast<double>(cost.frames) : 0.0;
    const double frames = static_cast<double>(std::max(1LL, cost.frames));
    _state.counters["outlines drawn/frame"] =
        generator != nullptr ? static_cast<double>(generator->DrawnCount() - drawnBefore) / frames : 0.0;
    _state.counters["target lines/frame"] = static_cast<double>(targetLines) / frames;
    scene.hovered = nullptr;
    scene.squadrons.clear();
}
BENCHMARK(BM_FightSceneFrame)
    ->ArgNames({"squadrons", "hovered"})
    ->Args({10, 0})
    ->Args({40, 0})
    ->Args({10, 1})
    ->Args({40, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
}  // namespace Velmora::App
