/*
 * Times one engine step while many keys are held and an input context listens for actions. Setup
 * loads the controller maps, installs the engine systems, fills a context with reactions and
 * pushes key presses; the timed loop then only steps the engine on a manual clock. Input, mapper
 * and context state is global, so it is reset at the end.
 */
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/ui/InputActionNameExtensions.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputDispatcher.h"
#include "1_foundation/ui/InputManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Velmora;

// One frame of input with the game's controller maps: 50 bound keys and buttons are held down,
// the listening context polls 30 reactions and the dispatcher polls every action.
void BM_InputPollingPerFrame(benchmark::State& state) {
    Engine::PlatformLog::SetEcho(false);
    // The content root has to be known before the mapper loads its maps.
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    Engine::InputMapper::Load();
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    // A fixed step makes each frame advance by the same time regardless of how long it really
    // took.
    clock.SetStep(1.0f / 60.0f);
    {
        auto systems = Engine::EngineSystems::Install(loop);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Bench");
        Engine::GameObject& object = scene.CreateGameObject("Context");
        auto& context = object.AddComponent<UI::InputContext>();
        auto event = std::make_shared<Engine::Event<>>();
        int fired = 0;
        Engine::Subscription sub = event->Subscribe([&fired] { ++fired; });
        for (int i = 0; i < 30; ++i) {
            UI::InputReaction reaction;
            // Maps i = 0 to 29 onto action values 1 to 30, so no action repeats and value 0 is
            // left out.
            reaction.actionName = static_cast<UI::InputActionName>(1 + i % 30);
            reaction.clickMapping = i % 2 == 0 ? UI::ClickMapping::Hold : UI::ClickMapping::Down;
            // All reactions share one event, so a single subscription counts every firing.
            reaction.reactionEvent = event;
            context.baseInputReactions.push_back(reaction);
        }
        // Toggled after the reactions are added, so the context is enabled with its full list in
        // place.
        context.SetEnabled(false);
        context.SetEnabled(true);
        UI::InputDispatcher::Instance();
        // 50 keys of the keyboard map held: letters, digits and arrows.
        int held = 0;
        // Walks consecutive key codes from A and stops at 50 keys or at the end of the enum. No
        // release is ever pushed.
        for (int k = static_cast<int>(Engine::KeyCode::A);
             held < 50 && k < static_cast<int>(Engine::KeyCode::Count); ++k, ++held) {
            Engine::InputEvent e;
            e.kind = Engine::InputEvent::Kind::Key;
            e.code = k;
            e.pressed = true;
            Engine::Input::Push(e);
        }
        // An untimed step takes place after the presses are queued, before measuring begins.
        loop.Step();
        UI::InputContext::TryRefreshStack();
        for (auto _ : state) {
            loop.Step();
            benchmark::DoNotOptimize(fired);
        }
        // The scene goes while the installed systems, the event and its counter are still alive;
        // the block's end then releases those, and the global state is reset after it.
        Engine::SceneManager::Reset();
    }
    UI::InputContext::ResetStack();
    UI::InputManager::Reset();
    Engine::Input::Reset();
    Engine::InputMapper::Reset();
}
BENCHMARK(BM_InputPollingPerFrame);

}  // namespace
