/*
 * Times the start of the main menu, from creating its object until its click blocker goes off,
 * with frames stepped on a manual clock instead of waited for. The first benchmark pauses the
 * timer around its preparation and measures the menu alone; the second leaves that preparation in,
 * together with the sound mixer and the language. Both register the component types once before
 * their loop, then build and tear down the whole game in each iteration. The teardown has to reset
 * the shared engine state, or the next iteration would not be a fresh start.
 */
#include "4_game/gamestate/RunTestSupport.h"

#include "7_shell/frontend/FrontEndComponents.h"
#include "7_shell/frontend/MainMenuControllerBehaviour.h"

#include "1_foundation/core/GlobalGameSettings.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/MixerSoundEngine.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/UIToolkitComponents.h"
#include "4_game/root/RootScene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velmora;

// A headless start of the main menu on a fresh data folder (no save: the profile is created and
// written) up to the moment the menu takes input: its fade-in past a quarter, 2 s after its
// start-up. Reports the frames it takes at 60 frames per second.
void BM_MenuStartToUsable(benchmark::State& state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::UIComponents::Register();
    Engine::RenderComponents::Register();
    Engine::StateMachineComponent::Register();
    UI::RegisterUIToolkitComponents();
    // Emptied before the front end registers, since the benchmark library may call this function
    // several times while it looks for an iteration count.
    Engine::FsmActionRegistry::Reset();
    FrontEnd::FrontEndComponents::Register();
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that it can be released explicitly at the end of the teardown, while
        // the timer is paused.
        auto game = std::make_unique<TestSupport::RunGame>();
        Engine::InputMapper::Load();
        Engine::ManualClock clock;
        Engine::EngineLoop loop{clock};
        clock.SetStep(1.0f / 60.0f);
        auto systems = Engine::EngineSystems::Install(loop);
        // This state belongs to the class and not to the menu object, so it would otherwise carry
        // over from the previous iteration.
        FrontEnd::MainMenuControllerBehaviour::ResetCloudSaveChecked();
        state.ResumeTiming();

        Engine::Scene& scene = Engine::SceneManager::CreateScene("Menu");
        Engine::GameObject& object = scene.CreateGameObject("Menu");
        auto& menu = object.AddComponent<FrontEnd::MainMenuControllerBehaviour>();
        loop.Step();
        menu.DelayedInitialization({}, true);
        // Starts at 1 because the step before the delayed initialization already counts as a
        // frame.
        int steps = 1;
        // The limit ends the loop even if the blocker stays on. The count then reads 1000, which
        // is about 16.7 s at 60 frames per second.
        while (menu.ClickBlockerOn() && steps < 1000) {
            loop.Step();
            ++steps;
        }
        // Overwritten and not summed, so the counter shows the frames of the last iteration's
        // start.
        frames = steps;

        state.PauseTiming();
        // The subscriptions go first, while the loop they were installed on still exists. The game
        // goes last, after the scene and the engine state that were built on top of it.
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Tweens::Reset();
        Engine::InputMapper::Reset();
        Root::RootScene::Reset();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_MenuStartToUsable)->Unit(benchmark::kMillisecond);

// The whole start the program makes up to the same moment: the shipped configuration and
// definitions read, the sound mixer opened on the content's audio table (SDL's dummy device), the
// language pack read, then the menu as above, with its music asked for on the way.
void BM_StartWithContentSoundAndLanguageToUsableMenu(benchmark::State& state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::UIComponents::Register();
    Engine::RenderComponents::Register();
    Engine::StateMachineComponent::Register();
    UI::RegisterUIToolkitComponents();
    Engine::FsmActionRegistry::Reset();
    FrontEnd::FrontEndComponents::Register();
    for (auto _ : state) {
        // Created with the timer running, unlike in the benchmark above: here the reading of the
        // content is part of what is measured.
        auto game = std::make_unique<TestSupport::RunGame>();
        Engine::MixerOptions options;
        options.dummyDriver = true;
        std::string error;
        auto mixer = Engine::MixerSoundEngine::Open(options, error);
        // A failed open gives a null mixer and its reason in the error text, and the benchmark
        // ends with that text as its message.
        if (!mixer) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Ownership passes to the sound engine, so the mixer lives on until the reset in the
        // teardown. It is installed before the menu exists, so the menu's music request finds it
        // in place.
        Engine::SoundEngine::SetBackend(std::move(mixer));
        Core::GlobalGameSettings::InitLanguage();
        Engine::InputMapper::Load();
        Engine::ManualClock clock;
        Engine::EngineLoop loop{clock};
        clock.SetStep(1.0f / 60.0f);
        auto systems = Engine::EngineSystems::Install(loop);
        FrontEnd::MainMenuControllerBehaviour::ResetCloudSaveChecked();

        Engine::Scene& scene = Engine::SceneManager::CreateScene("Menu");
        Engine::GameObject& object = scene.CreateGameObject("Menu");
        auto& menu = object.AddComponent<FrontEnd::MainMenuControllerBehaviour>();
        loop.Step();
        menu.DelayedInitialization({}, true);
        int steps = 1;
        // The step count serves only as the limit here; the result of this benchmark is the
        // elapsed time.
        while (menu.ClickBlockerOn() && steps < 1000) {
            loop.Step();
            ++steps;
        }

        state.PauseTiming();
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Tweens::Reset();
        Engine::InputMapper::Reset();
        // Sound and language are reset as well, because each iteration opens the mixer and
        // initializes the language anew.
        Engine::SoundEngine::Reset();
        Tools::Internationalization::i18n::Reset();
        Root::RootScene::Reset();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWithContentSoundAndLanguageToUsableMenu)->Unit(benchmark::kMillisecond);

}  // namespace
