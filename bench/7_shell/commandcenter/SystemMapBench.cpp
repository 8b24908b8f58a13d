#include "AllocationCounter.h"

#include "HubBenchSupport.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Tweens.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/save/SaveWriter.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/exploration/view/PlanetViz.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/exploration/view/SystemViz.h"
#include "6_screens/navigation/view/StarMapHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

// The hub of a new run with its system map open on the sector's system with the most points,
// widened to eight (the shipped sectors hold five at most), once the map has appeared: engine
// frames in which the planets turn (half of them with a planet hovered, the orbits slowing to a
// stop), and the system view's refresh at that system's sun, with its refuel panel. Reports the allocations
// per frame of each.
void BM_SystemMapFramesAndRefresh(benchmark::State& _state) {
    HubBench::Systems systems;
    Engine::ManualClock& clock = systems.clock;
    Engine::EngineLoop& loop = systems.loop;
    {
        HubBench::Run run;
        TestSupport::RunGame& game = run.game;
        GameState::StartNewRun(2024, true);
        game.Run().ResetPlayerPosition(true);
        GameState::SetCurrentScene(SceneName::Exploration, false);

        const std::optional<HubBench::HubWithSystemView> hubScene = HubBench::CreateHubWithSystemView();
        if (!hubScene) {
            _state.SkipWithError("no system view graph");
            return;
        }
        Exploration::SystemViewController& systemView = *hubScene->systemView;
        clock.SetStep(1.0f / 60.0f);
        for (int i = 0; i < 240; ++i) loop.Step();
        SaveWriter::WaitUntilIdle();

        Exploration::SystemViz* map = systemView.systemNavigationViz.Get();
        Navigation::NavigationSystem* busiest = nullptr;
        if (Navigation::NavigationSystem* current = Navigation::NavigationContext::Get().CurrentSystem()) {
            if (const Navigation::NavigationGraph* sector = current->Graph()) {
                for (const auto& system : *sector) {
                    if (busiest == nullptr || system->POICount() > busiest->POICount())
                        busiest = system.get();
                }
            }
        }
        if (map == nullptr || busiest == nullptr) {
            _state.SkipWithError("no map or no system");
            return;
        }
        busiest->SetPoiCount(7);
        // The player waits at the sun of that system, its refuel panel up; the map opens on it.
        if (PlayerStatus::PlayerState* player = GameState::PlayerState()) {
            player->ChangeCurrentSystem(busiest);
            player->ChangeCurrentPOI(busiest->Sun());
        }
        systemView.SetupViewFromCurrentPoi();
        systemView.RefreshSystemView();
        map->Init(busiest);
        map->Show();
        for (int i = 0; i < 120; ++i) loop.Step();
        // The move to that sun is saved on the writer's thread: its allocations are not a frame's.
        SaveWriter::WaitUntilIdle();
        Navigation::PlanetViz* planet = map->PlanetAt(0);
        // One hover and one refresh first, so the pools the hover's tweens use are grown.
        if (planet != nullptr) planet->Highlight();
        for (int i = 0; i < 30; ++i) loop.Step();
        if (planet != nullptr) planet->UnHighlight();
        for (int i = 0; i < 30; ++i) loop.Step();
        systemView.RefreshSystemView();

        long long frames = 0;
        long long frameAllocs = 0;
        long long hoveredAllocs = 0;
        long long refreshAllocs = 0;
        for (auto _ : _state) {
            // Hovering and leaving are the player's moves, not frames: they stay out of the count.
            if (planet != nullptr) planet->Highlight();
            for (int i = 0; i < 60; ++i) {
                if (i == 30 && planet != nullptr) {
                    planet->UnHighlight();
                    continue;
                }
                const long long a = Bench::AllocationCount();
                loop.Step();
                (i < 30 ? hoveredAllocs : frameAllocs) += Bench::AllocationCount() - a;
                ++frames;
            }
            const long long a = Bench::AllocationCount();
            systemView.RefreshSystemView();
            refreshAllocs += Bench::AllocationCount() - a;
        }
        _state.counters["points"] = static_cast<double>(busiest->POICount());
        // Per frame, with a planet hovered and without.
        _state.counters["hovered frame allocs"] =
            static_cast<double>(hoveredAllocs) * 2.0 / static_cast<double>(frames);
        _state.counters["frame allocs"] =
            static_cast<double>(frameAllocs) * 2.0 / static_cast<double>(frames);
        _state.counters["refresh allocs"] =
            static_cast<double>(refreshAllocs) / static_cast<double>(_state.iterations());
        _state.SetItemsProcessed(frames);
    }
}
BENCHMARK(BM_SystemMapFramesAndRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::CommandCenter
