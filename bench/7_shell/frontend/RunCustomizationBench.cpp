/*
 * Times two things on one menu screen: flipping the difficulty, and stepping frames while nothing
 * is touched. Each benchmark builds its own OpenCustomization, which registers the component
 * types, starts a run, assembles the screen in a scene and steps the loop until the screen has
 * settled; the timed loop then drives that same engine loop. Scenes, tweens, input mapping and the
 * run are reached through static calls, so two of these fixtures must not live at once: the
 * destructor of one resets what the other uses.
 */
#include "4_game/gamestate/RunTestSupport.h"
#include "AllocationCounter.h"

#include "7_shell/frontend/FrontEndComponents.h"
#include "7_shell/frontend/customization/DifficultyController.h"
#include "7_shell/frontend/customization/RunCustomizationController.h"

#include "1_foundation/definitions/AnimatorCharacterBehaviour.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/ui/UIToolkitComponents.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/rendering/lineworks/LineWorksAnimationController.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velmora;

// The run customization screen of a new run, open and idle, with the engine that steps it.
struct OpenCustomization {
    OpenCustomization() {
        Engine::PlatformLog::SetEcho(false);
        Engine::UIComponents::Register();
        Engine::RenderComponents::Register();
        Engine::StateMachineComponent::Register();
        Engine::AnimationComponents::Register();
        UI::RegisterUIToolkitComponents();
        CommandCenter::RegisterCharacterComponents();
        Rendering::LineWorks::RegisterLineWorksComponents();
        Fight::BattleshipTopVizRig::Register();
        Fight::FightSideFactory::Register();
        Engine::FsmActionRegistry::Reset();
        FrontEnd::FrontEndComponents::Register();
        game = std::make_unique<TestSupport::RunGame>();
        Engine::InputMapper::Load();
        // A fixed step makes each frame advance the same simulated time, however fast the machine
        // runs.
        clock.SetStep(1.0f / 60.0f);
        systems = Engine::EngineSystems::Install(loop);
        GameState::StartNewRun(77);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("RunCustomization");
        Engine::GameObject& object = scene.CreateGameObject("RunCustomization");
        // Kept inactive while it is assembled, so that activation finds the state machine's graph
        // and the battleship list already in place.
        object.SetActive(false);
        auto& machine = object.AddComponent<Engine::StateMachineComponent>();
        if (auto graph = Engine::StateMachineGraph::Load("fsm/RunCustomization", nullptr))
            machine.SetGraph(std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        screen = &object.AddComponent<Customization::RunCustomizationController>();
        screen->battleshipIds = {"player-empire"};
        object.SetActive(true);
        // 120 steps of 1/60 s give the screen 2 s of simulated time to open, before anything is
        // timed.
        for (int i = 0; i < 120; ++i) loop.Step();
    }
    ~OpenCustomization() {
        // The subscriptions go first, while the loop they were installed on and the scenes still
        // exist; the run's support object goes last, after the static state has been reset.
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Tweens::Reset();
        Engine::InputMapper::Reset();
        Root::RootScene::Reset();
        game.reset();
    }

    std::unique_ptr<TestSupport::RunGame> game;
    Engine::ManualClock clock;
    // Built from the clock, so the clock has to be declared above it: members are initialised in
    // declaration order and destroyed in reverse.
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    // Not owned: the component belongs to its scene object, so the pointer is valid only until the
    // destructor resets the scene manager.
    Customization::RunCustomizationController* screen = nullptr;
};

// A difficulty change: the battleship rebuilt with the difficulty's hull bonuses, its unit lines,
// upgrade list and hull bars made again, then the frame that shows it.
void BM_RunCustomizationDifficultyChange(benchmark::State& state) {
    OpenCustomization open;
    Customization::DifficultyController* difficulty = open.screen->difficultyController.Get();
    bool hard = false;
    for (auto _ : state) {
        // Flipped before the call, so the first iteration asks for Hard, the second for Normal,
        // and no iteration repeats the difficulty of the one before.
        hard = !hard;
        difficulty->ChangeDifficulty(hard ? Difficulty::Hard : Difficulty::Normal);
        // Stepped inside the timed loop, so the work the change leaves to the next frame is
        // counted too.
        open.loop.Step();
    }
}
BENCHMARK(BM_RunCustomizationDifficultyChange)->Unit(benchmark::kMicrosecond);

// A frame of the open screen with nothing changing; reports the allocations it makes (0 expected).
void BM_RunCustomizationIdleFrame(benchmark::State& state) {
    OpenCustomization open;
    // One more simulated second on top of the constructor's two, so that late one-off work does
    // not count as idle cost.
    for (int i = 0; i < 60; ++i) open.loop.Step();
    // The counter is a running total, so only the difference from this point belongs to the
    // measured frames.
    const long long before = Bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        open.loop.Step();
        ++frames;
    }
    // A fraction on purpose: 3 allocations over 1000 frames show as 0.003 instead of vanishing in
    // a whole number.
    state.counters["allocationsPerFrame"] =
        frames > 0 ? static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames)
                   : 0.0;
}
BENCHMARK(BM_RunCustomizationIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
