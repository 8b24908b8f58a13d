#include "AllocationCounter.h"

#include "HubBenchSupport.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/StoryConfiguration.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Tweens.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
#include "2_rules/save/SaveWriter.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/navigation/view/StarMapHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

// The hub waiting in the system view of a new run (the sun's event played), as its tests set it
// up: one engine frame, then the HUD rule, the star-map button rule and a refresh of the system
// view, as the screens ask for them when something changes. Reports the allocations per frame, in
// all and by step.
void BM_HubFrameWaitingInTheSystemView(benchmark::State& _state) {
    HubBench::Systems systems;
    Engine::ManualClock& clock = systems.clock;
    Engine::EngineLoop& loop = systems.loop;
    {
        HubBench::Run run;
        TestSupport::RunGame& game = run.game;
        const std::string& last = game.Config().StoryConfiguration().LastStoryPremiseEventId();
        if (!last.empty()) {
            game.Profile().StoryProgression().EventStarted(last);
            game.Profile().StoryProgression().EventEnded(last);
        }
        GameState::StartNewRun(2024, true);
        game.Run().ResetPlayerPosition(true);
        if (Navigation::NavigationSystem* system = Navigation::NavigationContext::Get().CurrentSystem()) {
            if (Navigation::POI* sun = system->Sun(); sun != nullptr && sun->HasEvent())
                sun->EventProcessed();
        }
        GameState::SetCurrentScene(SceneName::Exploration, false);

        const std::optional<HubBench::HubWithSystemView> hubScene = HubBench::CreateHubWithSystemView();
        if (!hubScene) {
            _state.SkipWithError("no system view graph");
            return;
        }
        Exploration::SystemViewController& systemView = *hubScene->systemView;
        CommandCenterController& hub = *hubScene->hub;
        clock.SetStep(1.0f / 60.0f);
        for (int i = 0; i < 240; ++i) loop.Step();
        // The saves the start of the run scheduled are written by then.
        SaveWriter::WaitUntilIdle();

        long long frames = 0;
        long long parts[4] = {0, 0, 0, 0};
        bool active = false;
        const long long before = Bench::AllocationCount();
        for (auto _ : _state) {
            for (int i = 0; i < 60; ++i) {
                long long a = Bench::AllocationCount();
                loop.Step();
                parts[0] += Bench::AllocationCount() - a;
                a = Bench::AllocationCount();
                hub.RefreshPlayerBattleshipStateUIAndResources();
                parts[1] += Bench::AllocationCount() - a;
                a = Bench::AllocationCount();
                active = hub.IsToggleStarMapButtonActive();
                parts[2] += Bench::AllocationCount() - a;
                benchmark::DoNotOptimize(active);
                a = Bench::AllocationCount();
                systemView.RefreshSystemView();
                parts[3] += Bench::AllocationCount() - a;
            }
            frames += 60;
        }
        const long long made = Bench::AllocationCount() - before;
        _state.counters["frames"] = static_cast<double>(frames);
        _state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
        _state.SetItemsProcessed(frames);
        // Where they were made: the engine frame, the HUD rule, the star-map rule, the refresh.
        const char* names[] = {"frame allocs", "hud rule allocs", "star-map rule allocs", "refresh allocs"};
        for (int k = 0; k < 4; ++k)
            _state.counters[names[k]] = static_cast<double>(parts[k]) / static_cast<double>(frames);
    }
}
BENCHMARK(BM_HubFrameWaitingInTheSystemView)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::CommandCenter
