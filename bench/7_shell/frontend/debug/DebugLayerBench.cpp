/*
 * Times two pieces of per-frame debug work by calling the component directly instead of stepping
 * whole frames: the scan of the shortcut table and the update of an overlay. Both benchmarks
 * install the engine systems on a local loop, create a run and a scene in an inner block, and push
 * key presses that take effect when the loop is stepped. The allocation total is read just before
 * the timed loop and compared afterwards. Scenes, input and the shortcuts' static state are shared
 * by the whole process, so they are reset before the block ends.
 */
#include "AllocationCounter.h"

#include "4_game/gamestate/RunTestSupport.h"

#include "7_shell/frontend/debug/BuildManifest.h"
#include "7_shell/frontend/debug/DebugShortcuts.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Velmora::Platform {
namespace {

using K = Engine::KeyCode;

// Makes a press only. No matching release is pushed in these benchmarks, so a key stays down until
// the input is reset.
Engine::InputEvent KeyDown(K _key) {
    Engine::InputEvent e;
    e.kind = Engine::InputEvent::Kind::Key;
    e.code = static_cast<int>(_key);
    e.pressed = true;
    return e;
}

// The layer's per-frame chord scan over the whole table with the modifiers of many chords held
// and no final key pressed: reports the allocations per scan (none expected).
void BM_ChordScanWithKeysHeld(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems = Engine::EngineSystems::Install(loop);
    {
        // Lives in the inner block so that it is destroyed after the resets at the block's end,
        // but before the systems are dropped below.
        TestSupport::RunGame game;
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Bench");
        DebugShortcuts& layer = scene.CreateGameObject("Diagnostics").AddComponent<DebugShortcuts>();
        for (K key : {K::LeftShift, K::F, K::S, K::UpArrow, K::DownArrow, K::U, K::P, K::O, K::G})
            Engine::Input::Push(KeyDown(key));
        // The nine presses arrive with the first step; nothing new is pushed before the second, so
        // by then the keys are merely held.
        loop.Step();
        loop.Step();
        long long scans = 0;
        // Summing the results and handing the sum to DoNotOptimize keeps the compiler from
        // discarding the scans as unused.
        int ran = 0;
        const long long before = Bench::AllocationCount();
        for (auto _ : _state) {
            ran += layer.TryShortcuts();
            ++scans;
        }
        benchmark::DoNotOptimize(ran);
        _state.counters["shortcuts"] = static_cast<double>(layer.Shortcuts().size());
        _state.counters["allocs/scan"] = static_cast<double>(Bench::AllocationCount() - before) /
                                         static_cast<double>(scans > 0 ? scans : 1);
        _state.SetItemsProcessed(scans);
        Engine::SceneManager::Reset();
        DebugShortcuts::ResetStatics();
        Engine::Input::Reset();
    }
    systems.clear();
    Engine::Tweens::Reset();
}
BENCHMARK(BM_ChordScanWithKeysHeld);

// The overlay's frame while it is shown over a run: the position recomputed and compared, the
// line patched only when it changed. Reports the allocations per frame (none expected once the
// buffers have grown).
void BM_OverlayPositionPatch(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems = Engine::EngineSystems::Install(loop);
    {
        TestSupport::RunGame game;
        GameState::StartNewRun(7);
        // Needs the run started on the line above, since the ship is set on the current run's
        // state.
        GameState::CurrentRunState()->SetBattleShip("player-empire", {});
        GameState::SetCurrentScene(SceneName::Navigation, false);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Bench");
        // The layer authorised and switched on with its chord, so the overlay shows.
        DebugShortcuts& layer = scene.CreateGameObject("Diagnostics").AddComponent<DebugShortcuts>();
        layer.ForceActivate();
        DebugShortcuts::OverrideAllowDebugShortcuts(true);
        // The held part of the chord goes down one frame ahead of the final key, so that the final
        // key is pressed while the others are already held.
        for (K key : {K::LeftControl, K::LeftAlt, K::LeftShift, layer.activationHeldKey})
            Engine::Input::Push(KeyDown(key));
        loop.Step();
        Engine::Input::Push(KeyDown(layer.activationPressedKey));
        loop.Step();
        BuildManifest& overlay = scene.CreateGameObject("Overlay").AddComponent<BuildManifest>();
        // Two updates ahead of the measure let the overlay fill its text and grow its buffers, so
        // that this first work is not counted.
        overlay.Update();
        overlay.Update();
        // A hidden overlay could skip most of its work and give a misleadingly low time, so the
        // run is reported as an error instead.
        if (!overlay.Shown()) {
            _state.SkipWithError("the overlay is not shown");
            return;
        }
        long long frames = 0;
        const long long before = Bench::AllocationCount();
        for (auto _ : _state) {
            // The loop is not stepped between updates, so the figure holds the overlay's own cost
            // and nothing of the other systems.
            overlay.Update();
            ++frames;
        }
        // The divisor is at least 1, so a run without iterations does not divide by zero.
        _state.counters["allocs/frame"] = static_cast<double>(Bench::AllocationCount() - before) /
                                          static_cast<double>(frames > 0 ? frames : 1);
        _state.SetItemsProcessed(frames);
        Engine::SceneManager::Reset();
        DebugShortcuts::ResetStatics();
        Engine::Input::Reset();
        // Undoes the scene set during the setup, so that the next benchmark in the process does
        // not start from it.
        GameState::SetCurrentScene(SceneName::none, false);
        GameState::Reset();
    }
    // Dropped while the loop is still alive, and only after the block has taken down the scene and
    // the run.
    systems.clear();
    Engine::Tweens::Reset();
}
BENCHMARK(BM_OverlayPositionPatch);

}  // namespace
}  // namespace Velmora::Platform
